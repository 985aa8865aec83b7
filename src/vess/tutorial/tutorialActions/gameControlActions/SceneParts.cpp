/*
 * Looks up the input handler and the top HUD through the scene manager's current scene play. The
 * pointers are not owning, so callers fetch them for each use instead of storing them.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"

#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

HOG::UIEventHandlers::HogBaseUIEventHandler* SceneParts::inputHandler() {
    return HOG::managers::HogManager::instance().scenePlay().inputHandler();
}

HOG::ui::hud::BaseHOGSceneTopHudShared* SceneParts::topHud() {
    return HOG::managers::HogManager::instance().scenePlay().hudParts().topHogHud.get();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
