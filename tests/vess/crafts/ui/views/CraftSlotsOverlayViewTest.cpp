// The slots popup's view and its four slot tiles on the art the content generator writes, over the
// real slot and recipe services: the states of the four positions with two slots owned, the prices
// of the rule, two purchases in one popup, a craft ending while the popup is open, and the ask-for-
// speed-up button that no later craft enables again.
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/BuyCraftSlotButton.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftSlotCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/crafts/ui/tiles/base/CraftingTile.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::CraftSlotTile;
using vess::crafts::ui::views::CraftSlotsOverlayView;
using vess::datatypes::VessAssetDescriptorEnum;

// Puts the view straight on the stage, without the popup queue. Tests give the player slots with
// own(), open the view, and read the result from the four tiles; later changes go through the slot
// services and must reach the tiles of the view already open.
class CraftSlotsPopupView : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        seedCrafting();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftSlotsOverlay()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftSlotTile()));
    }
    // The view on the stage, its art and its four tiles in.
    std::shared_ptr<CraftSlotsOverlayView> open() {
        auto view = WaitingForAssetsSprite::create<CraftSlotsOverlayView>();
        stage->addChild(view);
        // Waits for two things, the overlay's own art and the art of each tile, since either can
        // arrive first. After 100 rounds it gives up.
        for (int i = 0; i < 100 && !(view->isAllReady() && allTilesReady(*view)); ++i) {
            pump(50);
            validate();
        }
        EXPECT_TRUE(view->isAllReady()) << "the overlay's art never came";
        return view;
    }
    static bool allTilesReady(const CraftSlotsOverlayView& view) {
        // Asked from the first round on, when the row may not exist or may not be filled yet.
        // Leaving here keeps tileOf() from reaching for a child that isn't there.
        if (!view.tileRow() || view.tileRow()->numChildren() != 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!tileOf(view, i)->uiCreated()) {
                return false;
            }
        }
        return true;
    }
    // Needs a filled tile row. The cast gives null for a child of another class, and callers use
    // the result unchecked.
    static std::shared_ptr<CraftSlotTile> tileOf(const CraftSlotsOverlayView& view, int index) {
        return std::dynamic_pointer_cast<CraftSlotTile>(view.tileRow()->getChildAt(index));
    }
    // The state names by position, left to right, so that one comparison covers the whole row. It
    // reads four tiles and so may only be called after open().
    static std::vector<std::string> states(const CraftSlotsOverlayView& view) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(tileOf(view, i)->stateName());
        }
        return out;
    }
    // A button that was never made, one without art and one that is invisible all count as not
    // shown. Only the sprite's own flag is read, so a hidden parent goes unnoticed.
    static bool shown(const std::shared_ptr<vess::crafts::ui::components::CraftTileButtonAsset>& button) {
        return button && button->sprite() && button->sprite()->visible();
    }
    // The children of a button's art with that name: one, ours, once the art's own has been replaced.
    static int fieldsNamed(const vess::crafts::ui::components::CraftTileButtonAsset& button,
                           const std::string& name) {
        // The cast gives null when there is no sprite or it holds no children, and the count is
        // then 0. Only direct children are looked at, not deeper ones.
        const auto* art = dynamic_cast<const platform::DisplayObjectContainer*>(button.sprite().get());
        int n = 0;
        for (int i = 0; art != nullptr && i < art->numChildren(); ++i) {
            n += art->getChildAt(i)->name() == name ? 1 : 0;
        }
        return n;
    }
    // What the slot manager does on a purchase's reply: the new slot stored, then the purchase told.
    static void bought(const SlotPtr& slot) {
        // Stored before the event goes out, so a listener that reads the slots on SLOT_PURCHASED
        // finds the new one. own() adds to the slots already held: after 11 and 12, buying 13
        // makes three.
        own({slot});
        vess::events::CraftingEvent purchased(vess::events::CraftingEvent::SLOT_PURCHASED);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(purchased);
    }
};

