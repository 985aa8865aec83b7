/*
 * Defines the GPU layer's event, which adds a payload of any type to the base event, and the type
 * names that dispatchers and listeners share. Listeners are matched by these strings, so changing
 * a value breaks code that spells it out.
 */
#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace platform::gpu {

// An event of the GPU layer: the runtime's event plus an optional data payload, as the GPU
// framework's events carry.
class Event : public platform::EventBase<Event> {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";
    static constexpr const char* TEXTURES_RESTORED = "texturesRestored";

    // The last base argument is fixed at false; callers choose the type, bubbling and payload.
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : EventBase(std::move(type), bubbles, false), data_(std::move(data)) {}

    // Empty when no payload was given. std::any_cast needs the exact stored type: an int payload
    // cannot be read as a double.
    [[nodiscard]] const std::any& data() const noexcept { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

private:
    std::any data_;
};

} // namespace platform::gpu
