#include "vess/tutorial/TutorialManager.h"

#include <string>

#include "vess/events/TutorialEvent.h"

namespace vess::tutorial {

void TutorialManager::reset() {
    events::TutorialEvent resetEvent{std::string(events::TutorialEvent::TUTORIALS_RESET_EVENT)};
    dispatchEvent(resetEvent);
}

} // namespace vess::tutorial
