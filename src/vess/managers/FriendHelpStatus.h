#pragma once

#include <cstdint>
#include <memory>

#include "backend/VO/CraftingSlotVO.h"

namespace vess::managers {

// One friend's help status. The records are shared: the screens that give help switch the two
// flags in place (off on success, back on after a failure), so every holder sees the same answer.
struct FriendHelpStatus {
    std::int32_t userID = 0;
    bool canAssistCraft = false;
    bool canAssistMeter = false;
    // The friend's slot with the longest craft under way; null without one.
    std::shared_ptr<backend::VO::CraftingSlotVO> longestActiveCraft;
};

} // namespace vess::managers
