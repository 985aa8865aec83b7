/*
 * Holds back a widget's completion until its own assets have arrived, the children it waits for
 * are ready and no pause is set. Each of these three paths ends in checkIfAllReady(), which runs
 * the arrival hooks and dispatches ASSETS_READY_EVENT. A waiting parent listens for that same
 * event on its children, so readiness climbs the tree from the leaves. Adding a child registers it
 * for waiting as long as the widget is not ready itself. The rest are asset getters that name this
 * widget as the default requester, tooltip bookkeeping undone by dispose(), and the popup for a
 * failed download.
 */
#include "vess/ui/base/VessWaitingForAssetsSprite.h"

#include <algorithm>

#include "backend/VessClientErrorReportManager.h"
#include "backend/managers/VessToolTipManager.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/BadConnectionTextEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

using r51core::assets::AssetsContentManager;
using r51core::assets::WaitingForAssetsSprite;

VessWaitingForAssetsSprite::VessWaitingForAssetsSprite(ConstructionKey key) : WaitingForAssetsSprite(key) {
    // On its own dispatcher: the registration dies with the widget.
    (void)addEventListener(platform::Event::ADDED_TO_STAGE,
                           [this](platform::Event& e) { onAddedToStage(e); });
}

VessWaitingForAssetsSprite::~VessWaitingForAssetsSprite() = default;

bool VessWaitingForAssetsSprite::isAllReady() const {
    return waiterReady_ && childrenLoading_.empty() && !assetArrivalPaused_;
}

// The base version is named explicitly because a plain call would reach this class's override and
// show the failure popup after a successful load.
void VessWaitingForAssetsSprite::onAssetsAndInstancesComplete(platform::Event& e) {
    // The base's failure handling only stops listening to the waiter, which completion needs too.
    WaitingForAssetsSprite::assetDownloadingFailed(e);
    waiterReady_ = true;
    checkIfAllReady();
}

// May complete more than once: pausing and resuming a loaded widget comes back here, skips
// onAssetsArrived() and runs afterAssetsArrived() again. Code in the latter must therefore bear
// repetition, while one-time building belongs in the former.
void VessWaitingForAssetsSprite::checkIfAllReady() {
    if (!isAllReady()) {
        return;
    }
    if (hideUntilAssetsLoad && !visible()) {
        setVisible(true);
    }
    if (!assetsAlreadyLoaded_) {
        onAssetsArrived();
        // Set only after the hook returns, so an explicit waitForChild() made inside
        // onAssetsArrived() is still accepted.
        assetsAlreadyLoaded_ = true;
    }
    afterAssetsArrived();
}

// Completion callbacks run before the event, so they are done by the time a waiting parent hears
// of this widget.
void VessWaitingForAssetsSprite::afterAssetsArrived() {
    triggerCompletionCallbacks();
    platform::Event ready(ASSETS_READY_EVENT);
    dispatchEvent(ready);
}

void VessWaitingForAssetsSprite::childIsReady(WaitingForAssetsSprite*) {}

// Returns true only while the child is still pending. A child that is already ready gets its
// childIsReady() call right here; once this widget has loaded, or for null, nothing happens. The
// child is not added to the display list.
bool VessWaitingForAssetsSprite::waitForChild(const std::shared_ptr<WaitingForAssetsSprite>& child) {
    if (assetsAlreadyLoaded_ || !child) {
        return false;
    }
    if (child->isAllReady()) {
        childIsReady(child.get());
        return false;
    }
    // One entry per child, since onChildReady() erases a single one. The entry owns the child,
    // which keeps the raw pointer in the listener valid for as long as it is registered.
    if (std::none_of(childrenLoading_.begin(), childrenLoading_.end(),
                     [&](const LoadingChild& c) { return c.child == child; })) {
        auto* raw = child.get();
        childrenLoading_.push_back(
            {child, child->addEventListener(
                        ASSETS_READY_EVENT, [this, raw](platform::Event&) { onChildReady(raw); }, false,
                        CHILD_READY_PRIORITY)});
    }
    if (hideUntilAssetsLoad && visible()) {
        setVisible(false);
    }
    return true;
}

