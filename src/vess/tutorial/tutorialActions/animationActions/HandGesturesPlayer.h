#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/animationActions/TutorialClipPlayer.h"

namespace vess::tutorial::tutorialActions::animationActions {

// The hand clip that shows a gesture until the player makes it: "handZoom" waits for the end of a
// pinch in the scene, any other name for a swipe that moves the zoomed quadrant. Then it goes from
// the tutorial layer and calls back. A clip whose art fails still waits for the gesture.
class HandGesturesPlayer : public TutorialClipPlayer {
public:
    static constexpr const char* HAND_ZOOM = "handZoom";
    static constexpr const char* HAND_SWIPE = "handSwipe";

    HandGesturesPlayer(ConstructionKey key, r51core::assets::AssetDescriptorPtr clip, Callback callback,
                       std::string clipName);
    ~HandGesturesPlayer() override;

    [[nodiscard]] const std::string& clipName() const { return _clipName; }
    // Stops waiting without calling back (the step was cut short) and leaves the layer.
    void cancel();

protected:
    void onAssetsArrived() override;
    void assetDownloadingFailed(platform::Event& evt) override;

private:
    void listenForGesture();
    void gestureMade(const std::string& type);

    std::string _clipName;
    platform::ListenerHandle zoomEnded_;
    platform::ListenerHandle swipeEnded_;
    bool done_ = false;
};

} // namespace vess::tutorial::tutorialActions::animationActions
