/*
 * Completes the shared top HUD by reporting readiness after the art step and forwarding region
 * marks to the mini map while it still exists.
 */
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"

#include "platform/display/Sprite.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"

namespace vess::HOG::ui::hud {

void BaseHOGSceneTopHud::onAssetsArrived() {
    BaseHOGSceneTopHudShared::onAssetsArrived();
    // Also runs when the art failed, since the shared step returns normally then.
    makeUIReady();
}

void BaseHOGSceneTopHud::updateLayout() {
    BaseHOGSceneTopHudShared::updateLayout();
    if (timer_) {
        timer_->setX(viewBounds.x + viewBounds.width - timer_->width());
    }
}

void BaseHOGSceneTopHud::setSelectedMiniMapRegion(std::int32_t region) {
    if (auto miniMap = miniMap_.lock()) {
        miniMap->setSelectedRegion(region);
    }
}

} // namespace vess::HOG::ui::hud
