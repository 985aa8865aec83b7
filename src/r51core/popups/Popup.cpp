/*
 * Reports each stage of a popup's life on the global bus, keeps it centred in the application
 * area, and passes closing and readiness on to PopupManager. Every event carries the popup itself
 * as a shared pointer, so the popup must be owned by one before any is sent. The layer and asset
 * handlers extend those of UIComponent, and their order around the base call matters.
 */
#include "r51core/popups/Popup.h"

#include <algorithm>

#include "platform/core/Event.h"
#include "r51core/Game.h"
#include "r51core/backend/ClientErrorReportManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"

namespace r51core::popups {

namespace {
// The initialiser runs during static initialisation and registers the class under its qualified
// name; the constant itself is never read.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<Popup>(Popup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

Popup::Popup(ConstructionKey key, const std::shared_ptr<platform::DisplayObject>& primaryDisplay)
    : UIComponent(key, primaryDisplay, 0) {}

Popup::Popup(ConstructionKey key, const assets::AssetDescriptorPtr& primaryDescriptor)
    : UIComponent(key, primaryDescriptor, 0) {}

// The created event is sent from here and not from a constructor, because shared_from_this needs
// an owning shared pointer, which does not exist while the constructor runs.
void Popup::runConstructorSteps() {
    UIComponent::runConstructorSteps();
    send(PopupEvent::POPUP_CREATED);
}

void Popup::send(const char* type) {
    PopupEvent event(type, std::static_pointer_cast<Popup>(shared_from_this()));
    managers::GlobalEventManager::instance().dispatchEvent(event);
}

void Popup::flagAsCategory(const PopupCategory& category) {
    if (!categories_) {
        categories_.emplace();
    }
    // Stores the address, and isInCategory compares addresses, so a category must outlive the
    // popup and an equal copy of it does not match.
    categories_->push_back(&category);
}

bool Popup::isInCategory(const PopupCategory& category) const {
    return categories_ &&
           std::find(categories_->begin(), categories_->end(), &category) != categories_->end();
}

bool Popup::isIdle() const {
    return isInCategory(PopupCategoriesEnum::IDLE);
}

void Popup::alignX() {
    if (display()) {
        // An application width of 800 and a display 200 wide give x = 400 - 100 = 300. A display
        // wider than the application gets a negative x, so it overhangs both sides equally.
        setX(Game::appWidth() * 0.5 - display()->width() * 0.5);
    }
}

void Popup::alignY() {
    if (display()) {
        setY(Game::appHeight() * 0.5 - display()->height() * 0.5);
    }
}

void Popup::onShow() {
    send(PopupEvent::POPUP_SHOWN);
}

void Popup::cleanupPreTransition() {
    clearWaiter();
    send(PopupEvent::POPUP_REMOVED);
}

// The button-mode test looks at the object whose listener is running. A call without an event, or
// one whose current target is not a sprite, closes the popup directly.
void Popup::closeThisPopup(platform::Event* event) {
    if (event != nullptr) {
        auto* target = dynamic_cast<platform::Sprite*>(event->currentTarget());
        if (target != nullptr && !target->buttonMode()) {
            return;
        }
    }
    PopupManager::instance().killPopup(std::static_pointer_cast<Popup>(shared_from_this()));
}

void Popup::postRender() {
    UIComponent::postRender();
    // Centring reads the display's size, so it follows the base render and is repeated after every
    // render.
    alignX();
    alignY();
}

void Popup::onAddedToLayer() {
    UIComponent::onAddedToLayer();
    send(PopupEvent::POPUP_ADDED_TO_STAGE);
}

void Popup::onRemovedFromLayer() {
    // Kept alive to the end: disposing may drop the last other owner.
    auto self = std::static_pointer_cast<Popup>(shared_from_this());
    // Disposal comes before the base handler and the event, so listeners to the removal receive a
    // popup that is already disposed unless autoDisposeOnLayerChange is off.
    if (autoDisposeOnLayerChange) {
        dispose();
    }
    UIComponent::onRemovedFromLayer();
    send(PopupEvent::POPUP_REMOVED_FROM_STAGE);
}

void Popup::assetDownloadFailed(platform::Event*) {
    if (refreshOnAssetFailure_) {
        backend::ClientErrorReportManager::current().showAssetLoadingFailedPopup();
    }
}

void Popup::onAssetsAndInstancesComplete(platform::Event* event) {
    UIComponent::onAssetsAndInstancesComplete(event);
    // Checked after the base handler has run; the queue is told only when the whole component is
    // ready.
    if (isAllReady()) {
        PopupManager::instance().checkTransitionOnPopup(std::static_pointer_cast<Popup>(shared_from_this()));
    }
}

} // namespace r51core::popups