void VessWaitingForAssetsSprite::onChildReady(WaitingForAssetsSprite* target) {
    // Kept alive through the hooks: the list may hold the last reference.
    std::shared_ptr<WaitingForAssetsSprite> keep;
    // The entry has to go before checkIfAllReady(), which demands an empty list. With two children
    // pending and the widget's own assets loaded, the first leaves one entry and the check fails;
    // the second empties the list and completes the widget.
    auto it = std::find_if(childrenLoading_.begin(), childrenLoading_.end(),
                           [target](const LoadingChild& c) { return c.child.get() == target; });
    if (it == childrenLoading_.end()) {
        return;
    }
    keep = it->child;
    childrenLoading_.erase(it); // ends the registration
    childIsReady(target);
    checkIfAllReady();
}

void VessWaitingForAssetsSprite::setAssetArrivalPaused(bool value) {
    if (value == assetArrivalPaused_) {
        return;
    }
    assetArrivalPaused_ = value;
    // Assets and children may have finished during the pause, when their checks failed, so
    // resuming has to check again.
    if (!value) {
        checkIfAllReady();
    }
}

void VessWaitingForAssetsSprite::setPauseAssetsUntilStage(bool value) {
    pauseAssetsUntilStage_ = value;
    // After loading, the pause is never applied, even for true. Passing false also lifts a pause
    // set directly through setAssetArrivalPaused(), which is what reaching the stage does.
    setAssetArrivalPaused(value && !assetsAlreadyLoaded_);
}

void VessWaitingForAssetsSprite::onAddedToStage(platform::Event& e) {
    if (e.target() != this) {
        return;
    }
    setPauseAssetsUntilStage(false);
}

void VessWaitingForAssetsSprite::doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) {
    // A child of another type casts to null, which waitForChild() turns down.
    if (waitForChildren && !isAllReady()) {
        waitForChild(std::dynamic_pointer_cast<WaitingForAssetsSprite>(child));
    }
}

std::shared_ptr<platform::DisplayObject>
VessWaitingForAssetsSprite::addChild(std::shared_ptr<platform::DisplayObject> child) {
    // Registration comes before the child joins the display list: a child paused until it reaches
    // the stage can become ready during the add, and its event would otherwise be missed.
    doActionAddChild(child);
    return platform::Sprite::addChild(std::move(child));
}

std::shared_ptr<platform::DisplayObject>
VessWaitingForAssetsSprite::addChildAt(std::shared_ptr<platform::DisplayObject> child, int index) {
    doActionAddChild(child);
    return platform::Sprite::addChildAt(std::move(child), index);
}

void VessWaitingForAssetsSprite::addAssetToDownloadBatch(
    const std::vector<r51core::assets::AssetDescriptorPtr>& descriptors) {
    // A null entry is logged with its index and skipped; the others are still queued.
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        if (descriptors[i]) {
            addAssetToDownload(descriptors[i]);
        } else {
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "VessWaitingForAssetsSprite",
                                       "addAssetToDownloadBatch(): Argument " + std::to_string(i) +
                                           " is not a valide IAssetDescriptor object");
        }
    }
}

std::shared_ptr<platform::Sprite>
VessWaitingForAssetsSprite::getSpriteBitmapCached(const r51core::assets::AssetDescriptorPtr& ad,
                                                  r51core::assets::IAssetsContentRequester* requester,
                                                  bool throwError) {
    return AssetsContentManager::instance().getSpriteBitmapCached(ad, requester ? requester : this,
                                                                  throwError);
}

std::shared_ptr<platform::Sprite>
VessWaitingForAssetsSprite::getSpriteAsset(const r51core::assets::AssetDescriptorPtr& ad,
                                           r51core::assets::IAssetsContentRequester* requester,
                                           bool throwError) {
    return AssetsContentManager::instance().getAnimatedSpriteInstance(ad, requester ? requester : this,
                                                                      throwError);
}

std::shared_ptr<platform::MovieClip>
VessWaitingForAssetsSprite::getClipAsset(const r51core::assets::AssetDescriptorPtr& ad,
                                         r51core::assets::IAssetsContentRequester* requester,
                                         bool throwError) {
    // Null when the library instance is not a MovieClip. A clip that is found is stopped on frame
    // 1, so callers start it themselves.
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
        AssetsContentManager::instance().getInstanceFromLibrary(ad, requester ? requester : this,
                                                                throwError));
    if (clip) {
        clip->gotoAndStop(1);
    }
    return clip;
}

