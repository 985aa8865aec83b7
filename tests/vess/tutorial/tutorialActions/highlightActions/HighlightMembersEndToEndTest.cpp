// The highlights' own tutorial in the running game against the local game server, on a stage of
// UI scale 1 and one of 0.5: at each highlight the cut stands on its member (the generated world's
// cottage, village, character, hub social building and first kingdom's island, the HUD's craft and
// social buttons), a tap outside the cut is swallowed, and the console's tap inside the cut ends the
// step. The world button's glow stays until the player taps it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessSharedGame.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"
#include "vess/tutorial/ui/TutorialBuildingUnlockPopup.h"
#include "vess/tutorial/ui/TutorialSocialMeterView.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace {

using vess::managers::islands::UserIslandManager;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::highlightActions::BaseWorldObjectHightlightAction;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::utils::TutorialCommand;

struct Scale {
    int height; // of the stage: the UI scale is height / 640 up to 640
    double uiScale;
};

class HighlightMembersEndToEnd : public desktopgametest::GameOnLocalServer,
                                 public ::testing::WithParamInterface<Scale> {
protected:
    void SetUp() override {
        desktopgametest::writeWorld(content, app);
        const int h = GetParam().height;
        startServerAndGame({}, h * 3 / 2, h);
    }
    void settle(double seconds) {
        runUntil([] { return false; }, seconds);
    }
    [[nodiscard]] static bool transitionOver() {
        return !vess::ui::transitions::TransitionManager::instance().isTransitionActive();
    }
    [[nodiscard]] static std::string currentSubType() {
        const auto& manager = TutorialManager::instance();
        const auto* tutorial = manager.getCurrentTutorialVO();
        if (tutorial == nullptr) {
            return {};
        }
        const auto step = tutorial->steps.find(manager.numberOfStepsCompleted());
        // A highlight step's sub-type is its action data's "action_type".
        return step == tutorial->steps.end() ? std::string() : step->second.data("action_type");
    }
    [[nodiscard]] static const vess::ui::huds::WorldHudUISprite* hud() {
        return vess::ui::huds::WorldHUD::isInstantiated()
                   ? vess::ui::huds::WorldHUD::instance()->worldHudSprite().get()
                   : nullptr;
    }
    // Where each member stands on the stage, found apart from the member itself.
    [[nodiscard]] std::optional<platform::Rectangle> memberBounds(const std::string& subType) const {
        static const std::map<std::string,
                              std::function<std::shared_ptr<vess::entities::WorldObjectEntity>()>>
            worldObjects = {
                {"cottage_select",
                 [] { return BaseWorldObjectHightlightAction::playerBuilding("qel_cottage"); }},
                {"unlock_village",
                 [] { return BaseWorldObjectHightlightAction::playerBuilding("qel_village"); }},
                {"quenna_character_highlight",
                 [] { return BaseWorldObjectHightlightAction::playerBuilding("qel_character_quenna"); }},
                {"davave_social_select",
                 [] { return BaseWorldObjectHightlightAction::playerBuilding("davave_social"); }},
                {"social_meter",
                 [] { return BaseWorldObjectHightlightAction::playerBuilding("davave_social"); }},
                {"qel_select", [] { return BaseWorldObjectHightlightAction::worldIsland("qel"); }},
            };
        if (auto it = worldObjects.find(subType); it != worldObjects.end()) {
            const auto entity = it->second();
            return entity ? std::optional(entity->getBounds()) : std::nullopt;
        }
        const auto* sprite = hud();
        const auto& menu = sprite ? sprite->menuComponent() : nullptr;
        std::shared_ptr<platform::DisplayObject> button;
        if (subType == "craft_button" && menu) {
            button = menu->craftButton();
        } else if (subType == "social_button" && menu) {
            button = menu->socialBtn();
        }
        if (!button || button->stage() == nullptr) {
            return std::nullopt;
        }
        return button->getBounds(button->stage());
    }
    [[nodiscard]] static bool contains(const platform::Rectangle& r, const platform::Point& p) {
        return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
    }
};

