// stub: the slot table's bodies land with the recipe service; the header is the agreed interface.
#include "vess/crafts/managers/CraftSlotManager.h"

#include "platform/core/Timer.h"
#include "vess/crafts/util/CraftSlotTimer.h"

namespace vess::crafts::managers {

CraftSlotManager::CraftSlotManager() = default;
CraftSlotManager::~CraftSlotManager() = default;

void CraftSlotManager::initialize() {}
void CraftSlotManager::reset() {}
CraftSlotManager::SlotList CraftSlotManager::getAvailableCraftSlotList() const {
    return {};
}
CraftSlotManager::SlotRecord CraftSlotManager::getSlotById(std::int32_t) const {
    return nullptr;
}
int CraftSlotManager::getInGameSlotInitedForSlotId(std::int32_t) const {
    return -1;
}
std::int32_t CraftSlotManager::getSlotIdByIndex(int) const {
    return -1;
}
CraftSlotManager::SlotRecord CraftSlotManager::getCraftingSlotVOByInGameSlotId(int) const {
    return nullptr;
}
std::uint32_t CraftSlotManager::getSlotsUsedCount() const {
    return 0;
}
void CraftSlotManager::setCraftSlotVOByKey(const SlotRecord&, bool) {}
int CraftSlotManager::updateSlotStatus(const SlotRecord&) {
    return -1;
}
void CraftSlotManager::initializeActiveCraftSlotTimers() {}
void CraftSlotManager::clearTimerBySlot(std::int32_t) {}
void CraftSlotManager::dispatchScoreUpdate() {}
std::string CraftSlotManager::getNotificationCode(std::int32_t slotId, std::uint32_t startTime) {
    return "crafting_" + std::to_string(slotId) + "_" + std::to_string(startTime);
}
std::string CraftSlotManager::getEntityStateEnumByCraftState(int craftState) {
    return craftState == 1 ? "work" : craftState == 2 ? "work_complete" : "idle_forever";
}
int CraftSlotManager::getTimeRemainingForSlot(const SlotRecord&) const {
    return 0;
}
int CraftSlotManager::getTimeRemainingByGameSlotID(std::uint32_t) const {
    return 0;
}
int CraftSlotManager::getTimeRemainingBySlotID(std::uint32_t) const {
    return 0;
}
int CraftSlotManager::getSpeedupCostByGameSlot(std::uint32_t) const {
    return 0;
}
int CraftSlotManager::getSpeedupCostByGameSlotID(std::uint32_t) const {
    return 0;
}
int CraftSlotManager::getSpeedupCost(double) {
    return 0;
}
bool CraftSlotManager::isFreeSpeedUp() const {
    return false;
}
std::uint32_t CraftSlotManager::getGlobalCraftStatus() const {
    return 0;
}
bool CraftSlotManager::checkIfAnyComplete() const {
    return false;
}
bool CraftSlotManager::checkIfAnySlotInStatus(int) const {
    return false;
}
CraftSlotManager::SlotRecord CraftSlotManager::getCraftSlotVOForRecipe(const Recipe&) const {
    return nullptr;
}
CraftSlotManager::SlotRecord CraftSlotManager::getCraftSlotVOForItemKey(const std::string&) const {
    return nullptr;
}
std::uint32_t CraftSlotManager::getCraftingStatusFor(const Recipe&) {
    return 0;
}
int CraftSlotManager::getGameSlotIdFromBase(const Recipe&) const {
    return -1;
}
CraftSlotManager::SlotList CraftSlotManager::getActiveSlotsForRecipe(const Recipe&, bool) const {
    return {};
}
CraftSlotManager::SlotList CraftSlotManager::getSortedCraftSlotsVOForRecipe(const Recipe&) const {
    return {};
}
CraftSlotManager::SlotList CraftSlotManager::getSortedCraftSlotsVOForItemKey(const std::string&) const {
    return {};
}
std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>
CraftSlotManager::getCraftRecipeCharacterVOByCharacter(const std::string&) const {
    return nullptr;
}
int CraftSlotManager::getCraftSlotIDByCharacter(const std::string&, const Recipe&) const {
    return -1;
}
void CraftSlotManager::startCrafting(const std::string&, const std::string&, ReplyCallback, ReplyCallback,
                                     Callback) {}
void CraftSlotManager::startCraftingWithGold(const std::string&, const std::string&, std::int32_t,
                                             ReplyCallback, ReplyCallback, Callback, Callback) {}
void CraftSlotManager::collectCraftingReward(int, ReplyCallback, ReplyCallback) {}
void CraftSlotManager::speedUpAndCollectCrafting(int, double, ReplyCallback, ReplyCallback) {}
void CraftSlotManager::purchaseSlot(ReplyCallback, ReplyCallback) {}
void CraftSlotManager::cancelCrafting(int, ReplyCallback, ReplyCallback) {}
bool CraftSlotManager::isCraftingAllowed(const std::string&, bool) {
    return false;
}
CraftSlotManager::IntermediateList
CraftSlotManager::checkRequirementsCraftingState(const vess::util::common::ItemAmount::List&) {
    return {};
}
void CraftSlotManager::onIntermediateCraftsComplete(const SlotList&) {}
void CraftSlotManager::onIntermediateCraftsComplete(const platform::amf::Value&) {}
void CraftSlotManager::promptStartCraftIfPossible() {}
bool CraftSlotManager::hasTimerForSlot(std::int32_t) const {
    return false;
}
bool CraftSlotManager::isPolling() const {
    return false;
}
CraftSlotManager::SlotList CraftSlotManager::toRecords(const platform::amf::Value&) {
    return {};
}

} // namespace vess::crafts::managers
