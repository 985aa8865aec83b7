/*
 * Exercises the parts popup views are built from: the close button, title and background of a
 * full-screen view, a data-driven page and a tabbed page. Views are created through
 * WaitingForAssetsSprite and the test then pumps, because art arrives only while the loop runs;
 * what is asserted before a pump is the state without art. Clicks are dispatched straight to
 * display objects, and their effects are read from counters, from the popup queue and from the
 * sounds the audio manager has created. That manager is a singleton, so sounds from an earlier
 * step still count until it is reset.
 */
#include <memory>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "platform/display/MouseEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/audio/AudioManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/PopupBackground.h"
#include "vess/ui/popups/views/base/FullScreenPopupView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"
#include "vess/ui/popups/views/base/TabbedView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::FullScreenPopupView;
using vess::ui::popups::PopupCloseButton;
using vess::ui::popups::PopupSubview;
using vess::ui::popups::PopupViewBase;

// Dispatches a bubbling click, so listeners on the target's ancestors can hear it as well as those
// on the target itself.
void click(platform::DisplayObject& target) {
    platform::MouseEvent e(platform::MouseEvent::CLICK, true);
    target.dispatchEvent(e);
}

// Tells whether a sound of this name was created since the audio manager was last reset, not
// whether it is playing now. A check that a click was silent therefore means something only after
// a reset.
bool soundMade(const char* name) {
    return vess::audio::AudioManager::instance().IsAudioCreated(name);
}

class PopupViewsTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        serveArt();
        // The scoped listener is a member, so the count runs for as long as the fixture lives. A
        // test that clicks several times must set closeClicks back itself.
        clicked = r51core::managers::GlobalEventManager::instance().addEventListener(
            PopupViewBase::POPUP_CLOSE_BUTTON_CLICKED, [this](platform::Event&) { ++closeClicks; });
    }
    // Pumps until the served art has had its turn and hands over the view. The readiness check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value; a view that
    // is not ready is still returned, with the failure recorded.
    std::shared_ptr<FullScreenPopupView> readyView(bool showCloseButton = true) {
        auto view = WaitingForAssetsSprite::create<FullScreenPopupView>(true, showCloseButton);
        pump();
        EXPECT_TRUE(view->isAllReady());
        return view;
    }
    int closeClicks = 0;
    platform::ScopedListener clicked;
};

TEST_F(PopupViewsTest, TheCloseButtonTakesItsPlaceOnTopOrOffTheView) {
    auto view = readyView();
    ASSERT_TRUE(view->closeBtn());
    EXPECT_EQ(view->getChildIndex(view->closeBtn().get()), view->numChildren() - 1) << "on top";
    EXPECT_DOUBLE_EQ(view->closeBtn()->x(), 960 - view->closeBtn()->width()) << "at the top right";
    EXPECT_DOUBLE_EQ(view->closeBtn()->y(), 0);

    view->setShowCloseButton(false);
    EXPECT_EQ(view->closeBtn()->parent(), nullptr);
    EXPECT_FALSE(view->closeBtn()->visible());
    // This sprite takes the topmost index while the button is off the view. Without it, a button
    // put back at its old index would still pass the check below.
    view->addChild(std::make_shared<platform::Sprite>());
    view->setShowCloseButton(true);
    EXPECT_EQ(view->getChildIndex(view->closeBtn().get()), view->numChildren() - 1) << "back as the topmost";
    EXPECT_TRUE(view->closeBtn()->visible());

    // Built without one, a view never gets one.
    auto bare = readyView(false);
    EXPECT_EQ(bare->closeBtn(), nullptr);
    // Asking to show the button later must not create one: the choice made at creation holds.
    bare->setShowCloseButton(true);
    EXPECT_EQ(bare->closeBtn(), nullptr);
}

TEST_F(PopupViewsTest, ATitleSetBeforeTheBackgroundShowsOnceItsFieldIsThere) {
    auto view = WaitingForAssetsSprite::create<FullScreenPopupView>();
    view->setTitle(std::string("Settings"));
    // Nothing has been pumped yet, so the title has no field to go to and the view must keep the
    // text until the background brings one.
    EXPECT_EQ(view->titleTf(), nullptr);
    pump();
    ASSERT_TRUE(view->titleTf());
    EXPECT_EQ(view->titleTf()->text(), "Settings");
    EXPECT_EQ(view->titleTf()->parent(), view.get()) << "taken out of the background, above it";
    EXPECT_DOUBLE_EQ(view->titleTf()->x(), (960 - view->titleTf()->width()) / 2) << "centred";
    // Clearing the title gives an empty string from both the view and the field, so callers of
    // title() see no difference between no title and an empty one.
    view->setTitle(std::nullopt);
    EXPECT_EQ(view->title(), "");
    EXPECT_EQ(view->titleTf()->text(), "");
    // The background fills the game area exactly.
    ASSERT_TRUE(view->popupBackground());
    EXPECT_DOUBLE_EQ(view->popupBackground()->width(), 960);
    EXPECT_DOUBLE_EQ(view->popupBackground()->height(), 640);
    EXPECT_EQ(view->getChildIndex(view->popupBackground().get()), 0);
}

