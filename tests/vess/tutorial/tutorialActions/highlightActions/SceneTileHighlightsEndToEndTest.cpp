// The scene-tile and upgrade highlight steps over the real context menu and scene selector of the
// running game against the local game server (UI scale 0.5). The generated content has no morning
// scene of the cottage: that case adds one to the scene data, a copy of the player's first scene,
// records what the scene flow is asked to start, and reads the funnel lines the server received.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/seams/ContextMenuTile.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/display/GlowFilter.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "server/GameServer.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessSharedGame.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/BasePlaySceneHighlightTileAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/CutChecks.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"
#include "vess/tutorial/tutorialActions/highlightActions/PlaySceneWithUpgradeBtnHiglightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SceneSelectorTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/UpgradeBtnHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/ui/highlightUI/GameArea.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"
#include "vess/ui/tiles/PlaySceneFlippableTileShared.h"
#include "vess/ui/tiles/UITile.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace {

using highlighttest::expectRect;
using highlighttest::glows;
using highlighttest::tapCut;

using vess::managers::islands::UserIslandManager;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::highlightActions::HighlightActionFactory;
using vess::tutorial::tutorialActions::highlightActions::PlaySceneWithUpgradeBtnHiglightAction;
using vess::tutorial::tutorialActions::highlightActions::SceneSelectorTileHighlightAction;
using vess::tutorial::tutorialActions::highlightActions::UpgradeBtnHighlightAction;
using vess::tutorial::tutorialActions::highlightActions::base::HighlightBaseAction;
using vess::tutorial::utils::TutorialCommand;
namespace hl = vess::tutorial::tutorialActions::highlightActions;

// fixedRect is static and works from its three arguments alone, so this case needs no running
// game. First row: x = 960 - 610 - 20 = 330 and y = 1280 - 355 - 102.4 = 822.6.
TEST(PlaySceneWithUpgradeBtnRectangle, StandsAtItsFixedPlaceForTheVisibleAreaAndUiScale) {
    struct Case {
        double width, height, scale;
        platform::Rectangle want;
    };
    // In the last row x is 480 - 610 - 10 = -140: the place is not clamped to the visible area,
    // and a clamp would fail this case.
    const Case cases[] = {
        // x = W/2 - 610 - 20 s, y = H - 355 - 0.08 H s; always 305 x 370.
        {1920, 1280, 1, {1920.0 / 2 - 610 - 20, 1280 - 355 - 0.08 * 1280, 305, 370}},
        {1920, 1280, 0.5, {1920.0 / 2 - 610 - 10, 1280 - 355 - 0.04 * 1280, 305, 370}},
        {960, 640, 0.5, {480 - 610 - 10, 640 - 355 - 0.04 * 640, 305, 370}},
    };
    for (const auto& c : cases) {
        // The rows share the same expectations, so the trace tells which size and scale a failure
        // belongs to.
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.scale));
        const auto r = PlaySceneWithUpgradeBtnHiglightAction::fixedRect(c.width, c.height, c.scale);
        EXPECT_DOUBLE_EQ(r.x, c.want.x);
        EXPECT_DOUBLE_EQ(r.y, c.want.y);
        // The size is compared with literals rather than with the row, since neither the area nor
        // the scale may change it.
        EXPECT_DOUBLE_EQ(r.width, 305);
        EXPECT_DOUBLE_EQ(r.height, 370);
    }
}

// What the tiles and steps ask the scene flow to start.
class RecordingFlow : public vess::managers::hog::ISceneFlow {
public:
    // One call of startScene. The callback the caller passes with it is not kept.
    struct Start {
        SceneList scenes;
        bool switchView;
        bool checkRequirements;
        std::optional<platform::amf::Value> extras;
    };
    // In the order of the calls and never cleared, so its size is the number of starts asked for
    // so far.
    std::vector<Start> starts;
    // Records the request and returns: no scene opens, the view stays where it is, and the
    // callback is never called, so nothing that waits for it goes on.
    void startScene(SceneList list, bool switchView, bool checkRequirements,
                    std::optional<platform::amf::Value> extras, std::function<void()>) override {
        starts.push_back({std::move(list), switchView, checkRequirements, std::move(extras)});
    }
    // No scene ever runs under this flow, so the answer is constant. The queries below are
    // constant too and do not depend on the game's data.
    [[nodiscard]] bool isSceneActive() const override { return false; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override { return 4; }
    // No title and no picture for any object: a tile that asks gets the empty answer.
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>&) const override {
        return std::nullopt;
    }
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string&) const override {
        return nullptr;
    }
};

