/*
 * Fills the step table with four rows, each pairing a step type with a function that creates the
 * matching action, and takes the same four out again. Creating an action also starts it, so a row
 * has nothing further to do.
 */
#include "vess/tutorial/tutorialActions/sceneActions/SceneActionRows.h"

#include <cstdint>
#include <string>

#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/sceneActions/PlaySceneAction.h"
#include "vess/tutorial/tutorialActions/sceneActions/SceneExitAction.h"
#include "vess/tutorial/tutorialActions/waitActions/ExitTutoriaSceneAction.h"
#include "vess/tutorial/tutorialActions/waitActions/FindObjectAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::sceneActions {

namespace {

using T = datatypes::TutorialActionTypeEnum;

// Each instantiation gives the table a plain function for one action class. The returned pointer
// is dropped, so this row does not keep the action alive, and the index is ignored because the
// action is built from the step alone.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

} // namespace

void SceneActionRows::installStepRows(utils::TutorialStepTable& table) {
    table.add(std::string(T::PLAY_SCENE), makes<PlaySceneAction>);
    table.add(std::string(T::POST_SCENE_EXIT), makes<SceneExitAction>);
    // The scene's own waits: its finds and its exit.
    table.add(std::string(T::FIND_OBJECT), makes<waitActions::FindObjectAction>);
    table.add(std::string(T::EXIT_TUTORIAL_SCENE), makes<waitActions::ExitTutoriaSceneAction>);
}

// Has to name the same types as `installStepRows`; a row added there but not here would stay in
// the table.
void SceneActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    table.remove(std::string(T::PLAY_SCENE));
    table.remove(std::string(T::POST_SCENE_EXIT));
    table.remove(std::string(T::FIND_OBJECT));
    table.remove(std::string(T::EXIT_TUTORIAL_SCENE));
}

} // namespace vess::tutorial::tutorialActions::sceneActions
