/*
 * Shows the notice that a building is unlocked as a queued popup. show() creates the popup from a
 * structure entity, the constructor reduces that entity to a BuildingUnlockView::Building, and
 * render() builds the view from this stored value. The entity is therefore not consulted again
 * when the popup's turn comes.
 */
#include "vess/ui/popups/BuildingUnlockPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<BuildingUnlockPopup>(
        BuildingUnlockPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

BuildingUnlockPopup::BuildingUnlockPopup(ConstructionKey key,
                                         const backend::seams::IStructureEntity& structureEntity)
    : BuildingUnlockPopup(key, BuildingUnlockView::Building::of(structureEntity)) {}

BuildingUnlockPopup::BuildingUnlockPopup(ConstructionKey key, BuildingUnlockView::Building building)
    : VessPopup(key), building_(std::move(building)) {}

void BuildingUnlockPopup::show(const backend::seams::IStructureEntity& structureEntity) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        // Before the popup layer exists there is nothing to show it on.
        platform::trace("BuildingUnlockPopup: the popup queue is not set up; not shown");
        return;
    }
    (void)popups.displayPopup(r51core::ui::UIComponent::create<BuildingUnlockPopup>(structureEntity));
}

void BuildingUnlockPopup::render() {
    std::weak_ptr<r51core::popups::Popup> weak =
        std::static_pointer_cast<r51core::popups::Popup>(shared_from_this());
    // The view's callback holds the popup weakly, because the popup displays the view and a strong
    // capture could keep both alive in a ring. If the popup is already gone, the callback does
    // nothing.
    auto view = r51core::assets::WaitingForAssetsSprite::create<BuildingUnlockView>(building_, [weak] {
        if (auto self = std::dynamic_pointer_cast<VessPopup>(weak.lock())) {
            self->closeThisPopup();
        }
    });
    // This member is weak, so display() has to take the owning reference.
    view_ = view;
    display(view);
    VessPopup::render();
}

} // namespace vess::ui::popups
