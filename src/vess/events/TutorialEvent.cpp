/*
 * Builds the step-end event: the number travels in the payload, and `tutorialKey` stays unset.
 */
#include "vess/events/TutorialEvent.h"

namespace vess::events {

TutorialEvent TutorialEvent::stepCompleted(std::int32_t stepNum) {
    auto payload = platform::amf::Value::object();
    payload.set(std::string(STEP_NUM), stepNum);
    return TutorialEvent(std::string(STEP_COMPLETED), std::nullopt, std::move(payload));
}

} // namespace vess::events
