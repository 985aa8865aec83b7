/*
 * Wraps the slots overlay view in a popup: render() makes the view and sets it as the display,
 * from which overlayView() reads it back, so no second pointer is kept.
 */
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/managers/TutorialStatus.h"

namespace vess::crafts::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CraftSlotsPopup>(CraftSlotsPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

CraftSlotsPopup::CraftSlotsPopup(ConstructionKey key) : VessPopup(key) {
    closeButtonAndr_ = true;
}

std::shared_ptr<views::CraftSlotsOverlayView> CraftSlotsPopup::overlayView() const {
    return std::dynamic_pointer_cast<views::CraftSlotsOverlayView>(display());
}

void CraftSlotsPopup::render() {
    // The view must be the display before the base renders.
    display(r51core::assets::WaitingForAssetsSprite::create<views::CraftSlotsOverlayView>());
    VessPopup::render();
}

// The tutorial is tried after the base's own showing work, and its result is not needed.
void CraftSlotsPopup::onShow() {
    VessPopup::onShow();
    (void)vess::managers::TutorialStatus::get().tryLaunchingTutorial(SLOT_TUTORIAL);
}

} // namespace vess::crafts::ui::popups
