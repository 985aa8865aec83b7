/*
 * Sets up the info badge by passing its kind, priority and symbol to the base classes, and lets it
 * react to states only while slotsKnown holds. The constructor only records the symbol; loadSymbol
 * asks for it afterwards.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingInfoOverlay.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DBuildingInfoOverlay::Stage3DBuildingInfoOverlay(ConstructionKey key,
                                                       entities::WorldObjectEntity* owner, bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    setPriority(PRIORITY);
    requestSymbol(datatypes::VessAssetDescriptorEnum::INFO_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::INFO_ASSET.path);
}

bool Stage3DBuildingInfoOverlay::reactsToStates() const {
    return slotsKnown();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
