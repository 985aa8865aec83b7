#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/Rectangle.h"
#include "platform/media/VideoTexture.h"

namespace platform::render {
class Renderer;
}

namespace platform::media {

class VideoPlayer;

// The stage's GPU video plane: a video drawn by the renderer below the GPU layer (and so below the
// display list), in the rectangle of its viewport in stage pixels. An empty viewport (0, 0, 0, 0)
// hides it. The GPU layer draws an opaque background, so the plane shows where the GPU layer is
// stopped, as the video player does for the time of a video.
//
// Availability is the runtime's report: a listener asks with requestAvailability() and gets one
// "stageVideoAvailability" event (a VideoPlaneAvailability) on a later pass; on desktop the plane
// is always available once a renderer carries it.
class VideoPlane : public Singleton<VideoPlane, ProcessReset::Scope::Process>, public EventDispatcher {
    friend Singleton;

public:
    static constexpr const char* AVAILABILITY = "stageVideoAvailability";
    // Its texture is released while the renderer lives; at exit the GL context may be gone first.
    static constexpr bool NEVER_DESTROYED = true;

    // Draws the plane first in `renderer`'s underlay, then what the underlay drew before (the GPU
    // layer). Call it again after the underlay is replaced. The renderer must outlive the plane's
    // hook: detach() first.
    void attachTo(render::Renderer& renderer);
    void detach();
    [[nodiscard]] bool available() const { return renderer_ != nullptr; }
    // One availability event, posted to the next pass of the main loop.
    void requestAvailability();

    // The stream shown (null: none). The player must outlive the attachment.
    void attachNetStream(const VideoPlayer* player);
    void setViewPort(const Rectangle& viewPort) { viewPort_ = viewPort; }
    [[nodiscard]] const Rectangle& viewPort() const { return viewPort_; }
    [[nodiscard]] VideoTexture& texture() { return texture_; }

    // Uploads the current frame and draws it (the underlay does this every frame).
    void draw(render::Renderer& renderer);

    // Detached, no stream, empty viewport.
    void reset();

    VideoPlane(const VideoPlane&) = delete;
    VideoPlane& operator=(const VideoPlane&) = delete;

private:
    VideoPlane() = default;

    render::Renderer* renderer_ = nullptr;
    std::function<void(render::Renderer&)> below_;
    Rectangle viewPort_;
    VideoTexture texture_;
    std::shared_ptr<int> token_ = std::make_shared<int>();
};

// The report of the plane's availability: "available" or "unavailable".
class VideoPlaneAvailability : public EventBase<VideoPlaneAvailability> {
public:
    explicit VideoPlaneAvailability(bool available)
        : EventBase(VideoPlane::AVAILABILITY), availability_(available ? "available" : "unavailable") {}
    [[nodiscard]] const std::string& availability() const { return availability_; }

private:
    std::string availability_;
};

} // namespace platform::media
