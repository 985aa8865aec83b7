/*
 * Gives popup views their close button, title and content rectangle. createCloseButton runs when
 * assets are requested, so that the view waits for the button, and again on arrival, when the
 * button can be placed. Title text and visibility are kept in the view and applied once a subclass
 * has supplied a title field. The close button's callback leads to closeParentPopup, which picks
 * the popup to close and then announces the click.
 */
#include "vess/ui/popups/views/base/PopupViewBase.h"

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/Game.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::ui::popups {

// The rectangle starts as the game area, so a view that does not override configureMaxViewArea
// still has one to lay out in.
PopupViewBase::PopupViewBase(ConstructionKey key, bool showCloseButton)
    : UIComponentSprite(key), showCloseButton_(showCloseButton), contentRect_(gameArea()) {}

platform::Rectangle PopupViewBase::gameArea() {
    return platform::Rectangle(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
}

void PopupViewBase::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    createCloseButton();
}

void PopupViewBase::createCloseButton() {
    // A repeated call keeps the existing button and only settles its visibility and place. With
    // the flag off none is made, and setShowCloseButton then just records its value.
    if (closeBtn_) {
        closeBtn_->setVisible(isAllReady() && showCloseButton_);
    } else if (showCloseButton_) {
        setCloseBtn(makeCloseButton());
    }
    setShowCloseButton(showCloseButton_);
}

std::shared_ptr<PopupCloseButton> PopupViewBase::makeCloseButton(std::shared_ptr<platform::Sprite> art) {
    // The button holds the view weakly: it closes the popup only while the view lives.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    return WaitingForAssetsSprite::create<PopupCloseButton>(
        [this, weak] {
            if (auto keep = weak.lock()) {
                closeParentPopup();
            }
        },
        std::move(art));
}

void PopupViewBase::setCloseBtn(const std::shared_ptr<PopupCloseButton>& value) {
    // Passing the current button again must not dispose it.
    if (closeBtn_ && closeBtn_ != value) {
        closeBtn_->dispose();
    }
    closeBtn_ = value;
    // On a ready view the new button is stored but not put on the display here; that takes a
    // setShowCloseButton call.
    if (closeBtn_ && !isAllReady()) {
        waitForChild(closeBtn_);
    }
}

void PopupViewBase::setShowCloseButton(bool value) {
    showCloseButton_ = value;
    if (!closeBtn_) {
        return;
    }
    closeBtn_->setVisible(value);
    // Until the view is ready only the visibility is set; onAssetsArrived comes back through
    // createCloseButton to place the button.
    if (!isAllReady()) {
        return;
    }
    if (value) {
        addChild(closeBtn_);
    } else {
        removeChildFromParent(closeBtn_);
    }
}

void PopupViewBase::onAssetsArrived() {
    if (titleTf_) {
        titleTf_->setVisible(showTitle_);
    }
    createCloseButton();
    UIComponentSprite::onAssetsArrived();
}

const std::string& PopupViewBase::title() const {
    // The result is a reference, so an unset title needs a string that outlives the call.
    static const std::string empty;
    return title_ ? *title_ : empty;
}

void PopupViewBase::setTitle(const std::optional<std::string>& value) {
    // A missing value becomes a present but empty string, so the dereference below has something
    // to read.
    title_ = value.value_or(std::string());
    if (titleTf_) {
        titleTf_->setText(*title_);
        GameText::shrinkTextSizeToWidth(*titleTf_, titleTf_->width());
        invalidate();
    }
}

void PopupViewBase::setShowTitle(bool value) {
    showTitle_ = value;
    if (titleTf_) {
        titleTf_->setVisible(value);
    }
}

void PopupViewBase::setContentRect(const platform::Rectangle& value) {
    contentRect_ = value;
    invalidate();
}

void PopupViewBase::onStageResized(platform::Event& e) {
    configureMaxViewArea();
    UIComponentSprite::onStageResized(e);
}

void PopupViewBase::closeParentPopup(platform::Event*) {
    // Closing disposes this view with its popup.
    auto keep = weak_from_this().lock();
    auto& queue = r51core::popups::PopupManager::instance();
    if (auto popup = queue.getPopupWithView(this)) {
        popup->closeThisPopup();
    } else if (auto host = hostPopup.lock()) {
        host->closeThisPopup();
    } else {
        queue.killActivePopups();
    }
    // Sent on each of the three paths, after the close request, so listeners hear it even when no
    // popup was found for this view.
    platform::Event clicked(POPUP_CLOSE_BUTTON_CLICKED);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(clicked);
}

void PopupViewBase::dispose() {
    if (isDisposed()) {
        return;
    }
    // A button hidden by setShowCloseButton(false) is off the display, so it is disposed
    // explicitly. The title field is only released, since a subclass may have borrowed it from its
    // background.
    if (closeBtn_) {
        closeBtn_->dispose();
    }
    UIComponentSprite::dispose();
    closeBtn_.reset();
    titleTf_.reset();
    hostPopup.reset();
}

} // namespace vess::ui::popups
