/*
 * Waits for the "exit_hog" event on the global bus and passes that event on to endStep. The start
 * stores the listener's handle and the reset uses it to unsubscribe.
 */
#include "vess/tutorial/tutorialActions/waitActions/ExitTutoriaSceneAction.h"

#include <memory>

#include "r51core/managers/GlobalEventManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

namespace {
constexpr const char* EXIT_HOG = "exit_hog";
}

void ExitTutoriaSceneAction::startStep() {
    // The handle does not hold the action: the reset registration does, until the end.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    exit_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        EXIT_HOG, [weak](platform::Event& e) {
            // The lock fails once the action is gone, and a late event is then ignored.
            if (auto self = weak.lock()) {
                static_cast<ExitTutoriaSceneAction&>(*self).endStep(&e);
            }
        });
}

void ExitTutoriaSceneAction::onReset(platform::Event* event) {
    r51core::managers::GlobalEventManager::instance().removeEventListener(exit_);
    exit_ = platform::ListenerHandle();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
