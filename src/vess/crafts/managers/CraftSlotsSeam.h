#pragma once

#include <memory>

#include "vess/managers/structures/ICraftSlots.h"

namespace vess::crafts::managers {

// The slot manager as the building manager below it reaches it for a building upgrade paid with
// gold: every call goes to `CraftSlotManager`.
class CraftSlotsSeam final : public vess::managers::structures::ICraftSlots {
public:
    [[nodiscard]] static std::shared_ptr<CraftSlotsSeam> make() { return std::make_shared<CraftSlotsSeam>(); }

    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const override;
    void onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) override;
};

} // namespace vess::crafts::managers
