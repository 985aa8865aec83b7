#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace backend::VO {
class QuestTypeVO;
}

namespace vess::events {

// The quests' "SHOW_SCENE_UNLOCK_READY" on the global bus: a scene-unlock quest whose item has been
// crafted, and whether the crafting ink animation still shows.
class SceneUnlockReadyEvent : public platform::EventBase<SceneUnlockReadyEvent> {
public:
    static constexpr const char* SHOW_SCENE_UNLOCK_READY = "SHOW_SCENE_UNLOCK_READY";

    SceneUnlockReadyEvent(std::shared_ptr<backend::VO::QuestTypeVO> quest, std::string key, bool inking)
        : EventBase(SHOW_SCENE_UNLOCK_READY, false, false), questTypeVO(std::move(quest)),
          craftKey(std::move(key)), isShowingInkingAnimation(inking) {}

    std::shared_ptr<backend::VO::QuestTypeVO> questTypeVO;
    std::string craftKey;
    bool isShowingInkingAnimation;
};

} // namespace vess::events
