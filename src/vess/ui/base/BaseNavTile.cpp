#include "vess/ui/base/BaseNavTile.h"

#include "platform/display/DisplayObjectContainer.h"

namespace vess::ui {

BaseNavTile::BaseNavTile(ConstructionKey key) : UIComponentSprite(key) {}

const std::shared_ptr<platform::DisplayObject>& BaseNavTile::sprite() const {
    // Made on demand and dropped at disposal, so the tile never holds itself alive for long.
    if (!self_ && !isDisposed()) {
        self_ = std::const_pointer_cast<platform::DisplayObject>(
            std::static_pointer_cast<const platform::DisplayObject>(shared_from_this()));
    }
    return self_;
}

void BaseNavTile::removeFromParent() {
    onRemove();
    UIComponentSprite::removeFromParent();
}

void BaseNavTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The widget's disposal leaves the parent too; the tile hears it first.
    onRemove();
    UIComponentSprite::dispose();
    parentSheet_ = nullptr;
    self_.reset();
}

} // namespace vess::ui
