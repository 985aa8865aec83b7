#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events::hog {

// A scene unlock on the global bus, between the unlock flow and the scene tiles of the map screens.
class SceneUnlockEvent : public platform::EventBase<SceneUnlockEvent> {
public:
    static constexpr const char* SCENE_UNLOCKED = "SCENE_UNLOCKED";
    // Sent as a plain event of this type, without a name.
    static constexpr const char* SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE =
        "SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE";

    SceneUnlockEvent(std::string type, std::string sceneName)
        : EventBase(std::move(type), false, false), name(std::move(sceneName)) {}

    std::string name;
};

} // namespace vess::events::hog
