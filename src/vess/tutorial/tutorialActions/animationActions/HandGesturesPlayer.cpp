/*
 * Shows a gesture clip until the gesture is made, then takes the clip off its layer and calls back
 * once. Loading, whether it succeeds or fails, leads to one listener on the scene event bus unless
 * done_ is already set; the event sets done_, which blocks a second answer. Cancelling sets the
 * same flag but drops the callback uncalled.
 */
#include "vess/tutorial/tutorialActions/animationActions/HandGesturesPlayer.h"

#include <memory>
#include <utility>

#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::animationActions {

using events::hog::HogEvent;

HandGesturesPlayer::HandGesturesPlayer(ConstructionKey key, r51core::assets::AssetDescriptorPtr clip,
                                       Callback callback, std::string clipName)
    : TutorialClipPlayer(key, std::move(clip), std::move(callback)), _clipName(std::move(clipName)) {}

HandGesturesPlayer::~HandGesturesPlayer() {
    zoomEnded_.remove();
    swipeEnded_.remove();
}

void HandGesturesPlayer::onAssetsArrived() {
    TutorialClipPlayer::onAssetsArrived();
    listenForGesture();
}

void HandGesturesPlayer::assetDownloadingFailed(platform::Event& evt) {
    TutorialClipPlayer::assetDownloadingFailed(evt);
    // The gesture is awaited even when the clip did not load.
    listenForGesture();
}

void HandGesturesPlayer::listenForGesture() {
    if (done_) {
        return;
    }
    // A clip name other than HAND_ZOOM waits for a swipe.
    const std::string type =
        _clipName == HAND_ZOOM ? HogEvent::RELEASE_ZOOM_EVENT : HogEvent::SWIPE_ACTION_END_EVENT;
    auto& bus = managers::hog::HOGEventManager::instance();
    // A weak reference, so the listener on the bus does not keep the player alive.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto& handle = _clipName == HAND_ZOOM ? zoomEnded_ : swipeEnded_;
    handle.remove();
    handle = bus.addEventListener(type, [weak, type](platform::Event&) {
        if (auto self = std::static_pointer_cast<HandGesturesPlayer>(weak.lock())) {
            self->gestureMade(type);
        }
    });
}

void HandGesturesPlayer::gestureMade(const std::string& type) {
    if (done_) {
        return;
    }
    done_ = true;
    // Read before the listeners are removed, since the text belongs to the listener being run.
    if (type == HogEvent::SWIPE_ACTION_END_EVENT) {
        TutorialManager::instance().trackStepWithPlatform("click_swipe-quadrant", "5.5");
    }
    zoomEnded_.remove();
    swipeEnded_.remove();
    // The layer may hold the last reference: taken off it, the player must last the call out.
    auto keep = shared_from_this();
    takeOffLayer();
    // Emptied before the call, so a cancel made inside it finds nothing left to drop.
    if (auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

void HandGesturesPlayer::cancel() {
    done_ = true;
    zoomEnded_.remove();
    swipeEnded_.remove();
    _callback = nullptr;
    auto keep = shared_from_this();
    if (_layerComponent) {
        takeOffLayer();
    }
}

} // namespace vess::tutorial::tutorialActions::animationActions
