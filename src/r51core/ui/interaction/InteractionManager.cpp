/*
 * Holds one current mode with its data and turns each change into an event on the global bus.
 * Clearing is a change to the empty mode, while a reset empties the fields directly.
 */
#include "r51core/ui/interaction/InteractionManager.h"

#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/interaction/InteractionModeEvent.h"

namespace r51core::ui {

// The pointer form of any_cast gives null on a mismatch, and the type must match exactly: a float
// or a long ends as empty text.
std::string InteractionManager::textOf(const std::any& data) {
    if (const auto* s = std::any_cast<std::string>(&data)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&data)) {
        return *c;
    }
    if (const auto* i = std::any_cast<int>(&data)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::any_cast<double>(&data)) {
        return std::to_string(*d);
    }
    return "";
}

bool InteractionManager::setMode(const std::string& mode, std::any data) {
    if (mode == currentMode_) {
        return false;
    }
    R51::logger().log(R51LogLevel::LOG_LEVEL_DEBUG, "[object InteractionManager]",
                      "INTERACTION MODE: changing from [" + currentMode_ + "] to [" + mode + "] with data [" +
                          textOf(data) + "]");
    // Built before the fields change so that it carries the old mode; the fields are set before
    // dispatch so that listeners asking the manager get the new one.
    InteractionModeEvent event(InteractionModeEvent::MODE_CHANGED, currentMode_, mode, data);
    currentMode_ = mode;
    interactionData_ = std::move(data);
    return managers::GlobalEventManager::instance().dispatchEvent(event);
}

void InteractionManager::clearMode() {
    setMode("", {});
}

void InteractionManager::reset() {
    // Back to the rest state without announcing it: the bus is being reset too.
    currentMode_.clear();
    interactionData_.reset();
}

} // namespace r51core::ui
