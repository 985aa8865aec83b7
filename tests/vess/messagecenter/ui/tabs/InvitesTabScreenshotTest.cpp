// The invites tab with the pickers the game gives its sub-tabs, on the generated social art, drawn
// headless and compared with the stored pictures within a tolerance (VESS_UPDATE_GOLDEN=1 writes
// them again after a deliberate change; look at them before committing them): the tab as it opens
// for a player not logged in to Facebook, on the login view, and the community sub-tab with its top
// bar and two of the strangers it lists chosen.
#include <filesystem>
#include <memory>
#include <string>

#include "../views/friends/PickerFixture.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "support/GoldenPicture.h"
#include "vess/messagecenter/ui/tabs/InvitesTabContent.h"
#include "vess/messagecenter/ui/views/friends/FacebookFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/GooglePlayFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/StrangerFriendsTabContent.h"

namespace pickertest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::MessageCenterBaseTabContent;
using vess::messagecenter::tabs::InvitesTabContent;
namespace friends = vess::messagecenter::friends;

// The community network with the strangers the server suggested.
class CommunityWithStrangers : public socialtest::ScriptedNetwork {
public:
    // The 8 given to the base is the same network type addStranger() puts on its users. The map is
    // created here because addStranger() writes through the pointer without checking it.
    CommunityWithStrangers() : ScriptedNetwork(8) {
        strangers_ = std::make_shared<r51core::social::SocialUserMap>();
    }
    // Stores the user under its id, so adding the same id again replaces the earlier stranger
    // rather than listing two.
    void addStranger(const std::string& id, const std::string& name) {
        auto user = std::make_shared<r51core::social::SocialUserVO>();
        user->socialId = id;
        user->name = name;
        user->snType = 8;
        (*strangers_)[id] = user;
    }
};

// Makes a factory for a real picker class. The cast to the base pointer fixes the lambda's return
// type to what the registry takes, and T has to derive from MessageCenterBaseTabContent for it to
// compile.
template <class T> InvitesTabContent::PickerClass picker() {
    return [] {
        return std::static_pointer_cast<MessageCenterBaseTabContent>(WaitingForAssetsSprite::create<T>());
    };
}

