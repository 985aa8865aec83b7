#pragma once

#include <string>

#include "platform/gpu/events/Event.h"

namespace vess::events::hog {

// Sent by the end-of-scene banner on itself once it has been built.
class SceneAnimationEvent : public platform::EventBase<SceneAnimationEvent, platform::gpu::Event> {
public:
    static constexpr const char* SCENE_COMPLETE_ANIMATION_READY = "scene_complete_animation_ready";

    explicit SceneAnimationEvent(std::string type) : EventBase(std::move(type), false, std::any{}) {}
};

} // namespace vess::events::hog
