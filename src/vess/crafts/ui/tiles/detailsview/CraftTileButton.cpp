/*
 * Turns an authored clip into a labelled button and drives its caption, visibility and enabled
 * state. The constructor only stores the clip and handler; `constructed` does the wiring, then
 * hands over to `createUI`. Both label setters go through `applyLabel`, and `enabled_` decides
 * whether a tap reaches the handler.
 */
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"

#include <utility>

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/CraftTileButtonAsset.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::tiles::detailsview {

CraftTileButton::CraftTileButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip,
                                 ClickHandler onClick)
    : SpriteHolder(key, std::move(clip)), onClick_(std::move(onClick)) {}

void CraftTileButton::constructed() {
    SpriteHolder::constructed();
    // A clip that is not an InteractiveObject counts as none: no listener is made, `labelTf_`
    // stays null and the label setters do nothing.
    if (auto clip = button()) {
        labelTf_ = vess::ui::VessButton::convertToButton(clip, "label_tf");
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(clip.get())) {
            container->setMouseChildren(false);
        }
        // Measured before `applyLabel` can change the field, so each later text is shrunk to the
        // authored width and not to that of the previous label.
        if (labelTf_) {
            labelWidth_ = labelTf_->width();
        }
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        click_ = clip->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event& event) {
            // The lock must succeed before any member is read through `this`; `self` then keeps
            // the button alive if the handler releases it.
            if (auto self = weak.lock(); self && !isDisposed() && enabled_ && onClick_) {
                onClick_(event);
            }
        });
    }
    // Last, so a subclass finds the label ready; it also runs without a clip, so `labelTf()` may
    // be null there.
    createUI();
}

std::shared_ptr<platform::InteractiveObject> CraftTileButton::button() const {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(sprite_);
}

bool CraftTileButton::visible() const {
    return sprite_ ? sprite_->visible() : platform::DisplayObject::visible();
}

void CraftTileButton::setVisible(bool value) {
    platform::DisplayObject::setVisible(value);
    if (sprite_) {
        sprite_->setVisible(value);
    }
}

void CraftTileButton::disable() {
    enabled_ = false;
    vess::ui::VessButton::disableButton(button());
    // The art's disabled frame rebuilt the caption our label replaced.
    components::CraftTileButtonAsset::dropRebuiltTextFields(sprite_.get());
}

void CraftTileButton::enable() {
    enabled_ = true;
    vess::ui::VessButton::enableButton(button());
    setVisible(true);
}

std::string CraftTileButton::label() const {
    return labelTf_ ? labelTf_->text() : std::string();
}

void CraftTileButton::setLabel(const std::string& text) {
    applyLabel(text, false);
}

void CraftTileButton::setLeftAlignedLabel(const std::string& text) {
    applyLabel(text, true);
}

void CraftTileButton::applyLabel(const std::string& text, bool leftAligned) {
    if (!labelTf_ || labelTf_->text() == text) {
        return;
    }
    // Set before the text, so the field already grows from its left edge when the new text resizes
    // it.
    if (leftAligned) {
        labelTf_->setAutoSize("left");
    }
    labelTf_->setText(text);
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*labelTf_, labelWidth_);
}

void CraftTileButton::dispose() {
    // The listener goes first, so no tap arrives while the handler and label are being cleared.
    click_ = platform::ScopedListener();
    onClick_ = nullptr;
    labelTf_.reset();
    SpriteHolder::dispose();
}

} // namespace vess::crafts::ui::tiles::detailsview
