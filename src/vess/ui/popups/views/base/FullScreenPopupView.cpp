/*
 * Stretches a popup view over the whole game area. The background is created and waited for while
 * assets load; on arrival its title field is borrowed into titleTf_, the background goes to the
 * bottom of the child list and the stored title is applied. Each layout then fits background,
 * close button and title to contentRect_.
 */
#include "vess/ui/popups/views/base/FullScreenPopupView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/utils/Layout.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/FullPopupBackground.h"

namespace vess::ui::popups {

using r51core::ui::Align;
using r51core::ui::Layout;

FullScreenPopupView::FullScreenPopupView(ConstructionKey key, bool showTitle, bool showCloseButton)
    : PopupViewBase(key, showCloseButton) {
    // A base-class member cannot stand in this constructor's initializer list, so the flag is set
    // in the body.
    showTitle_ = showTitle;
}

void FullScreenPopupView::addAssetsRequired() {
    // The rectangle comes first, so the close button and the background are created with the
    // current game area already in contentRect_.
    configureMaxViewArea();
    PopupViewBase::addAssetsRequired();
    createBackground();
}

void FullScreenPopupView::createBackground() {
    popupBackground_ = WaitingForAssetsSprite::create<FullPopupBackground>();
    waitForChild(popupBackground_);
}

void FullScreenPopupView::configureMaxViewArea() {
    setContentRect(gameArea());
}

void FullScreenPopupView::showBackground(bool value) {
    if (!popupBackground_) {
        return;
    }
    if (value) {
        addChildAt(popupBackground_, 0);
    } else {
        removeChildFromParent(popupBackground_);
    }
}

void FullScreenPopupView::onAssetsArrived() {
    if (popupBackground_) {
        // createBackground is virtual, so a subclass may supply another kind of background; the
        // cast then fails and titleTf_ stays as it was.
        if (auto* full = dynamic_cast<FullPopupBackground*>(popupBackground_.get())) {
            titleTf_ = full->titleTf();
        }
        addChildAt(popupBackground_, 0);
        if (titleTf_) {
            addChild(titleTf_);
        }
    }
    // The title field must be in titleTf_ by now, because the base applies showTitle_ to it.
    PopupViewBase::onAssetsArrived();
    // The field exists only now: it shows a title set before.
    setTitle(title_);
}

void FullScreenPopupView::updateLayout() {
    PopupViewBase::updateLayout();
    if (popupBackground_) {
        Layout::scale(popupBackground_.get(), contentRect_.width, contentRect_.height, Layout::EXACT_FIT);
        Align::alignTo(popupBackground_.get(), contentRect_, Align::TOP_LEFT);
    }
    if (closeBtn_ && showCloseButton_) {
        Align::alignTo(closeBtn_.get(), contentRect_, Align::TOP_RIGHT);
    }
    Align::alignTo(titleTf_.get(), contentRect_, Align::CENTER_X);
}

void FullScreenPopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    // showBackground(false) may have taken the background off the view, so it is disposed
    // explicitly.
    if (popupBackground_) {
        popupBackground_->dispose();
    }
    PopupViewBase::dispose();
    popupBackground_.reset();
}

} // namespace vess::ui::popups