std::shared_ptr<platform::Sprite> VessWaitingForAssetsSprite::getButtonAsset(
    const r51core::assets::AssetDescriptorPtr& ad, const std::string& childLabelName,
    const std::optional<std::string>& labelText, bool addDefaultClickHandler,
    std::function<void(platform::Event&)> onClickCB, r51core::assets::IAssetsContentRequester* requester,
    bool throwError) {
    auto sprite = getSpriteAsset(ad, requester, throwError);
    if (sprite) {
        (void)VessButton::convertToButton(sprite, childLabelName, labelText, addDefaultClickHandler,
                                          std::move(onClickCB));
        // Mouse events then target the button sprite itself instead of the parts inside it.
        sprite->setMouseChildren(false);
    }
    return sprite;
}

void VessWaitingForAssetsSprite::getSingleAsset(const r51core::assets::AssetDescriptorPtr& ad,
                                                std::function<void(platform::Event*)> onLoadCallback,
                                                std::function<void(platform::Event*)> onErrorCallback) {
    // Goes straight to the loader manager, so isAllReady() does not wait for this asset; the
    // callbacks are the only notice.
    r51core::assets::AssetsLoaderManager::instance().getSingleAsset(ad, std::move(onLoadCallback),
                                                                    std::move(onErrorCallback));
}

// Only detaches the asset from its parent; it is not disposed.
void VessWaitingForAssetsSprite::releaseAsset(const std::shared_ptr<platform::DisplayObject>& asset) {
    if (asset && asset->parent()) {
        asset->parent()->removeChild(asset.get());
    }
}

void VessWaitingForAssetsSprite::setToolTip(const std::shared_ptr<platform::DisplayObject>& asset,
                                            const std::string& tooltipParams) {
    if (isDisposed() || !asset) {
        return;
    }
    // Only accepted registrations are recorded, for dispose() to undo. A disposed widget is turned
    // away above because that clean-up has already run.
    if (backend::managers::VessToolTipManager::instance().registerTooltip(asset, tooltipParams)) {
        registeredTips_.push_back(asset);
    }
}

void VessWaitingForAssetsSprite::assetDownloadingFailed(platform::Event& evt) {
    // waiterReady_ is not set on this path, so a failed download does not complete the widget.
    WaitingForAssetsSprite::assetDownloadingFailed(evt);
    showAssetFailurePopup();
}

void VessWaitingForAssetsSprite::showAssetFailurePopup() {
    using backend::VessClientErrorReportManager;
    using datatypes::BadConnectionTextEnum;
    const std::string locale = VessClientErrorReportManager::gameLocaleOf(
        r51core::managers::DeviceConfigManager::instance().device_locale());
    // The built-in texts for the device's locale serve when the text manager has no data yet, as
    // when the connection fails early; otherwise its own texts replace them.
    std::string body =
        BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_BODY_MAP(), locale);
    std::string header =
        BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_HEADER_MAP(), locale);
    const auto& texts = r51core::managers::I18nManager::instance();
    if (texts.hasData()) {
        body = texts.getGenericText(FAILURE_POPUP_BODY_KEY);
        header = texts.getGenericText(FAILURE_POPUP_HEADER_KEY);
    }
    VessClientErrorReportManager::showGenericBlockingPopup(FAILURE_POPUP_CODE, header, body, true);
}

void VessWaitingForAssetsSprite::dispose() {
    // The list is emptied first, so a child event arriving during the disposals finds no entry and
    // cannot complete this widget. Each registration also ends before its child is disposed.
    // Children still pending are disposed here even if they were never added to the display list.
    auto loading = std::move(childrenLoading_);
    childrenLoading_.clear();
    for (auto& entry : loading) {
        entry.ready.reset();
        if (!entry.child->isDisposed()) {
            entry.child->dispose();
        }
    }
    WaitingForAssetsSprite::dispose();
    // The tips are held weakly, so an asset that is already gone is passed over.
    for (auto& weak : registeredTips_) {
        if (auto tip = weak.lock()) {
            backend::managers::VessToolTipManager::instance().unregister(tip);
        }
    }
    registeredTips_.clear();
}

} // namespace vess::ui
