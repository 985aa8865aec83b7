/*
 * Runs the life of a game popup, from its dim overlay and loading spinner through layout to close
 * and disposal. The overlay renderer puts up the spinner while the display is not ready, and the
 * first of several paths to find it ready or the popup ending takes it down. The spinner and the
 * hold on network-status popups go together, so both are handled in renderOverlay and
 * removeLoader. Owner callbacks are moved out of their slots before they run, and what they throw
 * is logged.
 */
#include "vess/ui/popups/VessPopup.h"

#include <exception>
#include <utility>

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/core/IDisposable.h"
#include "r51core/ui/core/Screen.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/IWorldScreen.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace vess::ui::popups {

using datatypes::VessPopupCategoryEnum;

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VessPopup>(VessPopup::QUALIFIED_NAME, {});
    return true;
}();

constexpr double OVERLAY_ALPHA = 0.7;

r51core::popups::PopupManager& queue() {
    return r51core::popups::PopupManager::instance();
}
} // namespace

VessPopup::VessPopup(ConstructionKey key, const std::optional<CategoryList>& popupCategoryList,
                     std::shared_ptr<platform::Sprite> displaySprite)
    : Popup(key), scaleFactor(r51core::managers::DeviceConfigManager::instance().getUIScaleFactor()),
      displaySpriteQueued_(std::move(displaySprite)) {
    // `this` outlives the renderer: the popup owns it and the queue calls it only through the popup.
    customOverlayRenderer = [this](platform::Sprite& overlay) { renderOverlay(overlay); };
    // value_or returns the list by value, and the range-for keeps that temporary alive for the
    // whole loop.
    for (const auto* category : popupCategoryList.value_or(VessPopupCategoryEnum::DEFAULT_CATEGORIES)) {
        flagAsCategory(*category);
    }
}

VessPopup::~VessPopup() = default;

void VessPopup::runConstructorSteps() {
    Popup::runConstructorSteps();
    // A view assigned in a subclass's constructor could not learn its popup yet: there was no
    // shared owner to point to.
    linkHostedView(display());
}

// The state checks make a repeated click harmless: once the first close has marked the popup,
// later ones return here. A popup that the queue neither holds nor stages is left alone too.
void VessPopup::closeThisPopup(platform::Event* event) {
    if (isDisposed() || markedForKill()) {
        return;
    }
    auto self = std::static_pointer_cast<Popup>(shared_from_this());
    if (!queue().isQueued(self) && !queue().isStaged(self)) {
        return;
    }
    Popup::closeThisPopup(event);
}

void VessPopup::display(std::shared_ptr<platform::Sprite> value) {
    linkHostedView(value);
    // Drops the listener on the previous widget first; otherwise a replaced view becoming ready
    // would take down the spinner of its successor.
    displayReady_ = {};
    auto widget = std::dynamic_pointer_cast<r51core::assets::WaitingForAssetsSprite>(value);
    // A null value matches neither branch, so a spinner that is up stays up.
    if (value && (!widget || widget->isAllReady())) {
        removeLoader();
    } else if (widget) {
        // The handle goes with the popup, so the widget cannot call into a destroyed one.
        displayReady_ = widget->addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                                 [this](platform::Event&) { removeLoader(); });
    }
    Popup::display(std::move(value));
}

// Does nothing for a null view, for one that is not a PopupViewBase, or while no shared owner
// exists. The last case is why runConstructorSteps links again.
void VessPopup::linkHostedView(const std::shared_ptr<platform::Sprite>& view) {
    auto* popupView = dynamic_cast<PopupViewBase*>(view.get());
    auto weak = weak_from_this();
    if (popupView != nullptr && !weak.expired()) {
        popupView->hostPopup = std::static_pointer_cast<Popup>(weak.lock());
    }
}

bool VessPopup::displayIsReady() const {
    // The display given to the constructor counts: it is applied in the render that follows the
    // overlay within the same staging, and a spinner for that instant would drop a staged
    // network-status popup for nothing.
    const auto& d = display() ? display() : displaySpriteQueued_;
    if (!d) {
        return false;
    }
    auto* widget = dynamic_cast<r51core::assets::WaitingForAssetsSprite*>(d.get());
    return widget == nullptr || widget->isAllReady();
}

