#include "vess/managers/hog/SceneEnergyCost.h"

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/IntConversion.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers::hog {

std::int32_t SceneEnergyCost::of(const backend::VO::SceneVO& scene) {
    double amount = 0;
    bool found = false;
    for (const auto& item : records::RecordItemLists::sceneRequirementList(scene)) {
        if (item && item->itemKey == "energy") {
            amount = item->amount;
            found = true;
            break;
        }
    }
    if (!found) {
        return 0;
    }
    // The player's building at the scene's location lowers the cost by its level above the first.
    const auto location = HogStaticDataManager::instance().getLocationVO(backend::VO::textOf(scene.location));
    const auto type = location ? structures::PlayerStructureManager::instance().getStructureTypeByBaseKey(
                                     backend::VO::textOf(location->base_structure_key))
                               : nullptr;
    const double reduction = type ? static_cast<double>(type->level) - 1 : 0;
    // The runtime's int rule: a fractional requirement is cut toward zero.
    return platform::toInt32(amount - reduction);
}

} // namespace vess::managers::hog