// Brings the game up to the world view and counts completed steps. A menu case goes from menuTiles
// to showMenu and, where the menu has to be loaded first, menuReady; then make starts the step,
// cutShown waits for its overlay and cutOf reads the rectangle. The selector cases start from
// threeTileSelector instead.
class SceneTileHighlightsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // Runs on through a whole test. A case notes the value before a step or a tap and compares
    // with that value plus one.
    int completions = 0;
    // Owns the subscription: replacing it with an empty one ends the counting.
    platform::ScopedListener completed;

    void SetUp() override {
        // The game on the local server as the shared fixture starts it, with tracking served so
        // that the steps' funnel lines reach the server's records.
        desktopgametest::writeWorld(content, app);
        gameserver::ServerOptions options;
        options.tracking = true;
        startServerAndGame(options);
        // Both conditions are needed, since the world view may be current while the splash still
        // covers it. A failure here is fatal, so the test's body is skipped.
        ASSERT_TRUE(
            runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
        // Subscribed only once the world stands, so a step completed during the start is not
        // counted. The listener writes to this fixture and must not outlive it.
        completed = TutorialManager::instance().addEventListener(
            std::string(vess::events::TutorialEvent::STEP_COMPLETED),
            [this](platform::Event&) { ++completions; });
    }
    void TearDown() override {
        completed = platform::ScopedListener();
        // The manager is a singleton and would keep the popup of threeTileSelector beyond the
        // test, so it lets go of it before the base takes the game down.
        TutorialManager::instance().sceneSelectorPopup.reset();
        GameOnLocalServer::TearDown();
    }
    // The index of the first tracking line the server received whose fields hold all of `parts`;
    // -1 for none.
    [[nodiscard]] int trackedAt(const std::vector<std::string>& parts) const {
        int index = 0;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") != "track") {
                continue;
            }
            const std::string line = r.dump();
            bool all = true;
            for (const auto& part : parts) {
                all = all && line.find(part) != std::string::npos;
            }
            if (all) {
                return index;
            }
            // Reached only by a tracking line that did not match; records of other kinds were left
            // above without moving the index.
            ++index;
        }
        return -1;
    }
    // The step is already running when this returns, and may even be over: with no upgrade tile in
    // the menu its completion has been counted by then. Callers therefore note `completions`
    // before the call.
    static std::shared_ptr<HighlightBaseAction> make(const std::string& subType) {
        vess::tutorial::datatypes::StepsVO step;
        step.action_data = {
            {"action_type", subType}, {"highlight_type", "rectangle_cut"}, {"highlight_alpha", "0.5"}};
        return HighlightActionFactory::generateHighlightAction(step, 0);
    }
    bool cutShown(const std::shared_ptr<HighlightBaseAction>& action) {
        // The overlay is null until the step makes it, and exists for a while before it is drawn,
        // so both are awaited. False when the time runs out.
        return runUntil([&] { return action->overlay() && action->overlay()->uiInitialized(); }, 20);
    }
    static platform::Rectangle cutOf(const std::shared_ptr<HighlightBaseAction>& action) {
        const auto overlay =
            std::dynamic_pointer_cast<vess::tutorial::ui::highlightUI::RectangleCutHighlightUI>(
                action->overlay());
        // A missing overlay, or one that is not a rectangle, gives a default rectangle, so the
        // caller's comparison fails instead of following a null pointer.
        return overlay ? overlay->rectangle() : platform::Rectangle{};
    }

    // The player's unlocked scenes, by their order.
    static std::vector<std::shared_ptr<backend::VO::SceneVO>> playersScenes() {
        std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes;
        for (const auto& [key, unlock] :
             vess::managers::UserUnlocksManager::instance().getUserUnlockedItemsByType(2)) {
            // An unlock whose key has no scene record is left out, so the list can be shorter than
            // the unlocks, or empty. The callers check for that before they take the first.
            if (auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(key)) {
                scenes.push_back(scene);
            }
        }
        // Makes front() the scene with the lowest global_order, whatever order the unlocks come
        // in.
        std::sort(scenes.begin(), scenes.end(),
                  [](const auto& a, const auto& b) { return a->global_order < b->global_order; });
        return scenes;
    }
    static std::vector<backend::seams::ContextMenuTile>
    menuTiles(const std::shared_ptr<backend::VO::SceneVO>& scene, bool withUpgrade) {
        // The play tile is put first and the upgrade tile second. Each fills only its own field:
        // the play tile carries the scene, the upgrade tile the structure.
        std::vector<backend::seams::ContextMenuTile> tiles;
        tiles.push_back({backend::seams::ContextMenuTile::PLAY_SCENE_TILE, scene, {}});
        if (withUpgrade) {
            // If the lookup gives nothing usable the cast yields null, and the upgrade tile is
            // added all the same, without a structure.
            auto cottage = std::dynamic_pointer_cast<backend::seams::IStructureEntity>(
                vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
                    UpgradeBtnHighlightAction::BUILDING));
            tiles.push_back({backend::seams::ContextMenuTile::SHOW_UPGRADE_TILE, nullptr, cottage});
        }
        return tiles;
    }
    // Ask again after each showing instead of keeping the pointer: the HUD puts a new menu object
    // in place of the old one. It may be null.
    static std::shared_ptr<vess::ui::components::hud::ContextMenu> menu() {
        return vess::ui::huds::WorldHUD::instance()->worldHudSprite()->getContextMenuComp();
    }
    // Opens a menu of `tiles` in the HUD's row, as a building's tap does; false when none opened.
    bool showMenu(const std::vector<backend::seams::ContextMenuTile>& tiles) {
        auto& hud = *vess::ui::huds::WorldHUD::instance();
        if (!runUntil([&] { return hud.displayReady(); }, 30)) {
            return false;
        }
        // Holding the old menu keeps it alive, so a new one cannot get the same address and the
        // comparison below is reliable.
        const auto before = menu();
        hud.worldHudSprite()->show(false);
        // A menu shown a moment ago fades in, and takes no other until it has.
        return runUntil(
            [&] {
                // Asked again at each poll, because a request made during the fade is not taken.
                // The loop ends when a menu other than the old one is there, which may still be
                // loading.
                hud.showContextOptions(tiles);
                return menu() && menu() != before;
            },
            10);
    }
    // Kept apart from showMenu so that a test can start a step between the opening of the menu and
    // the end of its loading.
    bool menuReady() {
        return runUntil([] { return menu() && menu()->isReady(); }, 30);
    }
    // A selector of three tiles of the first kingdom, registered with the tutorial as the crafting
    // step registers it; the second and third give the wanted material. Not yet displayed.
    static std::shared_ptr<vess::ui::popups::sceneSelector::SceneSelectorPopup> threeTileSelector() {
        // The three tiles are copies of one unlocked scene, so without any the result is null and
        // the caller's assertion stops the test.
        const auto scenes = playersScenes();
        if (scenes.empty()) {
            return nullptr;
        }
        // The same key goes into the rewards and into setSelectedMaterial below; that match is
        // what flags a tile.
        const std::string material = "tutorial_material";
        std::vector<std::shared_ptr<backend::VO::SceneVO>> three;
        for (int i = 0; i < 3; ++i) {
            // A copy, so the new name, order and rewards leave the player's own record as it was.
            auto copy = std::make_shared<backend::VO::SceneVO>(*scenes.front());
            copy->name = "selector_scene_" + std::to_string(i);
            copy->global_order = i;
            copy->material_rewards.clear();
            // Tile 0 gives nothing, and tiles 1 and 2 both match. The first flagged tile is thus
            // neither the first nor the last of the sheet, and a step that picked either of those
            // would be caught.
            if (i > 0) {
                auto reward = std::make_shared<backend::VO::SceneRewardVO>();
                reward->rewardTypeKey = material;
                copy->material_rewards.push_back(reward);
            }
            three.push_back(copy);
        }
        // Starts from the game's own sources and replaces three of them. The functions capture by
        // value because the popup calls them after this one has returned. Each island name gets
        // the same three scenes.
        auto sources = vess::ui::popups::sceneSelector::SceneSelectorViewShared::fromGame();
        const auto island = std::string("qel");
        sources.scenesOf = [three](const std::string&) { return three; };
        sources.isSceneUnlocked = [](const backend::VO::SceneVO&) { return true; };
        sources.activeIsland = [island] { return std::optional<std::string>(island); };
        auto popup =
            r51core::ui::UIComponent::create<vess::ui::popups::sceneSelector::SceneSelectorPopup>(sources);
        popup->setCurrentIslandKey(island);
        popup->setSelectedMaterial(material);
        // Registered last, so a step that finds the popup here finds its island and material
        // already set.
        TutorialManager::instance().sceneSelectorPopup = popup;
        return popup;
    }
    // The target's bounds where the player sees the tile, in the overlay's units.
    static platform::Rectangle selectorCutOf(const vess::ui::PlaySceneFlippableTileShared& tile) {
        // localToGlobal gives stage pixels, while the overlay counts in units of the UI scale. At
        // 0.5 a corner at (200, 100) becomes (400, 200); the width and height are in those units
        // already and stay as they are.
        const auto corner = tile.localToGlobal({0, 0});
        const double s = r51core::device::StageReference::stageUIscaleX();
        return {corner.x / s, corner.y / s, tile.width(), tile.height()};
    }
};

