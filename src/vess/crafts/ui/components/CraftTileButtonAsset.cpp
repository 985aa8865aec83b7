#include "vess/crafts/ui/components/CraftTileButtonAsset.h"

#include <utility>

#include "platform/display/InteractiveObject.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::components {

CraftTileButtonAsset::CraftTileButtonAsset(ConstructionKey key,
                                           std::shared_ptr<platform::DisplayObject> sprite,
                                           std::shared_ptr<CraftTileController> controller)
    : SpriteHolder(key, std::move(sprite)), controller_(std::move(controller)) {}

void CraftTileButtonAsset::constructed() {
    SpriteHolder::constructed();
    createUI();
    refresh();
}

std::shared_ptr<platform::InteractiveObject> CraftTileButtonAsset::button() const {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(sprite_);
}

bool CraftTileButtonAsset::visible() const {
    return sprite_ ? sprite_->visible() : platform::DisplayObject::visible();
}

void CraftTileButtonAsset::setVisible(bool value) {
    platform::DisplayObject::setVisible(value);
    if (sprite_) {
        sprite_->setVisible(value);
    }
}

void CraftTileButtonAsset::disable(const std::string& disableType) {
    enabled_ = false;
    vess::ui::VessButton::disableButton(button(), disableType);
}

void CraftTileButtonAsset::enable() {
    enabled_ = true;
    vess::ui::VessButton::enableButton(button());
    platform::DisplayObject::setVisible(true);
}

void CraftTileButtonAsset::dispose() {
    SpriteHolder::dispose();
    controller_.reset();
}

} // namespace vess::crafts::ui::components
