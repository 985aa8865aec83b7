/*
 * Chooses what covers the screen during a scene change and ties the network-status popups to its
 * lifetime. The constructor records the direction and installs the overlay painter, render()
 * builds the matching display, and cleanupPreTransition() undoes what render() switched off. The
 * last two work as a pair: without the second, the status category would stay suppressed after the
 * loader has gone.
 */
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"

#include "platform/core/ClassRegistry.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/ui/popups/BaseHOGLoadingView.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::HOG::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HOGLoaderPopup>(HOGLoaderPopup::QUALIFIED_NAME, {});
    return true;
}();

using vess::datatypes::VessPopupCategoryEnum;
} // namespace

// The renderer captures a bare this, so it must not be called once the popup has been destroyed.
HOGLoaderPopup::HOGLoaderPopup(ConstructionKey key, bool exiting)
    : VessPopup(key, CategoryList{&VessPopupCategoryEnum::LOADER_CATEGORY}), exiting_(exiting) {
    // Opaque and without the base's spinner: the loader is the only thing to see.
    customOverlayRenderer = [this](platform::Sprite& overlay) { renderBlackOverlay(overlay); };
}

void HOGLoaderPopup::renderBlackOverlay(platform::Sprite& overlay) const {
    auto* g = overlay.graphics();
    // Clearing first keeps a repeated call from stacking rectangles, and the size is read anew on
    // each call.
    g->clear();
    g->beginFill(0x000000, 1);
    g->drawRect(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
    g->endFill();
}

void HOGLoaderPopup::render() {
    using r51core::assets::WaitingForAssetsSprite;
    // Tested before the direction, so an iPod shows the same display for entering and leaving.
    if (r51core::managers::DeviceConfigManager::instance().deviceIsiPod()) {
        auto plain = std::make_shared<platform::Sprite>();
        (void)vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*plain);
        display(plain);
    } else if (exiting_) {
        display(WaitingForAssetsSprite::create<HOGLoaderExitView>());
    } else {
        display(WaitingForAssetsSprite::create<HOGLoaderEnterView>());
    }
    // cleanupPreTransition() must name this same category to lift the suppression.
    r51core::popups::PopupManager::instance().suppressCategory(VessPopupCategoryEnum::NET_STATUS_CATEGORY);
    VessPopup::render();
}

void HOGLoaderPopup::cleanupPreTransition() {
    r51core::popups::PopupManager::instance().unsuppressCategory(VessPopupCategoryEnum::NET_STATUS_CATEGORY);
    VessPopup::cleanupPreTransition();
}

} // namespace vess::HOG::ui::popups
