#include "vess/crafts/managers/CraftSlotsSeam.h"

#include <utility>

#include "vess/crafts/managers/CraftSlotManager.h"

namespace vess::crafts::managers {

namespace {

CraftSlotManager& slots() {
    return CraftSlotManager::instance();
}

// A negative game index names no slot; the manager's unsigned look-ups would read it as a huge one.
std::uint32_t gameIndex(int gameSlot) {
    return gameSlot < 0 ? static_cast<std::uint32_t>(CraftSlotManager::SLOT_COUNT)
                        : static_cast<std::uint32_t>(gameSlot);
}

CraftSlotManager::ReplyCallback dropReply(std::function<void()> callback) {
    if (!callback) {
        return {};
    }
    return [callback = std::move(callback)](const CraftSlotManager::Reply&) { callback(); };
}

} // namespace

std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
CraftSlotsSeam::checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const {
    vess::util::common::ItemAmount::List requirements;
    for (const auto& key : requirementKeys) {
        requirements.push_back(std::make_shared<vess::util::common::ItemAmount>(key, 1, 1, 1));
    }
    return slots().checkRequirementsCraftingState(requirements);
}

void CraftSlotsSeam::onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) {
    slots().onIntermediateCraftsComplete(completedCraftSlotVOList);
}

int CraftSlotsSeam::getGlobalCraftStatus() const {
    return static_cast<int>(slots().getGlobalCraftStatus());
}

bool CraftSlotsSeam::checkIfAnyComplete() const {
    return slots().checkIfAnyComplete();
}

std::vector<std::shared_ptr<backend::VO::CraftingSlotVO>> CraftSlotsSeam::getAvailableCraftSlotList() const {
    // In the slot order, which is the order the unlock popups and the HUD show them in.
    std::vector<std::shared_ptr<backend::VO::CraftingSlotVO>> list;
    const auto& order = slots().slotOrder();
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (auto record = slots().getCraftingSlotVOByInGameSlotId(static_cast<int>(index))) {
            list.push_back(std::move(record));
        }
    }
    return list;
}

int CraftSlotsSeam::getInGameSlotInitedForSlotId(std::int32_t slotId) const {
    return slots().getInGameSlotInitedForSlotId(slotId);
}

int CraftSlotsSeam::getTimeRemainingByGameSlotID(int gameSlot) const {
    return slots().getTimeRemainingByGameSlotID(gameIndex(gameSlot));
}

int CraftSlotsSeam::getSpeedupCostByGameSlot(int gameSlot) const {
    return slots().getSpeedupCostByGameSlot(gameIndex(gameSlot));
}

int CraftSlotsSeam::getSpeedupCost(int secondsLeft) const {
    return CraftSlotManager::getSpeedupCost(secondsLeft);
}

bool CraftSlotsSeam::isFreeSpeedUp() const {
    return slots().isFreeSpeedUp();
}

void CraftSlotsSeam::speedUpAndCollectCrafting(int gameSlot, int cost, std::function<void()> onSuccess,
                                               std::function<void()> onFailure) {
    slots().speedUpAndCollectCrafting(gameSlot, cost, dropReply(std::move(onSuccess)),
                                      dropReply(std::move(onFailure)));
}

void CraftSlotsSeam::collectCraftingReward(int gameSlot, std::function<void()> onSuccess,
                                           std::function<void()> onFailure) {
    slots().collectCraftingReward(gameSlot, dropReply(std::move(onSuccess)), dropReply(std::move(onFailure)));
}

} // namespace vess::crafts::managers