TEST_F(CraftSlotsPopupView, TwoOwnedSlotsShowTheirStatesTheNextForSaleAndTheLastLocked) {
    // Slot 11 is crafting and slot 12 is idle. That leaves positions 2 and 3 unowned, and only the
    // first of these may be bought now.
    own({slot(11, LONG, 1, 100), slot(12)});
    auto view = open();
    ASSERT_EQ(view->tileRow()->numChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tileOf(*view, i)->slotId(), i) << "tiles in slot order";
    }
    EXPECT_EQ(states(*view), (std::vector<std::string>{"inProgress", "inactive", "canPurchase", "locked"}));

    const auto crafting = tileOf(*view, 0);
    EXPECT_TRUE(shown(crafting->finishNowButton()));
    EXPECT_EQ(crafting->finishNowButton()->costText(), "2");
    EXPECT_TRUE(crafting->progressBar()->shown());
    // 500 s left when the popup was asked for; the art's download takes a moment.
    EXPECT_EQ(crafting->progressBar()->timeTf()->text().rfind("08:", 0), 0u)
        << crafting->progressBar()->timeTf()->text();
    EXPECT_FALSE(shown(crafting->buyButton()));

    const auto idle = tileOf(*view, 1);
    EXPECT_TRUE(shown(idle->collectButton()));
    EXPECT_NE(idle->collectButton()->label().find("CRAFT_GO_BTN"), std::string::npos);
    EXPECT_FALSE(shown(idle->finishNowButton()));
    EXPECT_FALSE(idle->progressBar()->shown());

    const auto forSale = tileOf(*view, 2);
    EXPECT_TRUE(shown(forSale->buyButton()));
    EXPECT_TRUE(forSale->buyButton()->enabled());
    EXPECT_EQ(forSale->buyButton()->costTf()->text(), "36");

    const auto locked = tileOf(*view, 3);
    // A locked position shows the same buy button as the one for sale, with its own price on it.
    // What sets it apart is that the button is disabled and darkened, so visibility alone can't
    // tell the two states apart.
    EXPECT_TRUE(shown(locked->buyButton()));
    EXPECT_FALSE(locked->buyButton()->enabled());
    EXPECT_FALSE(locked->buyButton()->sprite()->filterList().empty()) << "darkened";
    EXPECT_EQ(locked->buyButton()->costTf()->text(), "48");
    EXPECT_FALSE(shown(locked->collectButton()));
    EXPECT_FALSE(shown(locked->finishNowButton()));
    // The darkened button's art on its disabled frame shows our label and price only, not the art's
    // own again beneath them.
    EXPECT_EQ(fieldsNamed(*locked->buyButton(), "label_tf"), 1);
    EXPECT_EQ(fieldsNamed(*locked->buyButton(), "cost_tf"), 1);
    view->dispose();
}

TEST_F(CraftSlotsPopupView, TwoPurchasesInOnePopupOpenTheNextPositionsInTurn) {
    // With two idle slots the view opens as inactive, inactive, canPurchase, locked; each purchase
    // moves the last two one step on.
    own({slot(11), slot(12)});
    auto view = open();
    bought(slot(13));
    // The bought position turns idle and the one after it goes from locked to for sale, in the
    // view that is already open.
    EXPECT_EQ(states(*view), (std::vector<std::string>{"inactive", "inactive", "inactive", "canPurchase"}));
    EXPECT_NE(tileOf(*view, 2)->collectButton()->label().find("CRAFT_GO_BTN"), std::string::npos);
    EXPECT_FALSE(shown(tileOf(*view, 2)->buyButton()));
    EXPECT_TRUE(tileOf(*view, 3)->buyButton()->enabled());
    bought(slot(14));
    EXPECT_EQ(states(*view), (std::vector<std::string>{"inactive", "inactive", "inactive", "inactive"}));
    // This tile has been locked, then for sale, then idle, so it would show anything an earlier
    // state left behind.
    const auto last = tileOf(*view, 3);
    EXPECT_TRUE(shown(last->collectButton()));
    EXPECT_TRUE(last->collectButton()->enabled()) << "the lock's disabling ends with the lock";
    // The button is hidden by now, but its art has been on both the disabled and the enabled
    // frame. One field of each name means that the change of frame left no second copy.
    EXPECT_EQ(fieldsNamed(*last->buyButton(), "label_tf"), 1) << "once locked, then for sale";
    EXPECT_EQ(fieldsNamed(*last->buyButton(), "cost_tf"), 1);
    view->dispose();
}

