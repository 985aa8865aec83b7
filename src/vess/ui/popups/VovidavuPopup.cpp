/*
 * Decides when the hub hint may appear and enters the popup in the idle-popup table. Each table
 * entry pairs a factory with the static check, so the check needs no popup object. Once a popup is
 * made and rendered, its view is handed to the base class as the display.
 */
#include "vess/ui/popups/VovidavuPopup.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/IdlePopupRegistry.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/views/VovidavuPopupView.h"

namespace vess::ui::popups {

namespace {
// Initialising this constant registers the class at static initialisation; nobody reads the value
// itself.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VovidavuPopup>(VovidavuPopup::QUALIFIED_NAME, {});
    return true;
}();

constexpr const char* HUB = "davave";
constexpr const char* HOG_VIEW = "hog_view";
} // namespace

VovidavuPopup::VovidavuPopup(ConstructionKey key)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}) {}

bool VovidavuPopup::canShowPopup() {
    const auto& island = managers::islands::UserIslandManager::instance().getActiveIsland();
    // With no active island the player counts as away from the hub, so a null key goes on to the
    // next checks.
    if (island && *island == HUB) {
        return false;
    }
    if (huds::WorldHUD::isInstantiated()) {
        const auto& mode = huds::WorldHUD::instance()->viewMode();
        if (mode && *mode == HOG_VIEW) {
            return false;
        }
    }
    return !managers::DavaveIslandManager::instance().visitedDavave() &&
           vess::managers::TutorialStatus::get().isTutorialPlayed(CART_CRAFT_TUTORIAL);
}

void VovidavuPopup::registerIdlePopup() {
    managers::IdlePopupRegistry::Entry entry;
    entry.make = [] { return r51core::ui::UIComponent::create<VovidavuPopup>(); };
    entry.canShowPopup = &VovidavuPopup::canShowPopup;
    auto& registry = managers::IdlePopupRegistry::instance();
    // The same entry goes in under two keys, so unregisterIdlePopup has to remove both.
    registry.add(IDLE_POPUP_NAME, entry);
    registry.add(QUALIFIED_NAME, entry);
}

void VovidavuPopup::unregisterIdlePopup() {
    auto& registry = managers::IdlePopupRegistry::instance();
    registry.remove(IDLE_POPUP_NAME);
    registry.remove(QUALIFIED_NAME);
}

void VovidavuPopup::render() {
    display(r51core::assets::WaitingForAssetsSprite::create<VovidavuPopupView>());
    VessPopup::render();
}

} // namespace vess::ui::popups
