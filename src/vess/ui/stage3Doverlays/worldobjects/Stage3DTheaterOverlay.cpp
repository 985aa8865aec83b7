/*
 * Puts the active time-limited scene's picture on a building badge in the WORK state, and hides
 * the badge's root when the state is idle forever. It requests the social meter's symbol, so both
 * badges use the same art.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DTheaterOverlay.h"

#include "assets/data/AssetObject.h"
#include "backend/VO/T3SceneVO.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/T3SceneManager.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DTheaterOverlay::Stage3DTheaterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                             bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(datatypes::VessAssetDescriptorEnum::SOCIAL_METER_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::SOCIAL_METER_ASSET.path);
}

void Stage3DTheaterOverlay::onSymbolArrived() {
    // Shifts the symbol left by a quarter of its width: one 80 wide lands at x -20.
    rootObj()->setX(-rootObj()->width() / 4);
}

void Stage3DTheaterOverlay::applyState(const std::string& state) {
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK) {
        if (const auto scene = managers::T3SceneManager::instance().getActiveT3Scene()) {
            showSquarePicture(scene->overlay_img_url());
        }
    }
}

} // namespace vess::ui::stage3Doverlays::worldobjects
