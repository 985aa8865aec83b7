/*
 * Gives the base transition, which has no animation: showing and hiding each send one event over
 * the global bus. transOut() therefore ends the transition before it returns, and PopupManager,
 * which listens for that event, unstages the popup within the call.
 */
#include "r51core/popups/Transition.h"

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupTransitionEvent.h"

namespace r51core::popups {

void Transition::transIn(const std::shared_ptr<Popup>& popup) {
    dispatchAddedEvent(popup);
}

void Transition::transOut(const std::shared_ptr<Popup>& popup) {
    dispatchRemovalEvent(popup);
}

void Transition::dispatchAddedEvent(const std::shared_ptr<Popup>& popup) {
    PopupTransitionEvent event(PopupTransitionEvent::TRANSITION_STARTED);
    event.popup = popup;
    managers::GlobalEventManager::instance().dispatchEvent(event);
}

void Transition::dispatchRemovalEvent(const std::shared_ptr<Popup>& popup) {
    PopupTransitionEvent event(PopupTransitionEvent::TRANSITION_ENDED);
    event.popup = popup;
    managers::GlobalEventManager::instance().dispatchEvent(event);
}

} // namespace r51core::popups