TEST_P(HighlightMembersEndToEnd, EachCutStandsOnItsMemberAndATapInsideEndsTheStep) {
    ASSERT_TRUE(runUntil([] { return viewIs(UserIslandManager::WORLD_VIEW) && transitionOver(); }, 60));
    ASSERT_DOUBLE_EQ(game->uiScale(), GetParam().uiScale);
    settle(2);
    (void)vess::managers::islands::IslandCommands::island({"qel"});
    ASSERT_TRUE(runUntil([] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && transitionOver(); }, 60));
    settle(5);
    auto& manager = TutorialManager::instance();
    // The hub's social building and the village open the tutorial's own page and popup.
    bool tutorialMeterPage = false;
    bool tutorialUnlockPopup = false;
    auto& bus = r51core::managers::GlobalEventManager::instance();
    const platform::ScopedListener pageShown =
        bus.addEventListener(vess::ui::popups::PopupManagerBV::ACTIVE_SUBVIEW_READY, [&](platform::Event&) {
            const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
            tutorialMeterPage =
                tutorialMeterPage || (shell && shell->view() &&
                                      std::dynamic_pointer_cast<vess::tutorial::ui::TutorialSocialMeterView>(
                                          shell->view()->subView()));
        });
    const platform::ScopedListener popupShown =
        bus.addEventListener(r51core::popups::PopupEvent::POPUP_SHOWN, [&](platform::Event& e) {
            const auto* shown = dynamic_cast<const r51core::popups::PopupEvent*>(&e);
            tutorialUnlockPopup =
                tutorialUnlockPopup ||
                (shown && dynamic_cast<vess::tutorial::ui::TutorialBuildingUnlockPopup*>(shown->popup.get()));
        });
    ASSERT_EQ(TutorialCommand::run({"launch", "test_highlights"}).find("not started"), std::string::npos);

    const std::set<std::string> members = {"cottage_select", "unlock_village", "quenna_character_highlight",
                                           "craft_button",   "social_button",  "davave_social_select",
                                           "social_meter",   "qel_select"};
    // The character's building is not drawn for a new player: with no size on the stage its step
    // counts as tapped and shows no cut.
    std::set<std::string> required = members;
    required.erase("quenna_character_highlight");
    std::set<std::string> cut;
    for (int guard = 0; guard < 40 && manager.isTutorialPlaying(); ++guard) {
        // The next overlay, or the tutorial's own way past a step that shows none.
        const int step = manager.numberOfStepsCompleted();
        runUntil([&] { return CutHighlightBaseUI::current() || !manager.isTutorialPlaying(); }, 5);
        const auto overlay = CutHighlightBaseUI::current();
        if (!overlay) {
            // A popup of the last tap still stands over the map (the cottage's, the village's):
            // the player closes it, and the step that waits for it ends.
            r51core::popups::PopupManager::instance().killActivePopups();
            runUntil([&] { return manager.numberOfStepsCompleted() != step || !manager.isTutorialPlaying(); },
                     5);
            continue;
        }
        const std::string subType = currentSubType();
        SCOPED_TRACE("step " + std::to_string(step) + " " + subType);
        // The cut is drawn once the overlay's art is in.
        runUntil([&] { return overlay->cutCentreOnStage().has_value(); }, 10);
        const auto centre = overlay->cutCentreOnStage();
        ASSERT_TRUE(centre);
        if (members.count(subType) != 0) {
            const auto bounds = memberBounds(subType);
            ASSERT_TRUE(bounds) << "the member is on the stage";
            EXPECT_TRUE(contains(*bounds, *centre))
                << "cut centre (" << centre->x << ", " << centre->y << ") outside (" << bounds->x << ", "
                << bounds->y << ", " << bounds->width << ", " << bounds->height << ")";
            cut.insert(subType);
        }
        EXPECT_NE(TutorialCommand::run({"tap_outside"}).find("tapped"), std::string::npos);
        settle(0.2);
        EXPECT_EQ(manager.numberOfStepsCompleted(), step) << "a tap outside is swallowed";
        EXPECT_EQ(CutHighlightBaseUI::current(), overlay);

        EXPECT_NE(TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
        EXPECT_NE(CutHighlightBaseUI::current(), overlay) << "the overlay left at the tap";
        if (!runUntil(
                [&] { return manager.numberOfStepsCompleted() != step || !manager.isTutorialPlaying(); },
                10)) {
            // The village's step ends when its unlock popup, behind the cottage's, is closed.
            r51core::popups::PopupManager::instance().killActivePopups();
            settle(1.5);
            r51core::popups::PopupManager::instance().killActivePopups();
            EXPECT_TRUE(runUntil(
                [&] { return manager.numberOfStepsCompleted() != step || !manager.isTutorialPlaying(); }, 10))
                << "the tap inside ended the step";
        }
    }
    for (const auto& member : required) {
        EXPECT_EQ(cut.count(member), 1U) << member << " showed no cut";
    }
    EXPECT_FALSE(manager.isTutorialPlaying());
    EXPECT_EQ(manager.lastRun().key, "test_highlights");
    EXPECT_EQ(manager.lastRun().stepsSkipped, 0);
    EXPECT_TRUE(tutorialMeterPage) << "the hub's social building opens the tutorial's meter page";
    EXPECT_TRUE(tutorialUnlockPopup) << "the village opens the tutorial's unlock popup";

    // The island step showed the selection effect over the first kingdom on the world map.
    const auto qel = BaseWorldObjectHightlightAction::worldIsland("qel");
    ASSERT_TRUE(qel);
    EXPECT_TRUE(qel->selectionEffect());

    // The last step glows the world button and ends; the glow stays until the button's own tap.
    const auto* sprite = hud();
    ASSERT_TRUE(sprite && sprite->backToWorldButton());
    const auto& world = sprite->backToWorldButton();
    EXPECT_FALSE(world->filters().empty());
}

INSTANTIATE_TEST_SUITE_P(UiScales, HighlightMembersEndToEnd,
                         ::testing::Values(Scale{640, 1.0}, Scale{320, 0.5}),
                         [](const ::testing::TestParamInfo<Scale>& info) {
                             return info.param.height == 640 ? std::string("Scale1")
                                                             : std::string("ScaleHalf");
                         });

} // namespace
