// The workshop's highlight steps in the running game against the local game server, on the
// generated workshop (UI scale 0.5): each member is made from a step record as the step runner
// makes it, its cut is compared with the widget it points at, and the console's tap inside the cut
// does the widget's work, seen in the calls the server received.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "server/GameServer.h"
#include "vess/DesktopGameRun.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/CutChecks.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace {

using highlighttest::expectRect;
using highlighttest::glows;
using highlighttest::tapCut;

using vess::crafts::ui::CraftViewManager;
using vess::managers::islands::UserIslandManager;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::highlightActions::BaseCraftHighlightAction;
using vess::tutorial::tutorialActions::highlightActions::HighlightActionFactory;
using vess::tutorial::tutorialActions::highlightActions::base::HighlightBaseAction;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::utils::TutorialCommand;
namespace views = vess::crafts::ui::views;
namespace hl = vess::tutorial::tutorialActions::highlightActions;

// Makes workshop highlight steps directly from records, without a running tutorial, and follows
// each from its overlay or glow to its end. A test opens a workshop page or popup, makes a step,
// waits for its cut where it has one, taps inside it and then checks the completion count, the
// widgets and the commands the server received. The steps find their widgets through the shared
// workshop and popup managers, so the right page has to be open first. Server counts grow through
// a test, so they are compared with a value noted earlier.
class CraftHighlightsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // Goes up by one for each STEP_COMPLETED event. Tests with several steps note it before making
    // a step, since some steps end while they are being made.
    int completions = 0;
    platform::ScopedListener completed;

    void SetUp() override {
        GameOnLocalServer::SetUp();
        // The workshop is opened from the world view, so the tests start only once that is up and
        // the splash is gone.
        ASSERT_TRUE(
            runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
        completed = TutorialManager::instance().addEventListener(
            std::string(vess::events::TutorialEvent::STEP_COMPLETED),
            [this](platform::Event&) { ++completions; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is let go before the base teardown takes the
        // game down.
        completed = platform::ScopedListener();
        GameOnLocalServer::TearDown();
    }

    // A highlight step as the step runner makes it.
    static std::shared_ptr<HighlightBaseAction> make(const std::string& subType, const std::string& kind) {
        vess::tutorial::datatypes::StepsVO step;
        step.action_data = {{"action_type", subType}, {"highlight_alpha", "0.5"}, {"arrow", "top"}};
        // An empty kind leaves the key out of the record, so the step falls back on its own choice
        // of highlight; the book and the slots popup's close step are made this way and still show
        // a cut.
        if (!kind.empty()) {
            step.action_data["highlight_type"] = kind;
        }
        return HighlightActionFactory::generateHighlightAction(step, 0);
    }
    [[nodiscard]] static std::shared_ptr<vess::tutorial::ui::highlightUI::RectangleCutHighlightUI>
    rectangleOf(const std::shared_ptr<HighlightBaseAction>& action) {
        // Gives null when there is no overlay or it is of another shape, such as the circle cut,
        // so callers check the result.
        return std::dynamic_pointer_cast<vess::tutorial::ui::highlightUI::RectangleCutHighlightUI>(
            action->overlay());
    }
    // The overlay is up and takes taps.
    bool cutShown(const std::shared_ptr<HighlightBaseAction>& action) {
        return runUntil([&] { return action->overlay() && action->overlay()->uiInitialized(); }, 20);
    }
    // Compares the cut with the widget's rectangle, which designRect first brings into the
    // overlay's coordinates. The width check is needed because two empty rectangles would match as
    // well.
    static void expectCutOver(const std::shared_ptr<HighlightBaseAction>& action,
                              const platform::DisplayObject& widget) {
        const auto overlay = rectangleOf(action);
        ASSERT_TRUE(overlay);
        const auto want = hl::designRect(widget);
        const auto got = overlay->rectangle();
        expectRect(got, want);
        EXPECT_GT(got.width, 0) << "the widget is drawn";
    }

    // The count in "before" has to be taken before the tap; otherwise the call could already be in
    // it and the wait would run out.
    bool serverGets(const std::string& command, long before) {
        return runUntil([&] { return countOf(command) > before; }, 20);
    }

    // The manager looks a recipe up by type and key together, so the type is first found from the
    // key.
    static std::shared_ptr<backend::VO::CraftingRecipeBaseVO> basket() {
        auto& recipes = vess::crafts::managers::CraftManager::instance();
        return recipes.getCraftRecipeVOByTypeAndKey(
            recipes.getCraftTypeByCraftRecipeKey(BaseCraftHighlightAction::BASKET_RECIPE),
            BaseCraftHighlightAction::BASKET_RECIPE);
    }
    // The basket's tutorial details page, opened afresh and ready.
    std::shared_ptr<views::CraftDetailsViewTutorial> openBasketPage() {
        auto& recipes = vess::crafts::managers::CraftManager::instance();
        // Resetting builds the page anew, so it shows what the player holds now. The craft test
        // relies on this when it opens the page again after the thread is used up.
        CraftViewManager::instance().resetAndShowSubView(
            vess::crafts::ui::CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL,
            recipes.getCraftTypeByCraftRecipeKey(BaseCraftHighlightAction::BASKET_RECIPE),
            vess::crafts::ui::CraftPageRecord::of(basket()));
        std::shared_ptr<views::CraftDetailsViewTutorial> page;
        runUntil(
            [&] {
                page = std::dynamic_pointer_cast<views::CraftDetailsViewTutorial>(
                    CraftViewManager::instance().activeSubView());
                // The output tile has its own ready state, and the tests use its buttons and
                // controller straight away, so a ready page alone is not enough. The page stays
                // null while another kind of view is active.
                return page && page->isAllReady() && page->craftOutputTile() &&
                       page->craftOutputTile()->isAllReady();
            },
            30);
        return page;
    }
};

TEST_F(CraftHighlightsEndToEnd, ARecipeTileStepKeepsTheLoadingPageDeafThenCutsItsFirstTileWhateverTheRecipe) {
    CraftViewManager::instance().resetAndShowSubView(
        vess::crafts::ui::CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL, "qel");
    const auto page = std::dynamic_pointer_cast<views::CraftSingleKingdomViewShared>(
        CraftViewManager::instance().activeSubView());
    ASSERT_TRUE(page);
    // The step has to start on a page that is still loading, or the check that taps are held back
    // would prove nothing.
    ASSERT_FALSE(page->isAllReady()) << "the kingdom page's art comes from the server's CDN";

    auto basketStep =
        std::dynamic_pointer_cast<BaseCraftHighlightAction>(make("quenna_basket", "rectangle_cut"));
    ASSERT_TRUE(basketStep);
    EXPECT_FALSE(basketStep->pageHearsTaps()) << "taps are held back from the start";
    EXPECT_FALSE(basketStep->overlay());
    ASSERT_TRUE(cutShown(basketStep));
    EXPECT_TRUE(basketStep->pageHearsTaps()) << "the page hears taps again once its tile is ready";
    ASSERT_TRUE(page->locationTileSheet() && !page->locationTileSheet()->renderedTiles().empty());
    // The sheet's first rendered tile is the one both recipe steps are expected to point at, so it
    // is kept for comparison with each.
    const auto first = std::dynamic_pointer_cast<platform::DisplayObject>(
        page->locationTileSheet()->renderedTiles().front());
    ASSERT_TRUE(first);
    // The tile's glow is its own again at its next refresh (its quest glow), so only the cut is
    // compared here.
    expectCutOver(basketStep, *first);
    // Resetting takes the overlay down, which leaves no current cut in the way of the next step.
    basketStep->resetAction();
    EXPECT_FALSE(CutHighlightBaseUI::current());

    // The book's recipe is not the first tile's, nor on the page at all: its step points there still.
    auto bookStep = std::dynamic_pointer_cast<BaseCraftHighlightAction>(make("quenna_book", ""));
    ASSERT_TRUE(cutShown(bookStep));
    // The same tile object is expected, not just one in the same place.
    EXPECT_EQ(bookStep->target(), first);
    expectCutOver(bookStep, *first);
    bookStep->resetAction();

    // The tap opens the basket's tutorial details page and ends the step.
    basketStep = std::dynamic_pointer_cast<BaseCraftHighlightAction>(make("quenna_basket", "rectangle_cut"));
    ASSERT_TRUE(cutShown(basketStep));
    // The reply has to contain "tapped", which shows that a tap was really made, so the unchanged
    // count below means it was swallowed. That count is still 0 after two resets, so resetting a
    // step does not complete it.
    EXPECT_NE(TutorialCommand::run({"tap_outside"}).find("tapped"), std::string::npos);
    EXPECT_EQ(completions, 0) << "a tap outside the cut is swallowed";
    tapCut();
    EXPECT_EQ(completions, 1);
    // The step ends at the tap but the details page opens later, so it is polled for. Its recipe
    // has to be the very object the manager returns for the basket.
    ASSERT_TRUE(runUntil([] {
        const auto details = std::dynamic_pointer_cast<views::CraftDetailsViewTutorial>(
            CraftViewManager::instance().activeSubView());
        return details && details->craftOutputTile() &&
               details->craftOutputTile()->craftController()->recipeBaseVO() == basket();
    }));
}

// One craft story in a fixed order, each part needing the state the one before left: idle,
// crafting with the thread, sped up, crafting again with gems, then finished and collected. The
// completion counts 2 and 3 also rest on the single end of the idle part.
TEST_F(CraftHighlightsEndToEnd,
       TheBasketsButtonsCraftWithIngredientsThenGemsAndSpeedUpRunningFinishedAndIdleSlots) {
    ASSERT_TRUE(basket()) << "the generated workshop has the basket";
    auto page = openBasketPage();
    ASSERT_TRUE(page);
    // Noted before the first craft; every later check of the two start commands counts from these.
    const long plain = countOf("crafting.startCraft");
    const long gold = countOf("crafting.startCraftWithGold");

    // Idle: the speed-up step asks nothing, and the step ends all the same.
    {
        ASSERT_TRUE(page->craftOutputTile()->craftController()->isInactive());
        // A copy of all the commands received so far; the counts after the tap have to equal those
        // in the copy.
        const auto calls = serverCommands();
        const int before = completions;
        auto idle = make("quenna_basket_speedup_btn", "rectangle_cut");
        ASSERT_TRUE(cutShown(idle));
        tapCut();
        EXPECT_EQ(completions, before + 1);
        // The condition is never true, so this just lets the game run for the whole limit, giving
        // an unwanted call time to reach the server before the counts are compared.
        runUntil([] { return false; }, 1);
        EXPECT_EQ(countOf("crafting.collectCraft"),
                  std::count(calls.begin(), calls.end(), "crafting.collectCraft"));
        EXPECT_EQ(countOf("crafting.speedupAndCollect"),
                  std::count(calls.begin(), calls.end(), "crafting.speedupAndCollect"));
    }

    // A new player holds the basket's thread: the craft takes it.
    auto craft = make("quenna_basket_craft_btn", "rectangle_cut");
    ASSERT_TRUE(cutShown(craft));
    ASSERT_TRUE(page->craftOutputTile()->craftBtnSprite());
    expectCutOver(craft, *page->craftOutputTile()->craftBtnSprite());
    // The step lights the button along with its cut, and the tap has to take the glow away again,
    // as checked below.
    EXPECT_TRUE(glows(*page->craftOutputTile()->craftBtnSprite()));
    tapCut();
    EXPECT_EQ(completions, 2) << "a plain end at the tap";
    EXPECT_FALSE(glows(*page->craftOutputTile()->craftBtnSprite()));
    ASSERT_TRUE(serverGets("crafting.startCraft", plain));
    // Read only once the plain start has arrived, so the tap's choice of command is known by then.
    EXPECT_EQ(countOf("crafting.startCraftWithGold"), gold);
    const auto tile = page->craftOutputTile();
    ASSERT_TRUE(runUntil([&] { return tile->craftController()->isInProgress(); }));

    // Running: finish now and collect.
    const long speedups = countOf("crafting.speedupAndCollect");
    auto speedUp = make("quenna_basket_speedup_btn", "rectangle_cut");
    ASSERT_TRUE(cutShown(speedUp));
    // What the tap sends depends on the slot's state: a craft that had already finished would be
    // collected with "crafting.collectCraft", and the wait for the speed-up call would fail.
    ASSERT_TRUE(tile->craftController()->isInProgress()) << "the two-second craft still runs";
    tapCut();
    EXPECT_EQ(completions, 3);
    ASSERT_TRUE(serverGets("crafting.speedupAndCollect", speedups));

    // The thread is gone: the same button crafts with gems.
    page = openBasketPage();
    ASSERT_TRUE(page);
    // A price above zero shows that the first craft really took the thread, and it is what turns
    // the same button to the gem command.
    ASSERT_GT(page->goldRequired(), 0) << "the missing thread costs gems";
    craft = make("quenna_basket_craft_btn", "rectangle_cut");
    ASSERT_TRUE(cutShown(craft));
    tapCut();
    ASSERT_TRUE(serverGets("crafting.startCraftWithGold", gold));
    // The one extra call is the craft with the thread. The gem craft is not counted here, although
    // its command's name begins with the same text.
    EXPECT_EQ(countOf("crafting.startCraft"), plain + 1);

    // Finished: the speed-up step collects.
    const auto second = page->craftOutputTile();
    // Taken from the page opened the second time. This craft is left to finish by itself, as the
    // collect command needs a completed slot.
    ASSERT_TRUE(runUntil([&] { return second->craftController()->isComplete(); }, 20));
    const long collects = countOf("crafting.collectCraft");
    speedUp = make("quenna_basket_speedup_btn", "rectangle_cut");
    ASSERT_TRUE(cutShown(speedUp));
    tapCut();
    ASSERT_TRUE(serverGets("crafting.collectCraft", collects));
    // Only the tap on the running craft added a speed-up; the tap on the finished one went to the
    // collect command.
    EXPECT_EQ(countOf("crafting.speedupAndCollect"), speedups + 1);
}

// A kingdom page with no location recipe: its sheet never gets a tile to wait for, so the basket
// step ends, logged, once the page has loaded its rows, whether it starts before or after that.
TEST_F(CraftHighlightsEndToEnd, ATileStepOnAnEmptyLocationSheetEndsLogged) {
    std::vector<std::string> traces;
    // setSink returns the sink it replaces. That one is put back at the end, because the new one
    // writes into a vector local to this test.
    auto previous = platform::DebugOutput::setSink([&](std::string_view line) { traces.emplace_back(line); });
    // The step can meet the empty sheet in two orders: it waits for the loading page, or it finds
    // the page already loaded.
    for (const bool pageLoadedFirst : {false, true}) {
        SCOPED_TRACE(pageLoadedFirst ? "page loaded first" : "step started on the loading page");
        // Emptied for each pass, so a line logged in the first cannot satisfy the check in the
        // second.
        traces.clear();
        CraftViewManager::instance().resetAndShowSubView(
            vess::crafts::ui::CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL, "no_such_kingdom");
        const auto page = std::dynamic_pointer_cast<views::CraftSingleKingdomViewShared>(
            CraftViewManager::instance().activeSubView());
        ASSERT_TRUE(page);
        if (pageLoadedFirst) {
            ASSERT_TRUE(runUntil([&] { return page->isAllReady(); }, 30));
        }
        // Noted before the step is made, as on a loaded page the step may end while it is being
        // made.
        const int before = completions;
        auto step = make("quenna_basket", "rectangle_cut");
        ASSERT_TRUE(runUntil([&] { return completions == before + 1; }, 30)) << "the step ends";
        EXPECT_FALSE(step->overlay());
        ASSERT_TRUE(page->locationTileSheet());
        // Shows that the step ended because there was no tile, not because one was found.
        EXPECT_TRUE(page->locationTileSheet()->renderedTiles().empty());
        EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& line) {
            return line.find("\"quenna_basket\": its recipe sheet is empty; the step ends") !=
                   std::string::npos;
        }));
        EXPECT_TRUE(page->mouseEnabled() && page->mouseChildren()) << "the page hears taps again";
        step->resetAction();
    }
    platform::DebugOutput::setSink(previous);
}

