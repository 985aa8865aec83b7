/*
 * Keeps the finish-now price only as the clip's text and reads it back to tell whether a new price
 * should run the caller's callback.
 */
#include "vess/crafts/ui/tiles/detailsview/CraftSpeedUpButton.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"

namespace vess::crafts::ui::tiles::detailsview {

CraftSpeedUpButton::CraftSpeedUpButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip,
                                       ClickHandler onClick)
    : CraftTileButton(key, std::move(clip), std::move(onClick)) {}

void CraftSpeedUpButton::createUI() {
    // Without a container or a matching text field, valueTf_ stays null and setCost() does
    // nothing, callback included.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get())) {
        valueTf_ = std::dynamic_pointer_cast<platform::TextField>(container->getChildByName("value_tf"));
    }
    setLabel(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("FINISH_NOW_BTN", "crafting"));
}

std::int32_t CraftSpeedUpButton::shownCost() const {
    if (!valueTf_) {
        return 0;
    }
    // Text with no leading number, such as an empty field, reads as 0.
    return static_cast<std::int32_t>(std::strtol(valueTf_->text().c_str(), nullptr, 10));
}

void CraftSpeedUpButton::setCost(std::int32_t price, const std::function<void()>& refreshCallback) {
    if (!valueTf_) {
        return;
    }
    // With 12 shown, a price of 15 runs the callback while shownCost() still gives 12; repeating
    // 15 skips it.
    if (shownCost() != price && refreshCallback) {
        refreshCallback();
    }
    valueTf_->setText(std::to_string(price));
}

} // namespace vess::crafts::ui::tiles::detailsview