TEST_F(SceneTileHighlightsEndToEnd, TheUpgradeTileBeforeAndAfterTheMenuIsReadyAndAMenuWithoutOne) {
    const auto scenes = playersScenes();
    ASSERT_FALSE(scenes.empty());
    auto& hud = *vess::ui::huds::WorldHUD::instance();

    // No upgrade tile: logged, and the step ends at once without a cut.
    ASSERT_TRUE(showMenu(menuTiles(scenes.front(), false)));
    ASSERT_TRUE(menuReady());
    int before = completions;
    auto step = make("upgrade_btn_highlight_action");
    // Nothing runs between make and this line, so the completion must have come within the call
    // itself.
    EXPECT_EQ(completions, before + 1);
    EXPECT_FALSE(step->overlay());
    hud.hideContextOptions();

    // Made while the menu still loads: it waits for "CONTEXT_MENU_READY", then for the tile's art.
    ASSERT_TRUE(showMenu(menuTiles(scenes.front(), true)));
    ASSERT_TRUE(menu());
    // The premise of this part: with a menu that was already loaded, the waiting would go
    // untested, so the test stops here.
    ASSERT_FALSE(menu()->isReady());
    step = make("upgrade_btn_highlight_action");
    EXPECT_FALSE(step->overlay());
    ASSERT_TRUE(cutShown(step));
    const auto upgrade = std::dynamic_pointer_cast<UpgradeBtnHighlightAction>(step)->upgradeTile();
    ASSERT_TRUE(upgrade);
    // The very object of the menu, not a tile that merely looks the same.
    EXPECT_EQ(upgrade, menu()->upgradeTile());
    EXPECT_TRUE(upgrade->isAllReady());
    expectRect(cutOf(step), hl::designRect(*upgrade));
    EXPECT_TRUE(glows(*upgrade));
    // Noted again after the cut is up, so only the tap can account for the difference.
    before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1);
    EXPECT_FALSE(glows(*upgrade)) << "the glow goes at the tap";

    // Made once the menu is ready: the cut is there in the same call.
    ASSERT_TRUE(showMenu(menuTiles(scenes.front(), true)));
    ASSERT_TRUE(menuReady());
    step = make("upgrade_btn_highlight_action");
    ASSERT_TRUE(step->overlay());
    expectRect(cutOf(step), hl::designRect(*menu()->upgradeTile()));
    step->resetAction();
    EXPECT_FALSE(glows(*menu()->upgradeTile())) << "a reset takes the glow off too";
}

