/*
 * Builds a clickable, labelled button on top of the tile button asset and keeps its text within
 * the field's width. createUI wires the click and obtains the text field, and the label setters
 * then go through writeLabel. Until that field exists, setting a label has no effect and reading
 * it gives an empty string.
 */
#include "vess/crafts/ui/components/BasicCraftButton.h"

#include <utility>

#include "backend/managers/VessToolTipManager.h"
#include "platform/core/Event.h"
#include "platform/display/InteractiveObject.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::components {

void BasicCraftButton::createUI() {
    if (!button()) {
        return;
    }
    // The handler may run after the button is gone, so it locks this weak pointer before touching
    // any member and skips a disposed button.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    tf_ = vess::ui::VessButton::convertToButton(button(), "label_tf", std::nullopt, true,
                                                [this, weak](platform::Event& event) {
                                                    if (auto self = weak.lock(); self && !isDisposed()) {
                                                        onClicked(event);
                                                    }
                                                });
}

void BasicCraftButton::onClicked(platform::Event&) {
    if (onClickedCB) {
        onClickedCB();
    }
}

std::string BasicCraftButton::label() const {
    return tf_ ? tf_->text() : std::string();
}

void BasicCraftButton::setLabel(const std::string& text) {
    writeLabel(text, false);
}

void BasicCraftButton::setLeftAlignedLabel(const std::string& text) {
    writeLabel(text, true);
}

void BasicCraftButton::writeLabel(const std::string& text, bool leftAligned) {
    if (!tf_ || tf_->text() == text) {
        return;
    }
    // Read before auto-sizing and the new text can change it; the later shrinking needs the
    // original width as its limit.
    const double width = tf_->width();
    if (leftAligned) {
        tf_->setAutoSize("left");
    }
    tf_->setText(text);
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*tf_, width);
}

void BasicCraftButton::setTooltipText(const std::string& text) {
    // Stored even without a sprite, so tooltipText() returns the last text set although nothing
    // was registered.
    tooltip_ = text;
    if (!sprite_) {
        return;
    }
    auto& tips = backend::managers::VessToolTipManager::instance();
    if (text.empty()) {
        tips.unregister(sprite_);
    } else {
        (void)tips.registerTooltip(sprite_, text);
    }
}

void BasicCraftButton::dispose() {
    // Releases whatever the owner's callback captured; later clicks then find it empty.
    onClickedCB = nullptr;
    tf_.reset();
    CraftTileButtonAsset::dispose();
}

} // namespace vess::crafts::ui::components
