/*
 * Puts the next social scene's picture on a building badge when the building's work is complete,
 * and hides the badge's root when the state is idle forever. The constructor requests the symbol;
 * applyState then works on the root object and asks the island manager's meter controller for the
 * scene each time.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSocialMeterOverlay.h"

#include "assets/data/AssetObject.h"
#include "backend/VO/SceneVO.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/SocialMeterController.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DSocialMeterOverlay::Stage3DSocialMeterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                                     bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(datatypes::VessAssetDescriptorEnum::SOCIAL_METER_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::SOCIAL_METER_ASSET.path);
}

void Stage3DSocialMeterOverlay::applyState(const std::string& state) {
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK_COMPLETE) {
        const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
        // With no controller or no scene to play, the picture is left as it was.
        if (const auto scene = meter != nullptr ? meter->getSocialSceneToPlay() : nullptr) {
            showSquarePicture(scene->small_thumb_url());
        }
    }
}

void Stage3DSocialMeterOverlay::showRedeemAnimation() {
    if (visitMode()) {
        removeTween();
    }
}

} // namespace vess::ui::stage3Doverlays::worldobjects
