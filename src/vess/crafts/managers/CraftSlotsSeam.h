#pragma once

#include <memory>

#include "backend/seams/ICraftSlots.h"

namespace vess::crafts::managers {

// The slot manager as the folders below it reach it (a building upgrade paid with gold, the unlock
// popups, the HUD's craft button, the workshop building): every call goes to `CraftSlotManager`.
class CraftSlotsSeam final : public backend::seams::ICraftSlots {
public:
    [[nodiscard]] static std::shared_ptr<CraftSlotsSeam> make() { return std::make_shared<CraftSlotsSeam>(); }

    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const override;
    void onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) override;
    [[nodiscard]] int getGlobalCraftStatus() const override;
    [[nodiscard]] bool checkIfAnyComplete() const override;
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::CraftingSlotVO>>
    getAvailableCraftSlotList() const override;
    [[nodiscard]] int getInGameSlotInitedForSlotId(std::int32_t slotId) const override;
    [[nodiscard]] int getTimeRemainingByGameSlotID(int gameSlot) const override;
    [[nodiscard]] int getSpeedupCostByGameSlot(int gameSlot) const override;
    [[nodiscard]] int getSpeedupCost(int secondsLeft) const override;
    [[nodiscard]] bool isFreeSpeedUp() const override;
    void speedUpAndCollectCrafting(int gameSlot, int cost, std::function<void()> onSuccess,
                                   std::function<void()> onFailure) override;
    void collectCraftingReward(int gameSlot, std::function<void()> onSuccess,
                               std::function<void()> onFailure) override;
};

} // namespace vess::crafts::managers
