/*
 * Registers a sound and the button art before the download, builds a labelled button once the art
 * is there, and turns its tap into the sound followed by the supplies popup. Each lifecycle
 * override also runs the base class's own step. The button exists only between the arrival of the
 * assets and dispose, so button_ may be null at other times.
 */
#include "vess/crafts/ui/components/CraftSuppliesButton.h"

#include <string>

#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::crafts::ui::components {

using datatypes::VessAssetDescriptorEnum;

CraftSuppliesButton::CraftSuppliesButton(ConstructionKey key) : UIComponentSprite(key) {
    setName(NAME);
}

void CraftSuppliesButton::addAssetsRequired() {
    // Registered under the same constant that onTap passes to Play, so the two must change
    // together.
    audio::AudioManager::instance().CreateAudio(SOUND, audio::AudioConstants::SOUND);
    addAssetToDownload(VessAssetDescriptorEnum::craftSuppliesBtn());
    UIComponentSprite::addAssetsRequired();
}

void CraftSuppliesButton::onAssetsArrived() {
    button_ = getButtonAsset(
        VessAssetDescriptorEnum::craftSuppliesBtn(), LABEL_FIELD,
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup(LABEL_KEY, "crafting"), true,
        [this](platform::Event&) { onTap(); }, nullptr, false);
    // Without the art the component carries on with no child, and dispose then has nothing to
    // release.
    if (button_) {
        addChild(button_);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CraftSuppliesButton",
                                   "no \"SuppliesBtn\" in the crafting art");
        showAssetFailurePopup();
    }
    UIComponentSprite::onAssetsArrived();
}

void CraftSuppliesButton::onTap() {
    if (isDisposed()) {
        return;
    }
    audio::AudioManager::instance().Play(SOUND);
    (void)CraftViewManager::instance().showCraftingPopup(
        std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW));
}

void CraftSuppliesButton::dispose() {
    if (button_) {
        releaseAsset(button_);
        // Cleared so that a second dispose does not release the asset twice.
        button_.reset();
    }
    UIComponentSprite::dispose();
}

} // namespace vess::crafts::ui::components
