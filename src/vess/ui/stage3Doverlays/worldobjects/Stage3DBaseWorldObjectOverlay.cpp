/*
 * Carries what map overlays share: a remembered symbol request, removal from the owner's screen,
 * and disposal. A subclass names its symbol in its constructor through requestSymbol, and
 * loadSymbol starts the load later, once a shared pointer owns the object. Removal goes through
 * the owner, so it does nothing once dispose has cleared that pointer.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

#include "vess/entities/WorldObjectEntity.h"
#include "vess/screens/WorldScreen.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DBaseWorldObjectOverlay::Stage3DBaseWorldObjectOverlay(ConstructionKey key,
                                                             entities::WorldObjectEntity* owner)
    : WorldObjectRenderer(key), owner_(owner) {
    setLayerIndex(LAYER_INDEX);
    setTouchable(false);
}

void Stage3DBaseWorldObjectOverlay::requestSymbol(const std::string& symbol, const std::string& folder) {
    symbol_ = symbol;
    folder_ = folder;
}

void Stage3DBaseWorldObjectOverlay::loadSymbol() {
    // An overlay that requested no symbol loads nothing.
    if (!symbol_.empty()) {
        initialize(symbol_, folder_);
    }
}

void Stage3DBaseWorldObjectOverlay::onStateChange(const std::string&) {}

void Stage3DBaseWorldObjectOverlay::removeMe() {
    // While the overlay's own animation runs the call is ignored, not queued; whoever ends the
    // animation has to take the overlay off.
    if (!animationActive_) {
        performPostAnimationCompleteActions();
    }
}

void Stage3DBaseWorldObjectOverlay::performPostAnimationCompleteActions() {
    screens::WorldScreen* screen = owner_ != nullptr ? owner_->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    // The local shared pointer keeps the overlay alive while the screen lets go of it.
    auto self = std::static_pointer_cast<worldengine::WorldObjectRenderer>(
        std::const_pointer_cast<platform::gpu::DisplayObject>(shared_from_this()));
    screen->removeWorldObject(self, screens::WorldScreen::OVERLAY_OBJECT);
}

void Stage3DBaseWorldObjectOverlay::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Stage3DBaseWorldObjectOverlay::setVisible(bool visible) {
    // The qualified name matters: a plain setVisible would call this override again without end.
    platform::gpu::Sprite::setVisible(visible);
}

std::shared_ptr<worldengine::WorldObjectRenderer> Stage3DBaseWorldObjectOverlay::displayObject() const {
    return std::static_pointer_cast<worldengine::WorldObjectRenderer>(
        std::const_pointer_cast<platform::gpu::DisplayObject>(shared_from_this()));
}

void Stage3DBaseWorldObjectOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // The subclass hook runs first, while the owner and the renderer can still be used.
    cleanUpOverlay();
    WorldObjectRenderer::dispose();
    owner_ = nullptr;
}

} // namespace vess::ui::stage3Doverlays::worldobjects
