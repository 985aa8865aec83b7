/*
 * Subscribes to two events on the tutorial manager, chooses a scene record and hands it to the
 * scene manager; either event then ends the step. If no record is found, the step restores the
 * normal scene manager and ends itself without waiting. The listeners added at the start are taken
 * off in the reset handler.
 */
#include "vess/tutorial/tutorialActions/sceneActions/PlaySceneAction.h"

#include <memory>
#include <string>

#include "backend/VO/SceneVO.h"
#include "r51core/Game.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/misc/TutorialHogManager.h"

namespace vess::tutorial::tutorialActions::sceneActions {

namespace {

// Built once and shared, so adding and removing the listener use the same text.
const std::string& readyType() {
    static const std::string type(TutorialManager::SCENE_READY);
    return type;
}

const std::string& failedType() {
    static const std::string type(misc::TutorialHogManager::SCENE_FAILED);
    return type;
}

// A value that is not a string comes back as empty text, which `startStep` treats as no launch
// choice.
std::string launchScene() {
    const auto& value = r51core::Game::getFlashVars().get("tutorialScene");
    return value.isString() ? value.asString() : std::string();
}

} // namespace

void PlaySceneAction::startStep() {
    auto self = std::static_pointer_cast<PlaySceneAction>(shared_from_this());
    auto& bus = TutorialManager::instance();
    // Both listeners go on before `startScene`, so an event sent while that call is still running
    // is not missed. Failure shares the handler with readiness; otherwise a failed scene would
    // leave this step waiting for an event that never comes.
    bus.addEventListener(readyType(), self, &PlaySceneAction::onSceneReady);
    bus.addEventListener(failedType(), self, &PlaySceneAction::onSceneReady);
    const auto& scenes = ::vess::managers::hog::HogStaticDataManager::instance();
    const std::string launched = launchScene();
    auto record = launched.empty() ? nullptr : scenes.getSceneVO(launched);
    if (!record) {
        // Reached for an unknown launch key as well as for an empty one: if the parameter names
        // "abc" and no such scene exists, the first lookup gives null and the rule's key is tried.
        record = scenes.getSceneVO(::vess::managers::RuleManager::instance().getTutorialSceneKey());
    }
    if (!record) {
        // Nothing could ever send "scene_ready": the tutorial goes on without its scene.
        r51core::debug::Logger::warn(r51core::debug::LogReporter::ofClass<PlaySceneAction>(), "startStep",
                                     "neither the launch parameter nor the rule names a known scene (\"" +
                                         launched + "\", \"" +
                                         ::vess::managers::RuleManager::instance().getTutorialSceneKey() +
                                         "\"); the tutorial goes on without it");
        // Cleanup comes before `endStep`, because ending this step can start the next one, which
        // should find the loader gone and the normal manager back.
        r51core::popups::PopupManager::instance().killActiveOfType<HOG::ui::popups::HOGLoaderPopup>();
        misc::TutorialHogManager::handBackToNormalManager();
        endStep();
        return;
    }
    HOG::managers::HogManager::instance().startScene({record});
}

void PlaySceneAction::onSceneReady(platform::Event& event) {
    endStep(&event);
}

void PlaySceneAction::onReset(platform::Event* event) {
    auto self = std::static_pointer_cast<PlaySceneAction>(shared_from_this());
    auto& bus = TutorialManager::instance();
    // Type, owner and member function match the registrations in `startStep`; a change to one pair
    // needs the same change in the other.
    bus.removeEventListener(readyType(), self, &PlaySceneAction::onSceneReady);
    bus.removeEventListener(failedType(), self, &PlaySceneAction::onSceneReady);
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::sceneActions