// Goes through both close buttons twice, first with no popup open and then with it. The workshop
// is closed in the middle and opened again for its slots popup.
TEST_F(CraftHighlightsEndToEnd, CloseButtonsCloseTheirPopupAtTheTapOrAtOnceWithoutIt) {
    // Without their popups: closed as if tapped, at once and without a cut.
    for (const char* subType :
         {"craft_close_button_highlight_action", "slot_popup_close_button_highlight_action"}) {
        SCOPED_TRACE(subType);
        const int before = completions;
        auto step = make(subType, "circle_cut");
        // Read with no wait: without its popup the step has already ended by the time it is
        // returned, so no overlay will follow.
        EXPECT_FALSE(step->overlay());
        EXPECT_EQ(completions, before + 1);
    }

    // The workshop's own close button.
    ASSERT_TRUE(openBasketPage());
    const auto shell = CraftViewManager::instance().activePopup();
    ASSERT_TRUE(shell);
    auto close = make("craft_close_button_highlight_action", "circle_cut");
    ASSERT_TRUE(cutShown(close));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<vess::tutorial::ui::highlightUI::CircleCutHighlightUI>(close->overlay()));
    // Noted after the cut is shown, so the one extra completion can only come from the tap.
    const int before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1);
    // The step's end is counted at the tap, while the workshop's closing is waited for.
    EXPECT_TRUE(runUntil([] { return !CraftViewManager::instance().isWorkshopUp(); }));

    // The slots popup's.
    ASSERT_TRUE(CraftViewManager::instance().showActiveCraftPopup());
    using vess::crafts::ui::popups::CraftSlotsPopup;
    std::shared_ptr<CraftSlotsPopup> slots;
    // The popup can be staged before its overlay view is ready, and the tile row is read from that
    // view below.
    ASSERT_TRUE(runUntil([&] {
        slots = std::dynamic_pointer_cast<CraftSlotsPopup>(
            r51core::popups::PopupManager::instance().getStagedPopupOfType<CraftSlotsPopup>());
        return slots && slots->overlayView() && slots->overlayView()->isAllReady();
    }));

    // The glow of the second slot's tile, before the popup goes.
    const int glowBefore = completions;
    (void)make("second_tile_highlight_action", "filter");
    EXPECT_EQ(completions, glowBefore + 1) << "a glow member ends at once";
    const auto& row = slots->overlayView()->tileRow();
    ASSERT_TRUE(row);
    int glowing = 0;
    // Goes through the whole row, skipping children that are not slot tiles, so a glow on a wrong
    // tile would show as well. Slot ids start at 0, so the second tile has id 1.
    for (int i = 0; i < row->numChildren(); ++i) {
        auto tile = std::dynamic_pointer_cast<vess::crafts::ui::tiles::CraftSlotTile>(row->getChildAt(i));
        if (tile && glows(*tile)) {
            ++glowing;
            EXPECT_EQ(tile->slotId(), 1);
        }
    }
    EXPECT_EQ(glowing, 1);

    auto slotClose = make("slot_popup_close_button_highlight_action", "");
    ASSERT_TRUE(cutShown(slotClose));
    tapCut();
    EXPECT_TRUE(runUntil([] { return !CraftViewManager::instance().isSlotsPopupActive(); }));
}

