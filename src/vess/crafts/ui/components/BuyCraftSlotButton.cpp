/*
 * Sells a crafting slot: it shows the price, checks the player's funds and sends the purchase. The
 * price read in createUI is the one the click checks, so both use the same number as the display.
 * A click disables the button first, then asks UserState, and only a funded click reaches
 * CraftSlotManager. Failures enable the button again, while a successful purchase refreshes the
 * slot through the controller.
 */
#include "vess/crafts/ui/components/BuyCraftSlotButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"

namespace vess::crafts::ui::components {

// An entry of 12.9 gives 12, while -3 or NaN gives 0. The finite check comes before the cast
// because converting NaN or infinity to int is undefined.
int BuyCraftSlotButton::slotPrice(int index) {
    const double price = vess::managers::RuleManager::instance().getCraftSlotBuyAmount(index);
    // A whole number of gems, the fraction cut; a missing or unreadable entry costs nothing.
    if (!std::isfinite(price) || price < 0) {
        return 0;
    }
    return static_cast<int>(std::trunc(price));
}

void BuyCraftSlotButton::createUI() {
    BasicCraftButton::createUI();
    // Without a controller the index is -1, and slotPrice still turns the rule's answer into a
    // valid price.
    price_ = slotPrice(controller_ ? controller_->gameSlotId() : -1);
    const auto& texts = r51core::managers::I18nManager::instance();
    setLeftAlignedLabel(texts.getTextByKeyAndGroup("CRAFT_BUY_BTN", "crafting"));
    if (tf_ && tf_->parent()) {
        // Centres the label in the parent's own coordinates, after the text has settled its width.
        // A parent 150 wide at scale 1.5 measures 100 inside, so a field of 40 goes to x = 30. The
        // lower bound on the scale prevents a division by zero.
        tf_->setX((tf_->parent()->width() / std::max(tf_->parent()->scaleX(), 1e-9) - tf_->width()) / 2);
    }
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get());
    costTf_ = vess::ui::GameText::createFromChild(container, "cost_tf", std::to_string(price_),
                                                  vess::datatypes::FontFamilyEnum::getLocaleCompatibleFont());
    if (costTf_) {
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*costTf_, costTf_->width(), 1);
    }
    setTooltipText(texts.getTextByKeyAndGroup("TOOLTIP_TEXT_LOCKED_SLOT", "tooltip"));
}

void BuyCraftSlotButton::onClicked(platform::Event&) {
    audio::AudioManager::instance().Play(vess::ui::VessButton::CLICK_SOUND);
    // Must precede the funds check and the purchase: if either called back at once, a later
    // disable would undo the enable done there.
    disable(vess::ui::VessButtonState::DISABLE_DARKEN);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    const bool funded = UserState::instance().checkFunds(price_, true, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            enable();
            if (onSlotFailedCB) {
                // There is no server reply on this path, so a receiver of onSlotFailedCB must
                // accept null.
                onSlotFailedCB(nullptr);
            }
        }
    });
    if (funded) {
        managers::CraftSlotManager::instance().purchaseSlot(
            [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    if (controller_) {
                        // Runs before the owner's callback, so that the owner is told after the
                        // slot has been refreshed. The button is not enabled here.
                        controller_->refreshSlot();
                    }
                    if (onSlotPurchaseCB) {
                        onSlotPurchaseCB(reply);
                    }
                }
            },
            [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    enable();
                    if (onSlotFailedCB) {
                        onSlotFailedCB(reply);
                    }
                }
            });
    }
    // Called for funded and unfunded clicks alike; it reports the click, not the outcome of the
    // purchase.
    if (onClickedCB) {
        onClickedCB();
    }
}

void BuyCraftSlotButton::dispose() {
    // The subclass drops its own callbacks and field first, then the base releases the rest.
    onSlotPurchaseCB = nullptr;
    onSlotFailedCB = nullptr;
    costTf_.reset();
    BasicCraftButton::dispose();
}

} // namespace vess::crafts::ui::components