TEST_F(SceneTileHighlightsEndToEnd,
       TheMorningSceneStartsAtTheTapWithTheTutorialsExtrasAndTheNewStepAtTheFixedPlace) {
    const auto scenes = playersScenes();
    ASSERT_FALSE(scenes.empty());
    // The cottage's morning scene: the player's first scene under the tutorial's name.
    auto& data = vess::managers::VessXmlStaticDataManager::instance();
    auto rows = (*data.staticData())["SceneVO"];
    ASSERT_TRUE(rows);
    auto morning = std::make_shared<backend::VO::SceneVO>(*scenes.front());
    morning->name = std::string(hl::BasePlaySceneHighlightTileAction::SCENE_NAME);
    // The added record goes into a copy of the list, which then replaces the old one in the table;
    // the old list itself is not changed.
    auto more = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>(*rows);
    more->push_back(morning);
    (*data.staticData())["SceneVO"] = more;
    // The scene data reads its tables again, the added scene with them.
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    // Polled, so that the test does not depend on the lookup being filled by the time initialize()
    // returns.
    ASSERT_TRUE(runUntil([] {
        return vess::managers::hog::HogStaticDataManager::instance().getSceneVO("qel_cottage_entrance") !=
               nullptr;
    }));
    // Kept to compare with the recorded start by identity, hence taken from the lookup and not
    // from the record made above.
    const auto scene =
        vess::managers::hog::HogStaticDataManager::instance().getSceneVO("qel_cottage_entrance");
    ASSERT_TRUE(scene);

    RecordingFlow flow;
    auto* previous = vess::ui::huds::WorldHUD::sceneFlow();
    // From here a tap on a play tile leaves an entry in `flow` instead of opening a scene, so the
    // world and its menu stay for the second half.
    vess::ui::huds::WorldHUD::setSceneFlow(&flow);
    // The menu's play tile carries the player's first scene, not the added one. A recorded start
    // of `scene` therefore shows that the step decides what starts, not the tile's own record.
    ASSERT_TRUE(showMenu(menuTiles(scenes.front(), true)));

    auto& blocker = vess::ui::VessUIManager::instance();
    auto step = make("morning_scene_select");
    const auto play = std::dynamic_pointer_cast<hl::BasePlaySceneHighlightTileAction>(step);
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->holdsBlocker()) << "no input until the cut is up";
    ASSERT_TRUE(cutShown(step));
    EXPECT_FALSE(play->holdsBlocker());
    const auto tile = play->pointedTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile,
              std::dynamic_pointer_cast<vess::ui::UITile>(menu()->sceneTileSheet()->renderedTiles().front()));
    expectRect(cutOf(step), hl::designRect(*tile));
    EXPECT_TRUE(glows(*tile));
    int before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1);
    EXPECT_FALSE(glows(*tile));
    // Read without waiting, so the start must be recorded while the tap is handled. It is fatal
    // because the lines below read entry 0.
    ASSERT_EQ(flow.starts.size(), 1u) << "no intro first";
    // The funnel's two lines with their contexts (the device word, then the step numbers). Each is
    // its own request, so the server may receive them in either order.
    EXPECT_TRUE(runUntil([&] { return trackedAt({"click_play-page", "-23.5"}) >= 0; }, 90));
    // The closing quote matters: "-23" alone would also be found in a context of "-23.5", while
    // with the quote the number has to end there.
    EXPECT_TRUE(runUntil([&] { return trackedAt({"click_qel-morning", "-23\""}) >= 0; }, 90));
    ASSERT_EQ(flow.starts[0].scenes.size(), 1u);
    EXPECT_EQ(flow.starts[0].scenes[0], scene);
    EXPECT_TRUE(flow.starts[0].switchView);
    EXPECT_TRUE(flow.starts[0].checkRequirements);
    // Fatal, since the loop reads through the optional.
    ASSERT_TRUE(flow.starts[0].extras);
    for (const char* key : {"hideCloseBtn", "hidePlayAgainBtn", "show_ink_drop_moment",
                            "showTutorialSceneCompletePopup", "showArrowOnDoneButton"}) {
        EXPECT_TRUE(flow.starts[0].extras->get(key).asBool()) << key;
    }
    (void)blocker;

    // The new step: the fixed cut whatever the tiles, the intro at the tap, the scene at its play.
    ASSERT_TRUE(showMenu(menuTiles(scenes.front(), true)));
    step = make("morning_scene_select_new");
    ASSERT_TRUE(cutShown(step));
    // The area and scale are those of the running game, so this checks what the step passes to
    // fixedRect; the formula has its own test with fixed numbers above.
    const auto area = vess::tutorial::ui::highlightUI::GameArea::rect();
    expectRect(cutOf(step), PlaySceneWithUpgradeBtnHiglightAction::fixedRect(
                                area.width, area.height, r51core::device::StageReference::stageUIscaleX()));
    before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1) << "the step ends before the player presses play";
    // Still the one start of the first half: this step's tap has started nothing.
    EXPECT_EQ(flow.starts.size(), 1u);
    vess::ui::huds::WorldHUD::setSceneFlow(previous);
}

