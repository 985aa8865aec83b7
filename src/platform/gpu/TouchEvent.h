#pragma once

#include <optional>
#include <vector>

#include "platform/gpu/Touch.h"
#include "platform/gpu/events/Event.h"

namespace platform::gpu {

// "touch": every touch that changed this frame at one target, bubbling up the tree.
class TouchEvent : public platform::EventBase<TouchEvent, gpu::Event> {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches, bool shiftKey = false, bool ctrlKey = false)
        : EventBase(TOUCH, true), touches_(std::move(touches)), shiftKey_(shiftKey), ctrlKey_(ctrlKey) {}

    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    // Touches on `target` or below it, in a phase (any when empty).
    [[nodiscard]] std::vector<Touch> getTouches(const DisplayObject* target,
                                                std::optional<TouchPhase> phase = std::nullopt) const;
    [[nodiscard]] std::optional<Touch>
    getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
    [[nodiscard]] bool interactsWith(const DisplayObject* target) const;
    [[nodiscard]] bool shiftKey() const { return shiftKey_; }
    [[nodiscard]] bool ctrlKey() const { return ctrlKey_; }

private:
    std::vector<Touch> touches_;
    bool shiftKey_;
    bool ctrlKey_;
};

} // namespace platform::gpu
