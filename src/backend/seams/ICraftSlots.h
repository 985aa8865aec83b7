#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/amf/Value.h"

namespace backend::VO {
class CraftingSlotVO;
class IntermediateCraftVO;
} // namespace backend::VO

namespace backend::seams {

// The crafting slots, as what sits below the slot manager reaches them: a building upgrade paid
// with gold finishes them, the unlock popups follow the slot that crafts their item, the HUD and
// the workshop building show their state.
class ICraftSlots {
public:
    virtual ~ICraftSlots() = default;
    // One entry per requirement being crafted in a slot: the slot id and its speed-up cost.
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const = 0;
    // Finishes the slots of a reply's `completedCraftSlotVOList`.
    virtual void onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) = 0;
    // 2 when any of the player's slots is complete, else 1 when any is crafting, else 0.
    [[nodiscard]] virtual int getGlobalCraftStatus() const = 0;
    // Some slot holds a finished craft waiting to be collected.
    [[nodiscard]] virtual bool checkIfAnyComplete() const = 0;
    // The player's crafting slots in the client's order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::CraftingSlotVO>>
    getAvailableCraftSlotList() const = 0;
    // The slot's position in the client's list of slot ids (its game slot index); -1 for none.
    [[nodiscard]] virtual int getInGameSlotInitedForSlotId(std::int32_t slotId) const = 0;
    // Seconds left on the slot at that game index; 0 unless it is crafting.
    [[nodiscard]] virtual int getTimeRemainingByGameSlotID(int gameSlot) const = 0;
    // The gems that finish the slot at that game index now.
    [[nodiscard]] virtual int getSpeedupCostByGameSlot(int gameSlot) const = 0;
    // The workshop's gem price for that many seconds of crafting.
    [[nodiscard]] virtual int getSpeedupCost(int secondsLeft) const = 0;
    // A speed-up costs nothing now (the workshop's free speed-up).
    [[nodiscard]] virtual bool isFreeSpeedUp() const = 0;
    // "crafting.speedupAndCollect" for the slot at that game index, paying `cost` gems; exactly one
    // of the two callbacks runs, once the reply is in.
    virtual void speedUpAndCollectCrafting(int gameSlot, int cost, std::function<void()> onSuccess,
                                           std::function<void()> onFailure) = 0;
    // "crafting.collectCraft" for the slot at that game index; as above.
    virtual void collectCraftingReward(int gameSlot, std::function<void()> onSuccess,
                                       std::function<void()> onFailure) = 0;
};

} // namespace backend::seams
