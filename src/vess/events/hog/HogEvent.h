#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/gpu/events/Event.h"

namespace vess::events::hog {

// The event of a hidden-object scene: a type and one value. It never bubbles: every part of a
// scene hears it on the scene bus, not through the display tree.
class HogEvent : public platform::EventBase<HogEvent, platform::gpu::Event> {
public:
    static constexpr const char* OBJECT_SELECT_EVENT = "object_selected_event";
    static constexpr const char* SCORE_UPDATED_EVENT = "score_updated_event";
    static constexpr const char* SLOT_VANISH = "object_slot_vanished";
    static constexpr const char* MODULE_ENDED = "module_ended";
    static constexpr const char* TRIGGER_COMPLETE = "trigger_complete";
    static constexpr const char* SWITCH_REGION = "switch_region";
    static constexpr const char* SWIPE_ACTION_END_EVENT = "swipe_action_end_event";
    static constexpr const char* RELEASE_ZOOM_EVENT = "release_zoom_event";
    static constexpr const char* HOG_STARTED = "hog_started";
    // Travels on the GPU layer's global bus, not on the scene bus.
    static constexpr const char* ABORT_SCENE = "abort_scene";

    // An empty `data` is the null value.
    explicit HogEvent(std::string type, std::any data = {})
        : EventBase(std::move(type), false, std::move(data)) {}

    [[nodiscard]] const std::any& params() const noexcept { return data(); }
};

} // namespace vess::events::hog
