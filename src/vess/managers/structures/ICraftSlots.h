#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace backend::VO {
class IntermediateCraftVO;
} // namespace backend::VO

namespace vess::managers::structures {

// The crafting slots, as a building upgrade paid with gold needs them: the slot manager sits with the
// crafting above the managers, so the wiring hands it in.
class ICraftSlots {
public:
    virtual ~ICraftSlots() = default;
    // One entry per requirement being crafted in a slot: the slot id and its speed-up cost.
    [[nodiscard]] virtual std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const = 0;
    // Finishes the slots of a reply's `completedCraftSlotVOList`.
    virtual void onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) = 0;
};

} // namespace vess::managers::structures
