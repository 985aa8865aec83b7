/*
 * Turns bare requirement keys into the item amounts the slot manager checks, and passes finished
 * craft records on undecoded.
 */
#include "vess/crafts/managers/CraftSlotsSeam.h"

#include "vess/crafts/managers/CraftSlotManager.h"

namespace vess::crafts::managers {

std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
CraftSlotsSeam::checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const {
    vess::util::common::ItemAmount::List requirements;
    // Callers give no amounts, so every entry gets the same 1, 1, 1; a key given twice yields two
    // entries.
    for (const auto& key : requirementKeys) {
        requirements.push_back(std::make_shared<vess::util::common::ItemAmount>(key, 1, 1, 1));
    }
    return CraftSlotManager::instance().checkRequirementsCraftingState(requirements);
}

void CraftSlotsSeam::onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) {
    CraftSlotManager::instance().onIntermediateCraftsComplete(completedCraftSlotVOList);
}

} // namespace vess::crafts::managers