// Covers steps that end without a tap. The basket's page is opened while the player still holds
// the thread, so no ingredient has to be played for.
TEST_F(CraftHighlightsEndToEnd, GlowMembersAndThePlayButtonWithoutAPlayableTile) {
    // On the basket's page the player holds the thread: nothing is to be played for.
    auto page = openBasketPage();
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->tiles().empty());
    int before = completions;
    auto arrow = make("crafting_play_button_arrow", "rectangle_cut");
    EXPECT_FALSE(arrow->overlay());
    EXPECT_EQ(completions, before + 1);
    // With nothing to play for, the step must not open the scene selector either.
    EXPECT_FALSE(TutorialManager::instance().sceneSelectorPopup);
    before = completions;
    (void)make("crafting_play_button", "");
    EXPECT_EQ(completions, before + 1);

    // The first ingredient tile glows.
    before = completions;
    (void)make("paper_building_highlight_action", "filter");
    EXPECT_EQ(completions, before + 1);
    // A glow step has no cut to wait for, so the tile is read as soon as the step is made.
    EXPECT_TRUE(glows(*page->tiles().front()));

    // The craft button of the first ingredient that can be crafted now, or the step's end without
    // one.
    std::shared_ptr<vess::crafts::ui::tiles::detailsview::CraftRequirementTile> craftable;
    // Finds the tile the step is expected to choose: the first in page order that can be crafted
    // now.
    for (const auto& tile : page->tiles()) {
        if (tile->canCraftValue()) {
            craftable = tile;
            break;
        }
    }
    before = completions;
    (void)make("material_craft_button_highlight_action", "filter");
    // Polled, because this step may end later than its making, unlike the glow step above.
    ASSERT_TRUE(runUntil([&] { return completions == before + 1; }));
    // Whether an ingredient can be crafted depends on what the player holds; without one, only the
    // step's end is checked.
    if (craftable) {
        ASSERT_TRUE(craftable->craftBtn() && craftable->craftBtn()->sprite());
        EXPECT_TRUE(glows(*craftable->craftBtn()->sprite()));
    }
}

} // namespace
