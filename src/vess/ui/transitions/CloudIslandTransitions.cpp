/*
 * Forwards each call to the transition manager singleton and holds no state, so all instances act
 * on and report the same transition.
 */
#include "vess/ui/transitions/CloudIslandTransitions.h"

#include <utility>

#include "vess/ui/transitions/CloudsTransition.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::ui::transitions {

void CloudIslandTransitions::startCloudTransition(
    Callback onTransOutComplete, std::string fromLocation, std::string toLocation, Callback onIdle,
    bool transIn, std::shared_ptr<managers::islands::IMapScreen> currentScreen) {
    // Each start gets a new clouds transition, because one disposes itself after its outro and
    // ignores later starts. Creation returns an object even when no cloud renderer is available,
    // so the manager is not handed a null transition.
    TransitionManager::instance().startTransition(CloudsTransition::create(), std::move(onTransOutComplete),
                                                  std::move(fromLocation), std::move(toLocation),
                                                  std::move(onIdle), transIn, std::move(currentScreen));
}

void CloudIslandTransitions::transitionComplete() {
    TransitionManager::instance().transitionComplete();
}

void CloudIslandTransitions::clear() {
    TransitionManager::instance().clear();
}

bool CloudIslandTransitions::isTransitionActive() const {
    return TransitionManager::instance().isTransitionActive();
}

} // namespace vess::ui::transitions
