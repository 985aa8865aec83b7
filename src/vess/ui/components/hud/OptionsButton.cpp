/*
 * Builds the button from one downloaded sprite and turns its hit_mc child into the tap target,
 * which calls the virtual showSettings(). Without a hit target the failure popup shows and
 * buildExtras() is skipped, but the widget still finishes its asset step.
 */
#include "vess/ui/components/hud/OptionsButton.h"

#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::components::hud {

OptionsButton::OptionsButton(ConstructionKey key) : UIComponentSprite(key) {}

void OptionsButton::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::optionsBtn());
}

void OptionsButton::onAssetsArrived() {
    art_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::optionsBtn(), nullptr, false);
    if (art_) {
        art_->setName(NAME);
        addChild(art_);
        hit_ = VessButton::createFromChild(art_.get(), "hit_mc", "", std::nullopt, true,
                                           [this](platform::Event&) { showSettings(); });
    }
    if (!hit_) {
        showAssetFailurePopup();
    } else {
        buildExtras();
    }
    // When handlesWebParts() is true, these parts stay as the art has them and are left to the
    // subclass.
    if (art_ && !handlesWebParts()) {
        // One device library serves the desktop: the mobile button shows only its own part.
        for (const char* part : {"zoomIn_btn", "zoomOut_btn", "drop_mc"}) {
            if (auto child = art_->getChildByName(part)) {
                child->setVisible(false);
            }
        }
    }
    UIComponentSprite::onAssetsArrived();
}

void OptionsButton::showSettings() {
    managers::UserSettingsManager::instance().showSettings();
}

void OptionsButton::dispose() {
    UIComponentSprite::dispose();
    // The base disposal has already run, so the art is detached only if it still has a parent.
    if (art_ && art_->parent() != nullptr) {
        art_->parent()->removeChild(art_.get());
    }
    art_.reset();
    hit_.reset();
}

} // namespace vess::ui::components::hud
