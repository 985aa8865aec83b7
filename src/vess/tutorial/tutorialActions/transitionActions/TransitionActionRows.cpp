/*
 * Connects three step types to the actions that carry them out. Two types lead straight to one
 * action class each, while the transition type makes a second choice from the step's entity text.
 * Installing and uninstalling cover the same three types, so the table is left without these rows
 * afterwards.
 */
#include "vess/tutorial/tutorialActions/transitionActions/TransitionActionRows.h"

#include <string>

#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/transitionActions/FirstTabSelectAction.h"
#include "vess/tutorial/tutorialActions/transitionActions/FriendDavaveTransitionAction.h"
#include "vess/tutorial/tutorialActions/transitionActions/ShowSocialMenuPopupAction.h"
#include "vess/tutorial/tutorialActions/transitionActions/TutorialFriendStructureTransition.h"
#include "vess/tutorial/tutorialActions/transitionActions/TutorialIslandTransition.h"
#include "vess/tutorial/tutorialActions/transitionActions/TutorialStructureTransition.h"
#include "vess/tutorial/tutorialActions/transitionActions/TutorialSwitchToWorld.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::transitionActions {

namespace {

using T = datatypes::TutorialActionTypeEnum;

// Chooses the action class from the step's `Entity_type`. The comparisons are exact, so text that
// differs from a constant only in case falls through to the last branch. A new destination needs
// its own branch here, not another table row.
void transition(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    const std::string entity = step.data("Entity_type");
    if (entity == TutorialManager::ISLAND) {
        (void)TutorialBaseAction::create<TutorialIslandTransition>(step);
    } else if (entity == TutorialManager::STRUCTURE) {
        (void)TutorialBaseAction::create<TutorialStructureTransition>(step);
    } else if (entity == TutorialManager::WORLD) {
        (void)TutorialBaseAction::create<TutorialSwitchToWorld>(step);
    } else if (entity == TutorialManager::FRIEND_DAVAVE) {
        (void)TutorialBaseAction::create<FriendDavaveTransitionAction>(step);
    } else if (entity == TutorialManager::FRIEND_STRUCTURE) {
        (void)TutorialBaseAction::create<TutorialFriendStructureTransition>(step);
    } else {
        // No action exists in this branch to end the step later, so the step is passed to the
        // table together with a reason. An entity of "moon" gives: no transition to "moon".
        utils::TutorialStepTable::completeUnhandled(step, "no transition to \"" + entity + "\"");
    }
}

// Adapts an action class to the function shape the table stores, for types that need no further
// choice. Creation starts the action, and the returned pointer is not kept.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

} // namespace

void TransitionActionRows::installStepRows(utils::TutorialStepTable& table) {
    // Passed directly rather than through `makes`, because the action class is not known until the
    // step's entity has been read.
    table.add(std::string(T::TRANSITION), transition);
    table.add(std::string(T::SHOW_SOCIAL_MENU_POPUP), makes<ShowSocialMenuPopupAction>);
    table.add(std::string(T::FIRST_TAB_SELECT), makes<FirstTabSelectAction>);
}

void TransitionActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    // The braced list deduces one element type, so a constant added here must have the same type
    // as the others. Every type installed above has to appear in it.
    for (const auto type : {T::TRANSITION, T::SHOW_SOCIAL_MENU_POPUP, T::FIRST_TAB_SELECT}) {
        table.remove(std::string(type));
    }
}

} // namespace vess::tutorial::tutorialActions::transitionActions