// May run repeatedly: the fill is cleared and redrawn, so the translucent black does not build up,
// and a spinner already in place is just centred again.
void VessPopup::renderOverlay(platform::Sprite& overlay) {
    const platform::Rectangle area(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
    auto* g = overlay.graphics();
    g->clear();
    g->beginFill(0x000000, OVERLAY_ALPHA);
    g->drawRect(area.x, area.y, area.width, area.height);
    g->endFill();
    if (displayIsReady()) {
        removeLoader();
        return;
    }
    if (!loaderMc_) {
        // Paired with the unsuppress in removeLoader, which acts when loaderMc_ is set. Changing
        // one side alone would leave the category held back or release it twice.
        queue().suppressCategory(VessPopupCategoryEnum::NET_STATUS_CATEGORY);
        loaderMc_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(overlay, 1, false);
    }
    r51core::ui::Align::alignTo(loaderMc_.get(), area, r51core::ui::Align::CENTER_ALL);
}

// Returns at once without a spinner, so the ready event, the overlay, the clean-up and dispose can
// all call it, in whatever order they come.
void VessPopup::removeLoader() {
    if (!loaderMc_) {
        return;
    }
    queue().unsuppressCategory(VessPopupCategoryEnum::NET_STATUS_CATEGORY);
    overlays::WorldLoadingScreen::removeLoader(std::exchange(loaderMc_, nullptr));
}

void VessPopup::assetDownloadFailed(platform::Event*) {
    if (refreshOnAssetFailure_) {
        backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
    }
}

void VessPopup::render() {
    if (displaySpriteQueued_) {
        // The slot is emptied as it is applied, so a second render does not put the constructor's
        // sprite back over a later display.
        display(std::exchange(displaySpriteQueued_, nullptr));
    }
    onAssetsArrived();
    Popup::render();
}

void VessPopup::onAssetsArrived() {
    if (isAllReady()) {
        updateLayout();
    }
}

// Looks up the current view at each call, so a resume reaches the world screens of the view
// current at that moment, even if another one was current at the pause. Popups with pausesGpu_ off
// touch neither.
void VessPopup::setWorldScreensPaused(bool paused) const {
    if (!pausesGpu_) {
        return;
    }
    const auto& view = r51core::ui::ViewManager::instance().currentView();
    if (!view) {
        return;
    }
    for (const auto& screen : view->screens()) {
        if (auto* world = dynamic_cast<IWorldScreen*>(screen.get())) {
            paused ? world->pause() : world->resume();
        }
    }
}

void VessPopup::onAddedToLayer() {
    setWorldScreensPaused(true);
    Popup::onAddedToLayer();
}

void VessPopup::onRemovedFromLayer() {
    // Keeps the popup alive through the base removal, which may release its last other owner, and
    // gives the close callback a valid pointer.
    auto self = std::static_pointer_cast<VessPopup>(shared_from_this());
    // Not counted: the first pausing popup to leave restarts the map.
    setWorldScreensPaused(false);
    Popup::onRemovedFromLayer();
    if (auto callback = std::exchange(onCloseCallback, nullptr)) {
        runGuarded("onCloseCallback", [&] { callback(self); });
    }
}

void VessPopup::cleanupPreTransition() {
    // The spinner goes as soon as closing starts, so network-status popups are not held back until
    // disposal.
    removeLoader();
    if (auto callback = std::exchange(onCleanupCallback, nullptr)) {
        auto self = std::static_pointer_cast<VessPopup>(shared_from_this());
        runGuarded("onCleanupCallback", [&] { callback(self); });
    }
    Popup::cleanupPreTransition();
}

void VessPopup::dispose() {
    // lock() gives null where shared_from_this() would throw if no shared owner is left. When
    // there is one, this keeps the popup alive until the last callback returns.
    auto self = weak_from_this().lock();
    displayReady_ = {};
    // A waiting widget is disposed unless that has already happened; another display is disposed
    // if it implements IDisposable, and a plain sprite is left as it is.
    if (const auto& d = display()) {
        if (auto* widget = dynamic_cast<r51core::assets::WaitingForAssetsSprite*>(d.get())) {
            if (!widget->isDisposed()) {
                widget->dispose();
            }
        } else if (auto* disposable = dynamic_cast<r51core::ui::IDisposable*>(d.get())) {
            disposable->dispose();
        }
    }
    Popup::dispose();
    // A disposed popup never becomes ready: its spinner would hold the network-status popups back.
    removeLoader();
    // Disposing while in the layer runs a nested dispose from the layer's removal; the slot is
    // emptied before the call, so the owner hears of it once.
    if (auto callback = std::exchange(onDisposeCB, nullptr)) {
        runGuarded("onDisposeCB", callback);
    }
}

// The reporter's name is built before the call, so the handlers do not depend on what the callback
// did to the popup. An exception with the text "bad id" from onCloseCallback is logged as
// "onCloseCallback failed: bad id"; something thrown that is not a std::exception is logged
// without a reason.
void VessPopup::runGuarded(const char* slot, const std::function<void()>& call) const {
    const auto reporter = "[object " + platform::ClassRegistry::instance().qualifiedNameOf(*this) + "]";
    try {
        call();
    } catch (const std::exception& e) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, reporter,
                                   std::string(slot) + " failed: " + e.what());
    } catch (...) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, reporter,
                                   std::string(slot) + " failed");
    }
}

} // namespace vess::ui::popups
