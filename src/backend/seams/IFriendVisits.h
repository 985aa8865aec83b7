#pragma once

#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class CraftingSlotVO;
}

namespace backend::seams {

// The friend island visit's mode, which the island switches read and end.
class IFriendVisits {
public:
    virtual ~IFriendVisits() = default;
    [[nodiscard]] virtual bool visitMode() const = 0;
    virtual void endVisitMode() = 0;
    // The key of the friend's island shown now; none outside a visit.
    [[nodiscard]] virtual std::optional<std::string> getActiveIsland() const = 0;
    // The friend's details that the buildings of a friend's island act on, set for each visit.
    // There is no visit until the friend-island manager is built, which is why these have their
    // bodies here.
    //
    // The user id of the friend visited; "" for none.
    [[nodiscard]] virtual std::string currentFriendUserId() const { return {}; }
    [[nodiscard]] virtual bool canAssistCraft() const { return false; }
    virtual void setCanAssistCraft(bool value) { static_cast<void>(value); }
    [[nodiscard]] virtual bool canAssistMeter() const { return false; }
    virtual void setCanAssistMeter(bool value) { static_cast<void>(value); }
    // The friend's longest running crafting slot; null for none.
    [[nodiscard]] virtual std::shared_ptr<VO::CraftingSlotVO> activeLongestCraft() const { return nullptr; }
    virtual void setActiveLongestCraft(std::shared_ptr<VO::CraftingSlotVO> slot) { static_cast<void>(slot); }
};

} // namespace backend::seams
