// The invites tab on the generated social art, its pickers named doubles: it opens on Facebook, the
// store logos stay hidden, a picker is made on its sub-tab's first show and the same object comes
// back, and a view shorter than the headers leaves the picker no height.
#include "vess/messagecenter/ui/tabs/InvitesTabContent.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/ui/components/TabComponent.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::MessageCenterBaseTabContent;
using vess::messagecenter::tabs::InvitesTabContent;
using Tab = std::shared_ptr<InvitesTabContent>;

// A picker with no content of its own, carrying the id of the sub-tab it was made for. shown()
// reads that id back to tell which picker is on display.
class NamedPicker : public MessageCenterBaseTabContent {
public:
    NamedPicker(ConstructionKey key, std::string id) : MessageCenterBaseTabContent(key), id(std::move(id)) {}
    std::string id;
};

class InvitesTabContentTest : public popuptest::PopupArtFixture {
protected:
    // Counts factory calls by sub-tab id. An id gets an entry when its factory first runs, so
    // comparing the whole map also proves that no other picker was made.
    std::map<std::string, int> made;

    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        auto lib =
            generatedLibraryOf(vess::datatypes::VessAssetDescriptorEnum::messageCenterFriendsContent());
        // A fatal failure in SetUp makes GoogleTest skip the test body, while TearDown still runs;
        // that is why TearDown has to cope with a tab that was never opened.
        ASSERT_TRUE(lib) << "the generator writes no social library";
        // A packaged library is expected as a file under the app directory, so its bytes are
        // written there; any other library goes through the fixture's serving helper.
        if (lib->packaged) {
            auto bytes = contentgen::writeClipLibrary(lib->spec);
            auto path = dir.path() / "app" / lib->spec.file;
            std::filesystem::create_directories(path.parent_path());
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before any tab tries to load it.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        } else {
            ASSERT_TRUE(serveGeneratedLibrary(
                vess::datatypes::VessAssetDescriptorEnum::messageCenterFriendsContent()));
        }
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><community_tab>Community</community_tab><facebook_tab>Facebook</facebook_tab>"
            "<googleplay_tab>Google Play</googleplay_tab></social></texts>");
        for (const char* id : {InvitesTabContent::STRANGER_TAB, InvitesTabContent::FACEBOOK_TAB,
                               InvitesTabContent::GOOGLEPLAY_TAB}) {
            // The registry is static and outlives the test, while the factory captures this
            // fixture to count in made. TearDown therefore has to clear each id registered here.
            InvitesTabContent::registerPickerClass(id, [this, id] {
                ++made[id];
                return WaitingForAssetsSprite::create<NamedPicker>(id);
            });
        }
    }
    void TearDown() override {
        for (const char* id : {InvitesTabContent::STRANGER_TAB, InvitesTabContent::FACEBOOK_TAB,
                               InvitesTabContent::GOOGLEPLAY_TAB}) {
            InvitesTabContent::registerPickerClass(id, nullptr);
        }
        // Disposed before the queue and the base fixture go away. The pointer is null when the
        // test never opened a tab or has already disposed of it and reset it.
        if (tab_) {
            tab_->dispose();
        }
        queue().killAll();
        PopupArtFixture::TearDown();
    }

    // The size is set before the tab joins the stage, so the first layout already uses it. The
    // wait covers both the tab's own art and the first picker, which isAllReady() alone does not
    // promise. It uses EXPECT because an ASSERT cannot be used in a function that returns a value.
    Tab open(double width = 880, double height = 500) {
        tab_ = WaitingForAssetsSprite::create<InvitesTabContent>();
        tab_->setSizeFrom(platform::Rectangle{0, 0, width, height});
        stage->addChild(tab_);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return tab_->isAllReady() && tab_->activeContent();
        })) << "the tab never showed a picker";
        settle();
        return tab_;
    }
    void settle() {
        pump(100);
        validate();
    }
    // Gives "(none)" both when no content is active and when the active content is not a
    // NamedPicker, since the cast yields null in either case.
    static std::string shown(const Tab& tab) {
        auto* picker = dynamic_cast<NamedPicker*>(tab->activeContent().get());
        return picker ? picker->id : "(none)";
    }

    Tab tab_;
};

