/*
 * Shows at most one of two parts of a crafting badge, picked by the state the base class passes
 * on. The parts are found by name when the symbol arrives, and the crafter's controller is then
 * told to report. Until the crafting slots are known the base stores states without applying them.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DCrafterOverlay.h"

#include "assets/data/AssetObject.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DCrafterOverlay::Stage3DCrafterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                             bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(datatypes::VessAssetDescriptorEnum::CRAFT_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::CRAFT_ASSET.path);
}

void Stage3DCrafterOverlay::onSymbolArrived() {
    progress_ = getChildForName("progress", true, rootObj().get());
    complete_ = getChildForName("complete", true, rootObj().get());
    // Comes after both lookups, so a state sent back from this call finds the parts in place.
    if (auto* crafter = controllerAs<fsm::gameplaycontrollers::ResearchGameplayController>(owner())) {
        crafter->onCraftStateChange();
    }
}

bool Stage3DCrafterOverlay::reactsToStates() const {
    return slotsKnown();
}

void Stage3DCrafterOverlay::applyState(const std::string& state) {
    if (progress_) {
        progress_->setVisible(false);
    }
    if (complete_) {
        complete_->setVisible(false);
    }
    // The base has just made the symbol visible, so only the idle state needs to hide it.
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK && progress_) {
        progress_->setVisible(true);
    } else if (state == WORK_COMPLETE && complete_) {
        complete_->setVisible(true);
    }
}

void Stage3DCrafterOverlay::removeOverlay() {
    Stage3DDavaveBuildingOverlay::removeOverlay();
    // The badge can be removed before its symbol has arrived.
    if (rootObj()) {
        rootObj()->setVisible(false);
    }
}

} // namespace vess::ui::stage3Doverlays::worldobjects