TEST_F(PopupViewsTest, TheCloseButtonsOwnArtOrThePopupsSprite) {
    // From its own art: the toolkit's click sound and the close sound, then the close function.
    int closes = 0;
    auto own = WaitingForAssetsSprite::create<PopupCloseButton>([&] { ++closes; });
    pump();
    ASSERT_TRUE(own->sprite());
    EXPECT_EQ(own->sprite()->parent(), own.get());
    click(*own->sprite());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(soundMade(vess::ui::VessButton::CLICK_SOUND));
    EXPECT_TRUE(soundMade(PopupCloseButton::CLOSE_SOUND));
    // Forgets both sounds; otherwise the close sound made above would fail the check on the button
    // without a function.
    vess::audio::AudioManager::instance().reset();

    // Own art without a close function: only the toolkit's click sound.
    auto mute = WaitingForAssetsSprite::create<PopupCloseButton>();
    pump();
    click(*mute->sprite());
    EXPECT_TRUE(soundMade(vess::ui::VessButton::CLICK_SOUND));
    EXPECT_FALSE(soundMade(PopupCloseButton::CLOSE_SOUND));
    vess::audio::AudioManager::instance().reset();

    // A sprite of the popup's art stays where the art has it and, without a function, is silent.
    auto art = std::make_shared<platform::Sprite>();
    auto sprite = std::make_shared<platform::Sprite>();
    art->addChild(sprite);
    // With a sprite handed in, the button is ready without a pump. It works on that sprite from
    // outside: the sprite keeps its parent, and visibility and clicks are applied to it where it
    // lies.
    auto given = WaitingForAssetsSprite::create<PopupCloseButton>(nullptr, sprite);
    EXPECT_TRUE(given->isAllReady()) << "nothing to load";
    EXPECT_EQ(sprite->parent(), art.get());
    EXPECT_FALSE(sprite->mouseChildren());
    click(*sprite);
    EXPECT_FALSE(soundMade(vess::ui::VessButton::CLICK_SOUND));
    EXPECT_FALSE(soundMade(PopupCloseButton::CLOSE_SOUND));
    given->setVisible(false);
    EXPECT_FALSE(sprite->visible()) << "hidden in place";
    EXPECT_EQ(sprite->parent(), art.get());
    // The function is looked up at the moment of the click, so one set after creation takes
    // effect, and with it the close sound. The count goes from 1 to 2.
    given->closeFunction = [&] { ++closes; };
    click(*sprite);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(soundMade(PopupCloseButton::CLOSE_SOUND));
    given->dispose();
    click(*sprite);
    EXPECT_EQ(closes, 2) << "a disposed button no longer listens";
}

