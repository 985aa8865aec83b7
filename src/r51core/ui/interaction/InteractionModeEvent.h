/*
 * Carries a mode change to listeners: the mode left, the mode entered and the data given with the
 * new one. InteractionManager builds it with the default flags, so it neither bubbles nor can be
 * cancelled.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace r51core::ui {

class InteractionModeEvent : public platform::EventBase<InteractionModeEvent> {
public:
    static constexpr const char* MODE_CHANGED = "mode_changed";

    InteractionModeEvent(std::string type, std::string previousMode, std::string currentMode,
                         std::any interactionData = {}, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), previousMode(std::move(previousMode)),
          currentMode(std::move(currentMode)), interactionData(std::move(interactionData)) {}

    std::string previousMode;
    std::string currentMode;
    std::any interactionData;
};

} // namespace r51core::ui