TEST_F(CraftSlotsPopupView, ACraftThatEndsWhileThePopupIsOpenTurnsItsTileComplete) {
    own({slot(11, MEDIUM, 1, 10), slot(12)});
    auto view = open();
    ASSERT_EQ(tileOf(*view, 0)->stateName(), "inProgress");
    // The clock counts in milliseconds, so this is 25 s, enough for the craft in slot 11 to run
    // out.
    time.advance(25 * 1000);
    // Completion is triggered by hand and nothing is pumped afterwards, so the tile has to change
    // during this call. The lookup takes the position, 0, and not the slot's id, 11.
    auto& slots = vess::crafts::managers::CraftSlotManager::instance();
    (void)slots.updateSlotStatus(slots.getCraftingSlotVOByInGameSlotId(0));
    const auto tile = tileOf(*view, 0);
    EXPECT_EQ(tile->stateName(), "complete");
    EXPECT_TRUE(shown(tile->collectButton()));
    EXPECT_NE(tile->collectButton()->label().find("COLLECT"), std::string::npos);
    EXPECT_FALSE(shown(tile->finishNowButton()));
    EXPECT_FALSE(tile->progressBar()->shown());
    view->dispose();
}

TEST_F(CraftSlotsPopupView, TheAskButtonIsDisabledOnceNoCraftRunsAndStaysSo) {
    // Opened with none running.
    own({slot(11), slot(12)});
    // The second slot is idle as well, so there is nothing that could be sped up when the view
    // opens.
    auto idle = open();
    ASSERT_TRUE(idle->speedUpButton());
    EXPECT_FALSE(idle->speedUpButton()->mouseEnabled());
    // Disposed before the next view opens, so that only one view follows the slot changes below.
    idle->dispose();

    // Opened with one running: enabled; the craft ends; a new one starts.
    own({slot(11, MEDIUM, 1, 10)});
    auto running = open();
    EXPECT_TRUE(running->speedUpButton()->mouseEnabled());
    // The same id again gives slot 11 new contents. No event is sent by the test: storing the
    // slots is enough for the open view to see that no craft runs.
    own({slot(11, MEDIUM, 2, 40)});
    EXPECT_FALSE(running->speedUpButton()->mouseEnabled());
    // A craft is running again, yet the button stays disabled in this view. The case above shows
    // that a view opened during a craft starts with it enabled.
    own({slot(11, LONG, 1, 0)});
    EXPECT_FALSE(running->speedUpButton()->mouseEnabled()) << "kept as the game has it";
    running->dispose();
}