// Each case puts up a second popup beside the view under test, then clicks the close button and
// looks at which of the two was disposed. The announcement is expected in every case, whatever is
// closed.
TEST_F(PopupViewsTest, TheCloseButtonClosesThePopupThatHoldsTheView) {
    startQueue();
    struct Case {
        const char* name;
        bool staged;     // the view is the display of a staged popup
        bool ownLayer;   // that popup is on a layer of its own
        bool hosted;     // a host popup is set, not staged
        bool viewClosed; // the popup of the view went
        bool otherGoes;  // the other staged popup went
    };
    const Case cases[] = {
        {"staged in the queue", true, false, false, true, false},
        {"on a layer of its own: nothing closes", true, true, false, false, false},
        // Neither staged nor hosted: every staged popup is killed.
        {"neither staged nor hosted", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener outlives the cases, so without this the second case would count 2.
        closeClicks = 0;
        auto other = host(std::make_shared<platform::Sprite>());
        queue().displayIndependantPopup(other);
        auto view = readyView();
        std::shared_ptr<popuptest::HostPopup> popup;
        if (c.staged) {
            popup = host(view);
            // A popup given its own layer still goes up through the queue, but isStaged() answers
            // false for it. That is what keeps the button from finding it, and the checks below
            // confirm this state before the click.
            if (c.ownLayer) {
                popup->setLayer(std::make_shared<r51core::ui::Layer>(300, nullptr, "own"));
                layerManager.addLayer(popup->layer());
            }
            queue().displayIndependantPopup(popup);
            pump(100);
            ASSERT_EQ(popup->display(), view);
            ASSERT_EQ(queue().isStaged(popup), !c.ownLayer);
            ASSERT_FALSE(popup->isDisposed());
        }
        ASSERT_FALSE(other->isDisposed());
        // The click goes to the button's inner sprite, which is where the button listens.
        click(*view->closeBtn()->sprite());
        EXPECT_EQ(closeClicks, 1) << "announced in every case";
        if (popup) {
            EXPECT_EQ(popup->isDisposed(), c.viewClosed);
        }
        EXPECT_EQ(other->isDisposed(), c.otherGoes);
        queue().killAll();
        // The popup on its own layer does not count as staged, so it is killed by name. Its layer
        // is then dropped with the rest and the shared popup layer put back, since the next case
        // stages its popups there.
        if (popup && c.ownLayer) {
            queue().killPopup(popup);
            layerManager.removeAllLayers();
            layerManager.addLayer(layer);
        }
        pump(100);
    }
}

class CountingPage : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
    int refreshes = 0;

protected:
    void refresh() override { ++refreshes; }
};

// The two data values are equal on purpose: setting the same data again must refresh again, giving
// 2, so a page may not skip a set because nothing changed.
TEST_F(PopupViewsTest, APageRefreshesOnEverySetOfItsData) {
    auto page = WaitingForAssetsSprite::create<CountingPage>();
    page->setData(vess::ui::popups::history::PageData("a"));
    page->setData(vess::ui::popups::history::PageData("a"));
    EXPECT_EQ(page->refreshes, 2);
    EXPECT_DOUBLE_EQ(page->viewBounds().width, 960) << "the game area until the holder sizes it";
}

// Two 100 x 40 tabs in the page's row.
class TwoTabs : public vess::ui::popups::TabbedView {
public:
    // The tabs are drawn shapes, so the row has its 40 of height from construction on, without
    // waiting for art. The page's layout measures that height.
    explicit TwoTabs(ConstructionKey key) : TabbedView(key) {
        for (int i = 0; i < 2; ++i) {
            auto tab = std::make_shared<platform::Sprite>();
            tab->graphics()->beginFill(0x884400);
            tab->graphics()->drawRect(0, 0, 100, 40);
            tab->graphics()->endFill();
            tabContainer_->addChild(tab);
        }
        addChild(tabContainer_);
    }
    int changes = 0;

protected:
    void onTabChanged(platform::Event&) override { ++changes; }
};

TEST_F(PopupViewsTest, ATabbedPageLaysItsPaperUnderTheTabsAndSoundsEachChange) {
    auto page = WaitingForAssetsSprite::create<TwoTabs>();
    EXPECT_TRUE(soundMade(vess::ui::popups::TabbedView::TAB_SOUND)) << "prepared with the page";
    pump();
    ASSERT_TRUE(page->isAllReady());
    ASSERT_TRUE(page->background());
    EXPECT_EQ(page->getChildIndex(page->background().get()), 0);
    // The bounds start at 70, but the paper is placed in the page's own coordinates: its top is 40
    // - 10 = 30, not 100. Its height is 570 - 30 + 10 = 550.
    page->setViewBounds(platform::Rectangle(0, 70, 960, 570));
    // The paper reaches 10 up under the 40-high tabs, down to the page's bottom.
    EXPECT_DOUBLE_EQ(page->contentBounds().y, 30);
    EXPECT_DOUBLE_EQ(page->contentBounds().height, 570 - 30 + 10);
    EXPECT_DOUBLE_EQ(page->background()->height(), 550);
    EXPECT_DOUBLE_EQ(page->background()->y(), 30);
    EXPECT_DOUBLE_EQ(page->background()->x(), (960 - page->background()->width()) / 2);
    platform::Event change(platform::Event::CHANGE);
    page->tabContainer()->dispatchEvent(change);
    EXPECT_EQ(page->changes, 1);
    // Holds the row past the page's dispose, which clears the page's own pointer; the row can then
    // still be sent an event to show that the page stopped listening.
    auto row = page->tabContainer();
    page->dispose();
    EXPECT_TRUE(row->isDisposed());
    row->dispatchEvent(change);
    EXPECT_EQ(page->changes, 1) << "a disposed page hears no change";
    EXPECT_EQ(page->tabContainer(), nullptr);
}

} // namespace
