// The header bar, the backgrounds, and what each piece of the chrome does when its art lacks a part.
#include <memory>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/ui/popups/components/HistoryButton.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"
#include "vess/ui/popups/views/backgrounds/FullPopupBackground.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackgroundFlags.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::FullPopupBackground;
using vess::ui::popups::PopupHeaderBase;
using vess::ui::popups::PopupPageHolderView;
using vess::ui::popups::PopupSubview;
using vess::ui::popups::history::HistoryItem;
using vess::ui::popups::history::PopupHistoryManager;

// Adds nothing to PopupSubview but a class of its own, which a history entry or SubviewClass::of
// can name. What the page holds plays no part in these tests.
class PlainPage : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
};

// Three things must hold: the part exists, its own visible flag is set and it has a parent. The
// check stops one level up, so a visible part inside a hidden parent still counts as shown.
bool shown(const std::shared_ptr<platform::DisplayObject>& part) {
    return part && part->visible() && part->parent() != nullptr;
}

class PopupChromeTest : public popuptest::PopupArtFixture {};

TEST_F(PopupChromeTest, TheHeaderShowsTheBackButtonOnlyWithAPageToGoBackTo) {
    serveArt();
    auto header = WaitingForAssetsSprite::create<PopupHeaderBase>();
    pump();
    ASSERT_TRUE(header->isAllReady());
    auto history = std::make_shared<PopupHistoryManager>();
    // The header stands alone here, with no page holder around it, so the test gives the back
    // button its history by hand.
    header->backButton()->setHistoryManager(history);
    // The first entry stands for the page on screen itself, so with one entry there is nothing
    // behind it; the second entry is what makes going back possible.
    history->add(std::make_shared<HistoryItem>(WaitingForAssetsSprite::create<PlainPage>()));
    header->update();
    EXPECT_FALSE(shown(header->backButton())) << "one entry";
    history->add(std::make_shared<HistoryItem>(WaitingForAssetsSprite::create<PlainPage>()));
    header->update();
    EXPECT_TRUE(shown(header->backButton()));
    // The history still has two entries, so the switch overrides it. There is no update() in
    // between: the button must go at once.
    header->setAllowBackButton(false);
    EXPECT_FALSE(shown(header->backButton()));
    header->setAllowLeftButton(false); // no left button class: nothing to hide
    EXPECT_EQ(header->leftButton(), nullptr);
    int reverts = 0;
    header->backButton()->historyRevertFunction = [&] { ++reverts; };
    platform::MouseEvent e(platform::MouseEvent::CLICK, true);
    // The click goes to the inner button, not to the HistoryButton around it. It is dispatched
    // directly, so the back button being hidden by now does not matter; the test is only about the
    // callback being reached once.
    header->backButton()->button()->dispatchEvent(e);
    EXPECT_EQ(reverts, 1);

    // The clasps go to the corners of the width the holder gives; the art takes no taps.
    header->setWidth(800);
    // The positions below are read after the layout pass, not straight after setWidth().
    validate();
    ASSERT_TRUE(header->claspLeft());
    ASSERT_TRUE(header->claspRight());
    EXPECT_DOUBLE_EQ(header->viewBounds().width, 800);
    EXPECT_DOUBLE_EQ(header->claspLeft()->x(), 0);
    // x is the left edge, so the clasp's own width comes off: one 50 wide would stand at 750 and
    // end exactly at 800.
    EXPECT_DOUBLE_EQ(header->claspRight()->x(), 800 - header->claspRight()->width());
    auto art = header->getChildAt(0);
    EXPECT_FALSE(std::static_pointer_cast<platform::Sprite>(art)->mouseEnabled());
}