TEST_F(SceneTileHighlightsEndToEnd, TheSelectorsFirstFlaggedTileIsCutOnceEveryTileIsReady) {
    const auto popup = threeTileSelector();
    ASSERT_TRUE(popup);

    // The step finds the popup through TutorialManager, so threeTileSelector has to come first.
    // The popup is displayed only afterwards, which lets the lines below see the step while it
    // waits.
    auto step = make("scene_selector_highlight");
    const auto selector = std::dynamic_pointer_cast<SceneSelectorTileHighlightAction>(step);
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->holdsBlocker());
    EXPECT_FALSE(step->overlay()) << "starting the step shows nothing";
    (void)r51core::popups::PopupManager::instance().displayPopup(popup, true, true);
    ASSERT_TRUE(cutShown(step));
    EXPECT_FALSE(selector->holdsBlocker());
    const auto& sheet = popup->sceneSelectorView()->currentTileSheet();
    ASSERT_TRUE(sheet);
    // Guards the indices used below.
    ASSERT_EQ(sheet->numItems(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto tile = std::dynamic_pointer_cast<vess::ui::UITile>(sheet->getTileAt(i));
        ASSERT_TRUE(tile);
        EXPECT_TRUE(tile->isAllReady()) << "tile " << i << " was ready before the cut";
    }
    EXPECT_EQ(selector->readyTiles(), 3);
    // Index 1 is the first of the two tiles that give the selected material.
    const auto second =
        std::dynamic_pointer_cast<vess::ui::PlaySceneFlippableTileShared>(sheet->getTileAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(selector->target(), second);
    // At a scale of 1 stage pixels and overlay units would be equal, and a cut placed without the
    // conversion would pass.
    EXPECT_DOUBLE_EQ(r51core::device::StageReference::stageUIscaleX(), 0.5);
    expectRect(cutOf(step), selectorCutOf(*second));
    const int before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1);
    // The count alone would also rise if the overlay kept the tap to itself; the tile's own result
    // shows that it was pressed.
    EXPECT_NE(second->lastTapResult(), vess::ui::PlaySceneTileShared::TapResult::None)
        << "the tap reaches the tile";
}

