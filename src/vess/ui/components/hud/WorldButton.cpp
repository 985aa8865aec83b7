/*
 * Switches from an island to the world map. A tap first announces itself and plays the sound, then
 * turns off the HUD's mouse input around the switch. The HUD is optional here: without one the
 * switch still happens.
 */
#include "vess/ui/components/hud/WorldButton.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::ui::components::hud {

namespace {
// Asks isInstantiated() first, so looking for the HUD does not create it. The result is null when
// there is no HUD or it has no sprite.
huds::WorldHudUISprite* hudSprite() {
    if (!huds::WorldHUD::isInstantiated()) {
        return nullptr;
    }
    return huds::WorldHUD::instance()->worldHudSprite().get();
}
} // namespace

WorldButton::WorldButton(ConstructionKey key) : HudLocationNavButton(key) {
    clickHandler = [this] { tap(); };
}

void WorldButton::addAssetsRequired() {
    addAssetToDownload(assetDesc());
}

r51core::assets::AssetDescriptorPtr WorldButton::assetDesc() const {
    return datatypes::VessAssetDescriptorEnum::zoomOutButton();
}

void WorldButton::onButtonReady() {
    button()->setName(NAME);
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(button()->getChildByName("label_txt"))) {
        // Read before setText(), so the shrinking aims at the width the art gives the label.
        const double box = label->width();
        label->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(LABEL, "generic"));
        GameText::shrinkTextSizeToWidth(*label, box, 1);
    }
}

void WorldButton::tap() {
    // Sent before the transition check, so listeners hear of a tap even when no switch follows.
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        events::WorldEvents::GO_BACK_TO_WORLD);
    playAudio();
    auto* hud = hudSprite();
    if (hud != nullptr) {
        hud->disableMouse();
    }
    // Mid-transition the HUD's taps stay off until it shows itself again or a pan ends.
    if (transitions::TransitionManager::instance().isTransitionActive()) {
        return;
    }
    managers::islands::UserIslandManager::instance().switchToWorldView();
    if (hud != nullptr) {
        hud->enableMouse();
    }
}

} // namespace vess::ui::components::hud