// Builds the tab with its real pickers rather than doubles, so what is drawn depends on the art,
// the texts and the scripted strangers that SetUp puts in place. All of that has to be ready
// before the test logs in and builds the tab.
class InvitesTabScreenshotTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        using vess::datatypes::VessAssetDescriptorEnum;
        // The friends art is for the tab itself; the other two are the top bars shown above the
        // community and the Facebook pickers.
        for (const auto& ad :
             {VessAssetDescriptorEnum::messageCenterFriendsContent(),
              VessAssetDescriptorEnum::socialCommunityTop(), VessAssetDescriptorEnum::socialFaceBookTop()}) {
            serveAny(ad);
        }
        // The pictures' texts in one store (a parse replaces the fixture's).
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><SEND>Send</SEND><SELECT_ALL>Select all</SELECT_ALL><LOGIN>Log in</LOGIN>"
            "<CHANGE_ID>Change</CHANGE_ID><COMMUNITY_TAB_ADD>Add</COMMUNITY_TAB_ADD></generic><social>"
            "<community_tab>Community</community_tab><facebook_tab>Facebook</facebook_tab>"
            "<googleplay_tab>Google Play</googleplay_tab><invite>Invite</invite>"
            "<facebook_login_title>Log in to Facebook to play with your friends</facebook_login_title>"
            "<MESSAGE_CENTER_JOINING>Reward for joining:</MESSAGE_CENTER_JOINING>"
            "<StrangerFriendTab_My_Id>My play id:</StrangerFriendTab_My_Id>"
            "<StrangerFriendTab_Add_Friend>Add a friend:</StrangerFriendTab_Add_Friend>"
            "<StrangerFriendTab_Play_Id>Play id</StrangerFriendTab_Play_Id></social></texts>");
        strangers->setOutcome(true);
        strangers->setReady(true);
        strangers->setMe("7", "Player");
        // Gives ids 9000 to 9004 with the names "Stranger 1" to "Stranger 5". The test waits for
        // exactly five tiles and taps two of these ids, so changing the count or the first id
        // means changing the test and its picture.
        for (int i = 0; i < 5; ++i) {
            strangers->addStranger(std::to_string(9000 + i), "Stranger " + std::to_string(i + 1));
        }
        // Replaces the fixture's own community network. It happens before login(), which the test
        // body calls later.
        community = strangers;
        InvitesTabContent::registerPickerClass(InvitesTabContent::STRANGER_TAB,
                                               picker<friends::StrangerFriendsTabContent>());
        InvitesTabContent::registerPickerClass(InvitesTabContent::FACEBOOK_TAB,
                                               picker<friends::FacebookFriendsTabContent>());
        InvitesTabContent::registerPickerClass(InvitesTabContent::GOOGLEPLAY_TAB,
                                               picker<friends::GooglePlayFriendsTabContent>());
    }
    // The registry is static, so the real pickers would otherwise stay registered for tests that
    // run later in the same process.
    void TearDown() override {
        for (const char* id : {InvitesTabContent::STRANGER_TAB, InvitesTabContent::FACEBOOK_TAB,
                               InvitesTabContent::GOOGLEPLAY_TAB}) {
            InvitesTabContent::registerPickerClass(id, nullptr);
        }
        PickerFixture::TearDown();
    }
    // Draws the stage as it is now and returns the pixels. Validating first applies any layout
    // still pending, which the picture would otherwise miss. The frame is fixed at 960 by 640
    // because the stored pictures are compared at that size. The window is declared first and so
    // destroyed last, after the renderer and the display that draw through it.
    platform::render::PixelImage shoot() {
        validate();
        platform::render::RenderWindowOptions options;
        options.width = 960;
        options.height = 640;
        options.headless = true;
        options.resizable = false;
        options.vsync = false;
        platform::render::RenderWindow window(options);
        platform::render::Renderer renderer(window);
        platform::render::DisplayRenderer display(renderer);
        display.renderStage(*stage);
        return renderer.readFrame();
    }
    // Null while no picker is shown or when the active content is not a friends picker, so the
    // waiting loop can call it at any moment.
    static std::shared_ptr<friends::FriendsBaseTabContent> shownPicker(const InvitesTabContent& tab) {
        return std::dynamic_pointer_cast<friends::FriendsBaseTabContent>(tab.activeContent());
    }

    // Kept under its own type because addStranger() is not part of the base network; SetUp hands
    // the same object to the fixture as community.
    std::shared_ptr<CommunityWithStrangers> strangers = std::make_shared<CommunityWithStrangers>();
};

TEST_F(InvitesTabScreenshotTest, ScreenshotsOfFacebookAndTheCommunitySubTab) {
    login();
    // The tab is 900 by 560, which fits inside the 960 by 640 frame that shoot() draws.
    auto tab = build(WaitingForAssetsSprite::create<InvitesTabContent>(), 900, 560);
    // The path starts from the tests directory given at build time, so the pictures are found
    // whatever directory the test is run from.
    const auto dir =
        std::filesystem::path(VESS_TESTS_DIR) / "vess" / "messagecenter" / "ui" / "tabs" / "golden";
    ASSERT_EQ(tab->activeTabID(), InvitesTabContent::FACEBOOK_TAB);
    EXPECT_TRUE(testsupport::matchesPicture(shoot(), dir / "invites-facebook.png", 8, 400));

    tab->setActiveTabID(InvitesTabContent::STRANGER_TAB);
    // Ready art is not enough, because the tiles are created for the listed strangers; the wait
    // ends when all five exist, so the taps below have their targets.
    ASSERT_TRUE(pumpUntil([&] {
        validate();
        const auto shown = shownPicker(*tab);
        return shown && shown->isAllReady() && shown->createdTiles().size() == 5;
    })) << "the community picker never listed the strangers";
    pump(1100);
    // The first and the fourth stranger: the picture shows chosen tiles beside ones left alone.
    tapTile(*shownPicker(*tab), "9000");
    tapTile(*shownPicker(*tab), "9003");
    pump(100);
    EXPECT_TRUE(testsupport::matchesPicture(shoot(), dir / "invites-community.png", 8, 400));
}

} // namespace
} // namespace pickertest
