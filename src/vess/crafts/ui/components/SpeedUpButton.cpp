/*
 * Finishes a craft in progress for gems. `refresh` copies price and label from the controller,
 * while a click goes through `requestSpeedCollect`, which checks state and gold, to
 * `speedUpAndCollect`, which sends the request. The button is disabled from the sending until
 * either reply comes in. The owner follows these steps through the callbacks, which disposal
 * clears.
 */
#include "vess/crafts/ui/components/SpeedUpButton.h"

#include <string>

#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace vess::crafts::ui::components {

namespace {
std::string crafting(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "crafting");
}
} // namespace

void SpeedUpButton::createUI() {
    audio::AudioManager::instance().CreateAudio(vess::ui::VessButton::CLICK_SOUND);
    BasicCraftButton::createUI();
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get());
    costTf_ = vess::ui::GameText::createFromChild(container, "value_tf", std::nullopt,
                                                  vess::datatypes::FontFamilyEnum::getLocaleCompatibleFont());
    if (costTf_) {
        // The left edge stays where it is while the field grows with the digits of the price.
        costTf_->setAutoSize("left");
    }
    setTooltipText(stateTooltip());
}

// Empty without a controller or when the slot is not in progress; `setVisible` passes the same
// empty text for a hidden button.
std::string SpeedUpButton::stateTooltip() const {
    if (controller_ && controller_->isInProgress()) {
        return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("TOOLTIP_TEXT_USE_GEMS",
                                                                               "tooltip");
    }
    return {};
}

void SpeedUpButton::setCost(int gems) {
    if (costTf_) {
        costTf_->setText(std::to_string(gems));
    }
}

std::string SpeedUpButton::costText() const {
    return costTf_ ? costTf_->text() : std::string();
}

void SpeedUpButton::setVisible(bool value) {
    BasicCraftButton::setVisible(value);
    setTooltipText(value ? stateTooltip() : std::string());
}

void SpeedUpButton::refresh() {
    if (!controller_) {
        return;
    }
    // The cost is written only in this branch; in the other two the field keeps its last text.
    if (controller_->isInProgress()) {
        setCost(controller_->getSpeedupCost());
        setLabel(crafting("FINISH_NOW_BTN"));
    } else if (controller_->isComplete()) {
        setLabel("");
    } else {
        setLabel(crafting(isForUpgrade ? "UPDGRADE_NOW_BTN" : "CRAFT_NOW_BTN"));
    }
}

// `onClickedCB` runs even when the request was refused or the popup opened, so it does not show
// that anything was sent; `onSendCB` does.
void SpeedUpButton::onClicked(platform::Event&) {
    audio::AudioManager::instance().Play(vess::ui::VessButton::CLICK_SOUND);
    requestSpeedCollect();
    if (onClickedCB) {
        onClickedCB();
    }
}

void SpeedUpButton::requestSpeedCollect() {
    if (!controller_ || !controller_->hasData() || !controller_->isInProgress()) {
        return;
    }
    auto& slots = managers::CraftSlotManager::instance();
    // A free speed-up skips the gold test. Otherwise gold equal to the price is enough: with 50
    // gold a price of 50 goes on, and 51 opens the popup.
    if (!slots.isFreeSpeedUp() && controller_->getSpeedupCost() > UserState::instance().gold()) {
        vess::ui::popups::GamePopupQueue::instance().showBuyMoreGoldPopup(nullptr);
        return;
    }
    speedUpAndCollect();
}

// Checks neither the state nor the gold, so a caller that does not come through
// `requestSpeedCollect` must have done so itself.
void SpeedUpButton::speedUpAndCollect() {
    if (!controller_) {
        return;
    }
    // Blocks a second click, and so a second request, while the reply is out.
    disable();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The price of this moment, not the one shown: the countdown has moved since.
    managers::CraftSlotManager::instance().speedUpAndCollectCrafting(
        controller_->gameSlotId(), controller_->getSpeedupCost(),
        [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
            // The reply can come after the button is gone, so `this` is used only once the lock
            // succeeds, and the lock keeps the button alive through the callback. `isDisposed`
            // covers a button that is still referenced but already torn down.
            if (auto self = weak.lock(); self && !isDisposed()) {
                enable();
                if (onSuccessCB) {
                    onSuccessCB(reply);
                }
            }
        },
        [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                // Enabled before the callback, so that whatever the callback does to the button
                // stands.
                enable();
                if (onFailCB) {
                    onFailCB(reply);
                }
            }
        });
    // Runs after the request is handed over, so a reply given at once would reach its own callback
    // first.
    if (onSendCB) {
        onSendCB();
    }
}

// Clearing the callbacks lets go of whatever they captured.
void SpeedUpButton::dispose() {
    onSendCB = nullptr;
    onSuccessCB = nullptr;
    onFailCB = nullptr;
    costTf_.reset();
    BasicCraftButton::dispose();
}

} // namespace vess::crafts::ui::components
