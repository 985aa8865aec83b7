/*
 * Adds a vertical scroll bar to the shared inventory page through the two hooks the base calls.
 * The base asks for a new bar after it refills the list and for a new position after it lays the
 * page out; scrollBar_ holds the one bar in use.
 */
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"

#include <utility>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/ui/base/VessDeviceScrollBar.h"
#include "vess/ui/layout/ScrollContainer.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace vess::crafts::inventory::ui {

std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder> InventoryPopupView::show() {
    return vess::ui::popups::PopupManagerBV::instance().showSubviewClass(
        vess::ui::popups::history::SubviewClass::of<InventoryPopupView>());
}

// Runs on each refill of the list, so the previous bar is removed and disposed first. A null
// container therefore just takes the bar away.
void InventoryPopupView::setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& container) {
    if (auto old = std::move(scrollBar_)) {
        removeChild(old);
        old->dispose();
    }
    if (!container || isDisposed()) {
        return;
    }
    // The edge offsets are in points: at a scaleFactor of 2 the right one becomes -56 and the
    // bottom one -20.
    scrollBar_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::VessDeviceScrollBar>(
        container, vess::ui::VessDeviceScrollBar::VERT, SCROLL_BAR_LEFT * scaleFactor,
        SCROLL_BAR_RIGHT * scaleFactor, SCROLL_BAR_TOP * scaleFactor, SCROLL_BAR_BOTTOM * scaleFactor);
    addChild(scrollBar_);
}

void InventoryPopupView::repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>&) {
    if (scrollBar_ && !scrollBar_->isDisposed()) {
        scrollBar_->reposition();
    }
}

void InventoryPopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Off the page before it goes: taking it off lays the page out, which must not reach it half
    // disposed.
    if (auto bar = std::move(scrollBar_)) {
        removeChild(bar);
        bar->dispose();
    }
    InventoryPopupViewShared::dispose();
}

} // namespace vess::crafts::inventory::ui
