#include "vess/managers/hog/SceneEnergyCost.h"

#include "backend/VO/SceneVO.h"
#include "backend/seams/IPlayerStructures.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/IntConversion.h"
#include "vess/managers/records/RecordItemLists.h"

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
    const auto level = backend::seams::SeamRegistry::instance()
                           .get<backend::seams::IPlayerStructures>()
                           .locationBuildingLevel(backend::VO::textOf(scene.location));
    const double reduction = level ? *level - 1 : 0;
    // The runtime's int rule: a fractional requirement is cut toward zero.
    return platform::toInt32(amount - reduction);
}

} // namespace vess::managers::hog