TEST_F(SceneTileHighlightsEndToEnd, TheSelectorsCutWaitsForThePopupToStandWhereItIsShown) {
    // The view builds its tiles and their art may be cached, so every tile can be ready while the
    // popup itself still waits to be displayed, not yet aligned nor on its layer.
    const auto popup = threeTileSelector();
    ASSERT_TRUE(popup);
    auto step = make("scene_selector_highlight");
    const auto selector = std::dynamic_pointer_cast<SceneSelectorTileHighlightAction>(step);
    ASSERT_TRUE(selector);
    // Removes the other reasons to wait: the tiles are ready and the target is chosen, so only the
    // popup's display can still hold back the cut.
    ASSERT_TRUE(runUntil([&] { return selector->readyTiles() == 3; }, 30));
    ASSERT_TRUE(selector->target());
    // Confirms that the popup is still undisplayed at this point, without which the two checks
    // after it would prove nothing.
    ASSERT_FALSE(r51core::popups::PopupManager::instance().isStaged(popup));
    EXPECT_FALSE(step->overlay()) << "no cut while the popup is not where the player will see it";
    EXPECT_TRUE(selector->holdsBlocker());

    (void)r51core::popups::PopupManager::instance().displayPopup(popup, true, true);
    ASSERT_TRUE(cutShown(step));
    EXPECT_FALSE(selector->holdsBlocker());
    const auto& sheet = popup->sceneSelectorView()->currentTileSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(selector->target(), sheet->getTileAt(1));
    // The expected place is worked out only now, from the displayed popup. A cut measured before
    // the display would lie where the tile stood then, and fail here.
    expectRect(cutOf(step), selectorCutOf(*selector->target()));
    const int before = completions;
    tapCut();
    EXPECT_EQ(completions, before + 1);
    EXPECT_NE(selector->target()->lastTapResult(), vess::ui::PlaySceneTileShared::TapResult::None)
        << "the tap reaches the tile at its place";
}

} // namespace
