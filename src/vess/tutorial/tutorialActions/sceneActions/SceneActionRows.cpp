#include "vess/tutorial/tutorialActions/sceneActions/SceneActionRows.h"

#include <cstdint>
#include <string>

#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/sceneActions/PlaySceneAction.h"
#include "vess/tutorial/tutorialActions/sceneActions/SceneExitAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::sceneActions {

namespace {

using T = datatypes::TutorialActionTypeEnum;

template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

} // namespace

void SceneActionRows::installStepRows(utils::TutorialStepTable& table) {
    table.add(std::string(T::PLAY_SCENE), makes<PlaySceneAction>);
    table.add(std::string(T::POST_SCENE_EXIT), makes<SceneExitAction>);
}

void SceneActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    table.remove(std::string(T::PLAY_SCENE));
    table.remove(std::string(T::POST_SCENE_EXIT));
}

} // namespace vess::tutorial::tutorialActions::sceneActions