TEST_F(InvitesTabContentTest, OpensOnFacebookWithItsHeaderActiveAndNoStoreLogo) {
    const auto tab = open();
    EXPECT_EQ(tab->activeTabID(), InvitesTabContent::FACEBOOK_TAB);
    EXPECT_EQ(shown(tab), InvitesTabContent::FACEBOOK_TAB);
    EXPECT_EQ(made, (std::map<std::string, int>{{InvitesTabContent::FACEBOOK_TAB, 1}}))
        << "the other pickers wait for their sub-tab";
    auto facebook = std::dynamic_pointer_cast<vess::ui::TabComponent>(
        tab->tabs()->getTab(InvitesTabContent::FACEBOOK_TAB));
    ASSERT_TRUE(facebook);
    EXPECT_TRUE(facebook->active());
    ASSERT_TRUE(facebook->onClip());
    EXPECT_TRUE(facebook->onClip()->visible());
    ASSERT_TRUE(facebook->onTitle());
    EXPECT_EQ(facebook->onTitle()->text(), "Facebook");

    // The art is the tab's first child, and the store logos sit inside its tab2_mc part. They are
    // expected to exist but be invisible, so a renamed part fails the ASSERT instead of passing as
    // hidden.
    auto* art = dynamic_cast<platform::DisplayObjectContainer*>(tab->getChildAt(0).get());
    ASSERT_TRUE(art);
    auto stores = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName("tab2_mc"));
    ASSERT_TRUE(stores);
    for (const char* logo : {"googlePlayLogo", "gameCenterLogo"}) {
        auto part = stores->getChildByName(logo);
        ASSERT_TRUE(part) << logo;
        EXPECT_FALSE(part->visible()) << logo;
    }
    EXPECT_EQ(tab->activeContent()->parent(), tab.get());
    EXPECT_DOUBLE_EQ(tab->contentArea().y, tab->headerHeight()) << "the picker starts below the headers";
    // The picker gets what the headers leave of the default view height: with headers 60 high, for
    // example, it would be 440.
    EXPECT_DOUBLE_EQ(tab->contentArea().height, 500 - tab->headerHeight());
}

// Goes Facebook, community, Facebook, community and compares the pointers, so an equal-looking
// replacement would not pass. The local copies also keep the pickers alive after the tab is
// disposed, which lets the end of the test ask whether they were disposed too.
TEST_F(InvitesTabContentTest, ASubTabShownAgainShowsTheSamePicker) {
    const auto tab = open();
    tab->setActiveTabID(InvitesTabContent::STRANGER_TAB);
    settle();
    const auto community = tab->activeContent();
    EXPECT_EQ(shown(tab), InvitesTabContent::STRANGER_TAB);
    const auto facebook = tab->storedPicker(InvitesTabContent::FACEBOOK_TAB);
    ASSERT_TRUE(facebook);
    EXPECT_EQ(facebook->parent(), nullptr) << "taken off, not disposed";
    EXPECT_FALSE(facebook->isDisposed());
    tab->setActiveTabID(InvitesTabContent::FACEBOOK_TAB);
    settle();
    EXPECT_EQ(tab->activeContent(), facebook);
    tab->setActiveTabID(InvitesTabContent::STRANGER_TAB);
    settle();
    EXPECT_EQ(tab->activeContent(), community) << "not made again";
    // After four showings each of the two factories has run once, and Google Play has no entry
    // because its sub-tab has not been opened yet.
    EXPECT_EQ(made, (std::map<std::string, int>{{InvitesTabContent::STRANGER_TAB, 1},
                                                {InvitesTabContent::FACEBOOK_TAB, 1}}));
    tab->setActiveTabID(InvitesTabContent::GOOGLEPLAY_TAB);
    settle();
    EXPECT_EQ(shown(tab), InvitesTabContent::GOOGLEPLAY_TAB);

    tab_->dispose();
    EXPECT_TRUE(community->isDisposed() && facebook->isDisposed()) << "every stored picker goes with the tab";
    // Cleared so that TearDown does not dispose the same tab a second time.
    tab_.reset();
}

TEST_F(InvitesTabContentTest, AViewShorterThanTheHeadersGivesThePickerNoHeight) {
    const auto tab = open(880, 20);
    // The case needs headers taller than the view; otherwise the zero height below would prove
    // nothing. Subtracting them from 20 would give a negative number, and the expected result is 0
    // instead.
    ASSERT_GT(tab->headerHeight(), 20);
    EXPECT_DOUBLE_EQ(tab->contentArea().height, 0);
    EXPECT_DOUBLE_EQ(tab->activeContent()->explicitHeight(), 0);
}

} // namespace