// The slots popup as the workshop opens it, on the popup queue, with the hub's data fresh.
class CraftSlotsPopupGo : public CraftSlotsPopupView {
protected:
    void SetUp() override {
        CraftSlotsPopupView::SetUp();
        startQueue();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftKingdomViewLayout()));
        // The gate answers false, so the popup is asked for with no sync pending. The function
        // that takes a callback drops it.
        manager.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()>) {}});
    }
    // Takes things down in the reverse order: the gate first, then the queued popups, then the
    // popup manager, and the base fixture last.
    void TearDown() override {
        manager.setHubSyncGate({});
        queue().killAll();
        vess::ui::popups::PopupManagerBV::dispose();
        CraftSlotsPopupView::TearDown();
    }
    // Opens the popup through the view manager, so the queue decides when it is staged. Returns
    // null if no slots popup came back, which is why the test asserts the view.
    std::shared_ptr<CraftSlotsOverlayView> openPopup() {
        auto popup = std::dynamic_pointer_cast<vess::crafts::ui::popups::CraftSlotsPopup>(
            manager.showActiveCraftPopup());
        EXPECT_TRUE(popup);
        if (!popup) {
            return nullptr;
        }
        // The overlay view may not exist in the first rounds, so it is tested for null before it
        // is asked anything.
        for (int i = 0; i < 100 && !(popup->overlayView() && popup->overlayView()->isAllReady() &&
                                     allTilesReady(*popup->overlayView()));
             ++i) {
            pump(50);
            validate();
        }
        EXPECT_TRUE(queue().isStaged(popup));
        return popup->overlayView();
    }
    // Sends the click to the button's sprite itself, without a pointer position or hit test. The
    // button's art must be in, since the sprite is used unchecked.
    static void press(const vess::crafts::ui::components::CraftTileButtonAsset& button) {
        button.sprite()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    vess::crafts::ui::CraftViewManager& manager = vess::crafts::ui::CraftViewManager::instance();
};

// Go on an idle slot closes the slots popup and opens the workshop on its kingdom page; also on the
// last position, bought in the same popup after the one before it.
TEST_F(CraftSlotsPopupGo, GoClosesThePopupAndOpensTheKingdomPageAlsoOnTheLastBoughtSlot) {
    // The order matters because the slots carry over: position 1 is tried with two slots owned,
    // and only the second round buys 13 and 14 to make position 3 a slot of the player's.
    for (const int go : {1, 3}) {
        SCOPED_TRACE(go);
        own({slot(11, LONG, 1, 10), slot(12)});
        auto view = openPopup();
        ASSERT_TRUE(view);
        if (go == 3) {
            bought(slot(13));
            bought(slot(14));
        }
        const auto tile = tileOf(*view, go);
        // Fatal, since Go exists only on an idle slot; in another state the press below would test
        // a different button.
        ASSERT_EQ(tile->stateName(), "inactive");
        EXPECT_EQ(
            tile->collectButton()->label(),
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup("CRAFT_GO_BTN", "crafting"));
        press(*tile->collectButton());
        // Gives the slots popup time to close and the workshop time to open, as both are checked
        // next.
        pump(500);
        EXPECT_FALSE(manager.isSlotsPopupActive());
        EXPECT_TRUE(manager.isWorkshopUp());
        EXPECT_TRUE(std::dynamic_pointer_cast<vess::crafts::ui::views::CraftKingdomPageView>(
            manager.activeSubView()));
        // Closes the workshop again, so the second round doesn't start with the first one's page
        // still up.
        manager.hideCraftingPopup();
        pump(500);
    }
}

// The workshop's crafting tile on "ActiveCraftTile", pointed at a recipe as the recipe tiles point it.
class CraftingTiles : public CraftSlotsPopupView {
protected:
    // Makes the tile for one recipe and returns it with its art in. The slots must be set with
    // own() beforehand, because the tile finds out from them whether its recipe is being crafted.
    std::shared_ptr<vess::crafts::ui::tiles::base::CraftingTile> tileFor(const std::string& key) {
        auto tile = WaitingForAssetsSprite::create<vess::crafts::ui::tiles::base::CraftingTile>();
        // The controller gets its recipe before the first render, so the tile is never drawn
        // without one.
        tile->controller()->setFromRecipe(recipe(key));
        tile->render(Value(0.0));
        stage->addChild(tile);
        for (int i = 0; i < 100 && !tile->uiCreated(); ++i) {
            pump(50);
        }
        EXPECT_TRUE(tile->uiCreated()) << "the tile's art never came";
        // Drawn once more now that the art is there, so the tests read buttons and texts that
        // match the present slots.
        tile->refresh();
        return tile;
    }
    // Stands in for the timer's event. The id is the one given to slot(), such as 11 or 12, and
    // not the position from 0 to 3 that getCraftingSlotVOByInGameSlotId() takes.
    static void tick(std::int32_t slotId) {
        vess::events::CraftTimerUpdateEvent event(
            vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, slotId, Value());
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    }
};