TEST_F(PopupChromeTest, TheBackgroundsAndTheTitleField) {
    serveArt();
    auto full = WaitingForAssetsSprite::create<FullPopupBackground>();
    auto small = WaitingForAssetsSprite::create<vess::ui::popups::SmallPopupBackground>();
    auto flags = WaitingForAssetsSprite::create<vess::ui::popups::SmallPopupBackgroundFlags>();
    pump();
    ASSERT_TRUE(full->titleTf());
    EXPECT_EQ(full->titleTf()->text(), "") << "emptied of the authored text";
    // Compared with what the locale lookup returns, not with a fixed font name, so the check holds
    // in whichever locale the tests run.
    EXPECT_EQ(full->titleTf()->getTextFormat().font,
              vess::datatypes::FontFamilyEnum::getLocaleCompatibleFont());
    // Index 0 is the bottom of the display list, so the sprite is drawn behind its siblings.
    EXPECT_EQ(full->getChildIndex(full->backgroundSprite().get()), 0);
    EXPECT_DOUBLE_EQ(full->backgroundSprite()->width(), 960);
    // The two small backgrounds are told apart by their height.
    EXPECT_DOUBLE_EQ(small->height(), 320);
    EXPECT_DOUBLE_EQ(flags->height(), 340);

    auto other = std::make_shared<platform::Sprite>();
    auto old = small->backgroundSprite();
    // One more child makes the index check below mean something: a new background merely appended
    // would land above this sprite and not at 0.
    small->addChild(std::make_shared<platform::Sprite>());
    small->setBackgroundSprite(other);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(small->getChildIndex(other.get()), 0) << "the new sprite at the bottom";
}

// A page holder on art with a part changed; what the player sees and what is reported.
TEST_F(PopupChromeTest, ArtWithoutAPart) {
    struct Case {
        const char* name;
        Edit edit;
        int refreshCode;    // the blocking refresh popup's code, 0 for none
        const char* logged; // a log line that names what is missing
        // Compared only if the holder becomes ready. Rows with a refresh code do not demand that,
        // so there these three may go unread.
        bool clasps, paper, title;
    };
    const std::vector<Case> cases = {
        {"the generated art", {}, 0, nullptr, true, true, true},
        {"no clasps, paper or title field: shown without them", withoutParts(), 0, "ClaspLeft_mc", false,
         false, false},
        {"no header bar: the player is asked to restart", without({"PopupMetalHeader"}), 1, nullptr, false,
         true, true},
        {"no close button", without({"CloseBtn"}), 1, nullptr, true, true, true},
        {"no background", without({"PopupBackground"}), 1, nullptr, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups and log lines recorded for the row before would otherwise count for this one.
        popups->refreshes.clear();
        logger->lines.clear();
        // The content manager is a singleton and outlives the row, so it is reset along with the
        // pipeline before other art is served.
        r51core::assets::AssetsContentManager::instance().reset();
        r51core::assets::AssetsContentManager::instance().activate(true);
        resetPipeline();
        // The libraries of the case before are not read back from the disk cache.
        std::filesystem::remove_all(cacheDir());
        // remove_all() takes the directory itself as well, so an empty one is put back before the
        // pipeline starts.
        std::filesystem::create_directories(cacheDir());
        startPipeline();
        serveArt(c.edit);
        auto holder = WaitingForAssetsSprite::create<PopupPageHolderView>();
        // Asked for before pump(), while the art is still loading; the page must turn up once the
        // art is in.
        holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<PlainPage>());
        pump();
        EXPECT_EQ(refreshCode(), c.refreshCode);
        if (c.refreshCode == 0) {
            EXPECT_TRUE(holder->isAllReady());
            EXPECT_EQ(holder->subView()->parent(), holder.get()) << "the page is shown";
        }
        if (c.logged != nullptr) {
            EXPECT_TRUE(logger->has(c.logged));
        }
        if (holder->isAllReady()) {
            // The header is tested first, so a row without one gives false instead of following a
            // null pointer. The left clasp stands for the pair.
            EXPECT_EQ(holder->header() && holder->header()->claspLeft() != nullptr, c.clasps);
            EXPECT_EQ(holder->paper() != nullptr, c.paper);
            EXPECT_EQ(holder->titleTf() != nullptr, c.title);
        }
        holder->dispose();
    }
}

TEST_F(PopupChromeTest, OnAndroidTheBackButtonStaysHidden) {
    // Set before the holder is created, so that whatever the chrome reads while it is being built
    // already sees Android.
    platform::Capabilities::setManufacturer("Android Linux");
    serveArt();
    auto holder = WaitingForAssetsSprite::create<PopupPageHolderView>();
    pump();
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<PlainPage>(), "a");
    // The data differs from the first call, which gives the one class two entries. With "a" again
    // the first entry would be reused, and the button would be hidden for want of a history rather
    // than because of the platform.
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<PlainPage>(), "b");
    EXPECT_TRUE(holder->historyManager()->hasHistory());
    EXPECT_FALSE(shown(holder->header()->backButton()));
}

} // namespace
