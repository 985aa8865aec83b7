/*
 * Runs a tile's main button, which either collects a finished craft or falls back to the owner's
 * action. refresh chooses the texts from the controller's state, and a click asks requestCollect
 * first and calls performAction only when that declines. Both routes disable the button: the
 * collect replies enable it again, whereas the other action leaves that to the owner.
 */
#include "vess/crafts/ui/components/CraftCollectButton.h"

#include "r51core/managers/I18nManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftUpgradeController.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::components {

// The click sound is created before the base construction, ahead of the first Play in onClicked.
void CraftCollectButton::constructed() {
    audio::AudioManager::instance().CreateAudio(vess::ui::VessButton::CLICK_SOUND);
    BasicCraftButton::constructed();
}

void CraftCollectButton::refresh() {
    const auto& texts = r51core::managers::I18nManager::instance();
    if (!controller_ || controller_->isInactive()) {
        // The cast also yields null for a missing controller, which therefore gets the craft label
        // rather than the upgrade one.
        const bool upgrade = dynamic_cast<const CraftUpgradeController*>(controller_.get()) != nullptr;
        setLabel(upgrade ? texts.getGenericText("UPGRADE") : texts.getTextByKeyAndGroup("CRAFT", "crafting"));
        setTooltipText("");
        return;
    }
    // Reached for every slot that is not inactive, complete or not; whether a click really
    // collects is decided in requestCollect.
    setLabel(texts.getTextByKeyAndGroup("COLLECT", "crafting"));
    setTooltipText(texts.getTextByKeyAndGroup("TOOLTIP_TEXT_COMPLETE_SLOT", "tooltip"));
}

void CraftCollectButton::onClicked(platform::Event&) {
    audio::AudioManager::instance().Play(vess::ui::VessButton::CLICK_SOUND);
    if (!requestCollect()) {
        performAction();
    }
    // Runs after either route, without waiting for the collect's reply.
    if (onClickedCB) {
        onClickedCB();
    }
}

bool CraftCollectButton::requestCollect() {
    // Declines before changing anything, so the caller can still take the other action with the
    // button untouched.
    if (!controller_ || !controller_->hasData() || !controller_->isComplete()) {
        return false;
    }
    // Comes before the request, so a reply delivered at once can enable the button last.
    disable();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    managers::CraftSlotManager::instance().collectCraftingReward(
        controller_->gameSlotId(),
        [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
            // The reply can arrive after the tile has closed; the weak pointer and the disposed
            // check keep it from using a dead button.
            if (auto self = weak.lock(); self && !isDisposed()) {
                // The status is checked before the button is enabled and the owner told, so both
                // follow the slot's new state.
                if (controller_) {
                    (void)controller_->checkStatus();
                }
                enable();
                if (onSucceedCB) {
                    onSucceedCB(reply);
                }
            }
        },
        [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                // Enabled again so the player can retry; the slot's status is not rechecked on
                // this path.
                enable();
                if (onFailedCB) {
                    onFailedCB(reply);
                }
            }
        });
    return true;
}

void CraftCollectButton::performAction() {
    disable();
    if (onOtherActionCB) {
        onOtherActionCB();
    }
}

void CraftCollectButton::dispose() {
    onOtherActionCB = nullptr;
    onSucceedCB = nullptr;
    onFailedCB = nullptr;
    BasicCraftButton::dispose();
}

} // namespace vess::crafts::ui::components