TEST_F(CraftingTiles, ARecipeInNoSlotShowsNoButtonTitleOrClockAndListensForNothing) {
    // The only slot is idle, so the recipe of the tile is in none.
    own({slot(11)});
    auto tile = tileFor(LONG);
    EXPECT_FALSE(shown(tile->speedUpBtn()));
    EXPECT_FALSE(shown(tile->collectCraftButton()));
    EXPECT_FALSE(tile->titleMc()->visible());
    EXPECT_FALSE(tile->clockMc()->visible());
    // With no craft to follow, neither slot changes nor ticks concern the tile, and it keeps no
    // listener for them.
    EXPECT_FALSE(tile->listensForSlotUpdates());
    EXPECT_FALSE(tile->listensForTicks());
    EXPECT_EQ(tile->getActiveTile()->getChildByName("buy_btn"), nullptr) << "a crafting tile sells no slot";
    tile->dispose();
}

TEST_F(CraftingTiles, ARunningCraftShowsItsPriceBarAndClockAndOnlyItsOwnTicksMoveThem) {
    // Two crafts run at once, so the tile has to pick out the slot that holds its own recipe, 11,
    // and ignore the ticks of 12.
    own({slot(11, MEDIUM, 1, 10), slot(12, LONG, 1, 0)});
    auto tile = tileFor(MEDIUM);
    EXPECT_TRUE(shown(tile->speedUpBtn()));
    // The collect button is visible during the craft as well as after it. What tells the two apart
    // is its label, checked at the end.
    EXPECT_TRUE(shown(tile->collectCraftButton())) << "enabled with the finish-now button";
    EXPECT_TRUE(tile->titleMc()->visible());
    EXPECT_TRUE(tile->clockMc()->visible());
    // Reads the field anew on each call, so that the text before and after a tick can be compared.
    const auto timeText = [&] { return tile->progressBar()->timeTf()->text(); };
    const std::string before = timeText();
    EXPECT_EQ(before.rfind("00:", 0), 0u) << before;
    EXPECT_TRUE(tile->listensForTicks());
    // Moving the clock changes no text by itself; the bar is rewritten only on a tick that carries
    // the tile's slot id.
    time.advance(5 * 1000);
    tick(12);
    EXPECT_EQ(timeText(), before) << "another slot's tick";
    tick(11);
    EXPECT_NE(timeText(), before);
    // The text must be the time left now, not merely a different one, so it is compared with the
    // controller's own value in the same format.
    EXPECT_EQ(timeText(), vess::ui::DisplayUtils::formatTime(tile->controller()->getTimeRemaining(), true));
    // The slot manager marks it complete; the next tick redraws the tile.
    time.advance(20 * 1000);
    auto& slots = vess::crafts::managers::CraftSlotManager::instance();
    (void)slots.updateSlotStatus(slots.getCraftingSlotVOByInGameSlotId(0));
    // The clock is 25 s on in total, 5 and then 20, and the craft is over. This tick makes the
    // tile swap the speed-up button and clock for the collect label.
    tick(11);
    EXPECT_FALSE(shown(tile->speedUpBtn()));
    EXPECT_TRUE(shown(tile->collectCraftButton()));
    EXPECT_NE(tile->collectCraftButton()->label().find("COLLECT"), std::string::npos);
    EXPECT_FALSE(tile->clockMc()->visible());
    tile->dispose();
}

} // namespace
} // namespace crafttilestest
