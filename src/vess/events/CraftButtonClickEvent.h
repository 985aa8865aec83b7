#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::events {

// The server has accepted the start of a craft: posted on the global bus by the crafting-slot
// manager after the caller's own success callback, for the tutorial to follow.
class CraftButtonClickEvent : public platform::EventBase<CraftButtonClickEvent> {
public:
    static constexpr const char* CRAFT_BUTTON_CLICK = "craft_button_click";

    explicit CraftButtonClickEvent(std::string craftItem, std::string type = CRAFT_BUTTON_CLICK)
        : EventBase(std::move(type)), _craft_item(std::move(craftItem)) {}

    // The key of the recipe whose crafting has just started.
    std::string _craft_item;
};

} // namespace vess::events
