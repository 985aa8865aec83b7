/*
 * Wraps a button clip together with the controller of its tile and keeps an enabled flag beside
 * the clip's own look. Construction runs the createUI and refresh hooks that derived buttons fill
 * in. Disabling changes the clip through VessButton and then removes text fields that the change
 * may have brought back next to the replaced ones.
 */
#include "vess/crafts/ui/components/CraftTileButtonAsset.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::components {

CraftTileButtonAsset::CraftTileButtonAsset(ConstructionKey key,
                                           std::shared_ptr<platform::DisplayObject> sprite,
                                           std::shared_ptr<CraftTileController> controller)
    : SpriteHolder(key, std::move(sprite)), controller_(std::move(controller)) {}

// The hooks run here and not in the constructor, where a virtual call would not reach a derived
// class's override. createUI comes first, so refresh can rely on the fields it makes.
void CraftTileButtonAsset::constructed() {
    SpriteHolder::constructed();
    createUI();
    refresh();
}

std::shared_ptr<platform::InteractiveObject> CraftTileButtonAsset::button() const {
    // Null when there is no clip or the clip is not interactive.
    return std::dynamic_pointer_cast<platform::InteractiveObject>(sprite_);
}

bool CraftTileButtonAsset::visible() const {
    // The clip's flag wins over the wrapper's own; the wrapper answers only when it holds no clip.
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
    dropRebuiltTextFields(sprite_.get());
}

// Matches by name: with a CustomTextField "label" and plain fields "label" and "hint", only the
// plain "label" goes. Null art, or art without children, is left alone.
void CraftTileButtonAsset::dropRebuiltTextFields(platform::DisplayObject* art) {
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(art);
    if (clip == nullptr) {
        return;
    }
    std::set<std::string> ours;
    for (int i = 0; i < clip->numChildren(); ++i) {
        if (const auto child = clip->getChildAt(i);
            dynamic_cast<const r51core::ui::CustomTextField*>(child.get()) != nullptr) {
            ours.insert(child->name());
        }
    }
    // Collected first and removed afterwards, because removing a child inside the index loop would
    // shift the later ones and skip some.
    std::vector<std::shared_ptr<platform::DisplayObject>> rebuilt;
    for (int i = 0; i < clip->numChildren(); ++i) {
        const auto child = clip->getChildAt(i);
        if (dynamic_cast<const platform::TextField*>(child.get()) != nullptr &&
            dynamic_cast<const r51core::ui::CustomTextField*>(child.get()) == nullptr &&
            ours.count(child->name()) != 0) {
            rebuilt.push_back(child);
        }
    }
    for (const auto& child : rebuilt) {
        clip->removeChild(child.get());
    }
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
