/*
 * Shows a positive number from the trading post's controller on a building badge. The constructor
 * requests the symbol, onSymbolArrived adds an empty text field to it, and applyState fills that
 * field in the two work states or hides the root when the state is idle forever.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DTradingPostOverlay.h"

#include "assets/data/AssetObject.h"
#include "platform/gpu/TextField.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DTradingPostOverlay::Stage3DTradingPostOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                                     bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(datatypes::VessAssetDescriptorEnum::TRADE_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::TRADE_ASSET.path);
}

void Stage3DTradingPostOverlay::onSymbolArrived() {
    const double c = contentScale();
    text_ = std::make_shared<platform::gpu::TextField>(
        68 * c, 64 * c, "", datatypes::FontFamilyEnum::getLocaleCompatibleFont(), 64, 0xFFFFFF, false);
    // The number must not take taps meant for the badge beneath it.
    text_->setTouchable(false);
    if (auto icon = getChildForName("notification_icon", true, rootObj().get())) {
        // At content scale 1, an icon at x 100, 40 wide and 60 high puts the text at x 90, y -95.
        // Without the icon the text keeps its initial position.
        text_->setX(icon->x() + icon->width() / 2 - 30 * c);
        text_->setY(-icon->height() - 35 * c);
    }
    rootObj()->addChild(text_);
}

void Stage3DTradingPostOverlay::applyState(const std::string& state) {
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
        return;
    }
    if (state != WORK && state != WORK_COMPLETE) {
        return;
    }
    const auto* post = controllerAs<fsm::gameplaycontrollers::TradingPostGameplayController>(owner());
    // 0 or less leaves the number as it was.
    if (post != nullptr && post->upradeLevel() > 0 && text_) {
        text_->setText(std::to_string(post->upradeLevel()));
    }
}

void Stage3DTradingPostOverlay::dispose() {
    if (text_) {
        // Clearing the pointer lets a repeated call skip this step, and applyState tests it before
        // writing.
        text_->dispose();
        text_.reset();
    }
    Stage3DDavaveBuildingOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
