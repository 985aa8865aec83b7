/*
 * Shows a localised buy label and a price that has to fit the width the artwork gave its field,
 * which createUI records before setCost lets the field resize.
 */
#include "vess/crafts/ui/tiles/detailsview/CraftBuyButton.h"

#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::tiles::detailsview {

CraftBuyButton::CraftBuyButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip,
                               ClickHandler onClick)
    : CraftTileButton(key, std::move(clip), std::move(onClick)) {}

void CraftBuyButton::createUI() {
    // Without a container or a "cost_tf" text field costTf_ stays null and setCost does nothing,
    // but the label is still set.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get())) {
        costTf_ = std::dynamic_pointer_cast<platform::TextField>(container->getChildByName("cost_tf"));
        if (costTf_) {
            costWidth_ = costTf_->width();
        }
    }
    setLeftAlignedLabel(
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("CRAFT_BUY_BTN", "crafting"));
}

void CraftBuyButton::setCost(std::int32_t price) {
    if (!costTf_) {
        return;
    }
    // Auto-size lets the field grow with the new text before it is shrunk to costWidth_; alignment
    // comes last because shrinking can change the height.
    costTf_->setAutoSize("left");
    costTf_->setText(std::to_string(price));
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*costTf_, costWidth_);
    r51core::ui::Align::alignToParent(costTf_.get(), r51core::ui::Align::CENTER_Y);
}

} // namespace vess::crafts::ui::tiles::detailsview
