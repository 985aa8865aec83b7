/*
 * Shows a small symbol that floats up and down over its anchor. The constructor requests the
 * symbol; renderObject scales and places it, then hands a repeating tween to the shared juggler.
 * The tween moves only the inner root, while moveBy and setScale act on the overlay itself, so
 * neither disturbs the bobbing.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DZeppelinOverlay.h"

#include "assets/data/AssetObject.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DZeppelinOverlay::Stage3DZeppelinOverlay(ConstructionKey key, entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    const auto& symbol = datatypes::VessAssetDescriptorEnum::ZEPPELIN;
    requestSymbol(symbol.symbol, symbol.path);
}

void Stage3DZeppelinOverlay::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Stage3DZeppelinOverlay::moveBy(double dx, double dy) {
    setX(x() + dx);
    setY(y() + dy);
}

void Stage3DZeppelinOverlay::playUnlockAnimation(std::function<void()> onComplete) {
    if (onComplete) {
        onComplete();
    }
}

void Stage3DZeppelinOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    auto* root = rootObj().get();
    // The scale is set first because the width and height used for anchoring below include it.
    root->setScaleX(SYMBOL_SCALE);
    root->setScaleY(SYMBOL_SCALE);
    root->setX(-root->width() / 2);
    const double anchored = -root->height();
    // Starts at the top of the swing: a scaled height of 40 moves the root between y -45 and -35.
    root->setY(anchored - BOB);
    bob_ = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(root), BOB_TIME,
                                                  platform::gpu::Transitions::EASE_IN_OUT);
    bob_->animate(
        "y", [root] { return root->y(); }, [root](double v) { root->setY(v); }, anchored + BOB);
    // Zero means repeat without end; reversing makes the way back as smooth.
    bob_->setRepeatCount(0);
    bob_->setReverse(true);
    ToolkitJuggler::instance().add(bob_);
}

void Stage3DZeppelinOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // The tween's callbacks hold a raw pointer to the root, so it is stopped before the base
    // disposal.
    if (bob_) {
        bob_->stop();
        bob_.reset();
    }
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
