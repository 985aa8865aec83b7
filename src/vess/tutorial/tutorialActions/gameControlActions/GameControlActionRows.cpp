/*
 * Connects the game control step types to the actions that carry them out, by adding one factory
 * per type to the step runner's table and removing them again. Most factories just make the action
 * and leave it to end its own step, while the two combo meter ones also complete the step on the
 * spot. Installing and removing work from two separate lists, which have to name the same types.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/GameControlActionRows.h"

#include <string>
#include <string_view>
#include <utility>

#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/gameControlActions/DavaveOverlaysToggleAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/DeregisterOverlayAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/HelpButtonHighlightEventAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/HideCharacterBuildingsAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/HogHudClickAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/InitQuestAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/PauseComboMeterAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/PauseDooberAnimation.h"
#include "vess/tutorial/tutorialActions/gameControlActions/PauseHogAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/RateThisAppAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ResetSceneAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeComboMeterAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeDooberAnimation.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeInkAnimationAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SetVisitedDavaveFlagAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/TimeOutAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleFakeIslandLoadAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleMasteryStarRewardPaused.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleTutorialModeOnWorldHudAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleUIVisibilityAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleUpgradedIslandAction.h"
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleZoomOutAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

namespace {

using T = datatypes::TutorialActionTypeEnum;

// Fits an action that ends its own step, as DavaveOverlaysToggleAction does at the close of its
// startStep. The returned pointer is dropped, so this factory does not keep the action alive. The
// index is unused and is there only to match the signature the table expects.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

// The runner ends these steps itself right after making the action, which never ends its step and
// keeps nothing to take down.
template <class Action> void makesAndCompletes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    // The action is reset before the step is completed, so it is already taken down when the
    // runner moves on. Using this factory for an action that also calls endStep would complete the
    // step twice.
    TutorialBaseAction::create<Action>(step)->resetAction();
    utils::TutorialStepTable::completeAtOnce();
}

// The types that uninstallStepRows removes, in the same order as the rows below to make the two
// lists easy to compare. A type added only to the rows would stay in the table after uninstalling,
// with its factory still callable.
const std::string_view TYPES[] = {
    T::TIME_OUT,
    T::PAUSE_HOG_PLAY,
    T::PAUSE_COMBO_METER_ACTION,
    T::RESUME_COMBO_METER_ACTION,
    T::HOG_HUD_CLICK,
    T::TOGGLE_ZOOM_OUT,
    T::RESET_SCENE_TO_ORIGINAL,
    T::RESUME_INK_ANIMATION,
    T::TOGGLE_MASTERY_STAR_REWARD_PAUSED,
    T::PAUSE_DOOBER,
    T::RESUME_DOOBER,
    T::INIT_QUESTS,
    T::HELP_BUTTON_HIGHLIGHT_EVENT,
    T::TOGGLE_UI_VISIBILITY,
    T::TOGGLE_TUTORIAL_MODE_ON_WORLDHUD,
    T::DAVAVE_OVERLAYS,
    T::DEREGISTER_OVERLAY,
    T::SET_VISITED_DAVAVE_FLAG,
    T::LOAD_FAKE_ISLAND,
    T::TOGGLE_UPGRADED_ISLAND,
    T::TOGGLE_CHARACTER_BLD_VISIBILITY,
    T::RATE_THIS_APP,
};

} // namespace

void GameControlActionRows::installStepRows(utils::TutorialStepTable& table) {
    // The table is keyed by std::string, so the view is copied into an owned string here; the
    // factory is taken by value and moved on.
    auto row = [&table](std::string_view type, utils::TutorialStepTable::Factory factory) {
        table.add(std::string(type), std::move(factory));
    };
    row(T::TIME_OUT, makes<TimeOutAction>);
    row(T::PAUSE_HOG_PLAY, makes<PauseHogAction>);
    // The pause and resume of the combo meter are the two rows that need makesAndCompletes. With
    // plain makes nothing would end these steps, since their actions never do so themselves, and
    // the tutorial would stay on them.
    row(T::PAUSE_COMBO_METER_ACTION, makesAndCompletes<PauseComboMeterAction>);
    row(T::RESUME_COMBO_METER_ACTION, makesAndCompletes<ResumeComboMeterAction>);
    row(T::HOG_HUD_CLICK, makes<HogHudClickAction>);
    row(T::TOGGLE_ZOOM_OUT, makes<ToggleZoomOutAction>);
    row(T::RESET_SCENE_TO_ORIGINAL, makes<ResetSceneAction>);
    row(T::RESUME_INK_ANIMATION, makes<ResumeInkAnimationAction>);
    row(T::TOGGLE_MASTERY_STAR_REWARD_PAUSED, makes<ToggleMasteryStarRewardPaused>);
    row(T::PAUSE_DOOBER, makes<PauseDooberAnimation>);
    row(T::RESUME_DOOBER, makes<ResumeDooberAnimation>);
    row(T::INIT_QUESTS, makes<InitQuestAction>);
    row(T::HELP_BUTTON_HIGHLIGHT_EVENT, makes<HelpButtonHighlightEventAction>);
    row(T::TOGGLE_UI_VISIBILITY, makes<ToggleUIVisibilityAction>);
    row(T::TOGGLE_TUTORIAL_MODE_ON_WORLDHUD, makes<ToggleTutorialModeOnWorldHudAction>);
    row(T::DAVAVE_OVERLAYS, makes<DavaveOverlaysToggleAction>);
    row(T::DEREGISTER_OVERLAY, makes<DeregisterOverlayAction>);
    row(T::SET_VISITED_DAVAVE_FLAG, makes<SetVisitedDavaveFlagAction>);
    row(T::LOAD_FAKE_ISLAND, makes<ToggleFakeIslandLoadAction>);
    row(T::TOGGLE_UPGRADED_ISLAND, makes<ToggleUpgradedIslandAction>);
    row(T::TOGGLE_CHARACTER_BLD_VISIBILITY, makes<HideCharacterBuildingsAction>);
    row(T::RATE_THIS_APP, makes<RateThisAppAction>);
}

// Removal goes by type name alone, whichever factory is stored under it, so it must be given the
// same table that was passed to installStepRows.
void GameControlActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    for (const auto type : TYPES) {
        table.remove(std::string(type));
    }
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
