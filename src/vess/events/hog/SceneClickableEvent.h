#pragma once

#include <memory>
#include <string>

#include "backend/VO/SceneVO.h"
#include "platform/core/Event.h"

namespace vess::events::hog {

// Tells the global bus that a scene's tile can now be tapped.
class SceneClickableEvent : public platform::EventBase<SceneClickableEvent> {
public:
    static constexpr const char* MAKE_CLICKABLE = "MAKE_CLICKABLE";

    SceneClickableEvent(std::string type, std::shared_ptr<backend::VO::SceneVO> scene)
        : EventBase(std::move(type), false, false), sceneVO(std::move(scene)) {}

    std::shared_ptr<backend::VO::SceneVO> sceneVO;
};

} // namespace vess::events::hog
