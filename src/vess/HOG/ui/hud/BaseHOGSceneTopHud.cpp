#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"

#include "platform/display/Sprite.h"

namespace vess::HOG::ui::hud {

void BaseHOGSceneTopHud::onAssetsArrived() {
    BaseHOGSceneTopHudShared::onAssetsArrived();
    makeUIReady();
}

void BaseHOGSceneTopHud::updateLayout() {
    BaseHOGSceneTopHudShared::updateLayout();
    if (timer_) {
        timer_->setX(viewBounds.x + viewBounds.width - timer_->width());
    }
}

} // namespace vess::HOG::ui::hud
