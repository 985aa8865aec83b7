#pragma once

#include <memory>
#include <vector>

#include "platform/amf/Value.h"

namespace backend::VO {
class IntermediateCraftVO;
}

namespace backend::seams {

// The crafting slots, as a building upgrade that is paid with gold finishes them.
class ICraftSlots {
public:
    virtual ~ICraftSlots() = default;
    // One entry per requirement being crafted in a slot: the slot id and its speed-up cost.
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>& requirementKeys) const = 0;
    // Finishes the slots of a reply's `completedCraftSlotVOList`.
    virtual void onIntermediateCraftsComplete(const platform::amf::Value& completedCraftSlotVOList) = 0;
    // 2 when any of the player's slots is complete, else 1 when any is crafting, else 0. No slot
    // crafts until the slots are built, which is why this has its body here.
    [[nodiscard]] virtual int getGlobalCraftStatus() const { return 0; }
    // Some slot holds a finished craft waiting to be collected. Until crafting is built no slot
    // exists, so none is complete.
    [[nodiscard]] virtual bool checkIfAnyComplete() const { return false; }
};

} // namespace backend::seams
