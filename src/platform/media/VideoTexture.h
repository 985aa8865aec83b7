#pragma once

#include <cstdint>
#include <memory>

namespace platform::gpu {
class Texture;
}

namespace platform::media {

class VideoPlayer;

// The one GPU texture a video is shown in: made at the video's size with its first frame, then
// refilled in place whenever the player shows another frame, so that whatever draws it keeps the
// same texture. After a context loss it uploads the frame on show again. The player must outlive
// it, or be detached first (attach(nullptr)).
class VideoTexture {
public:
    VideoTexture() = default;
    ~VideoTexture();
    VideoTexture(const VideoTexture&) = delete;
    VideoTexture& operator=(const VideoTexture&) = delete;

    void attach(const VideoPlayer* player);
    [[nodiscard]] const VideoPlayer* player() const { return player_; }
    // Uploads the frame on show when it changed since the last call (the main loop, before drawing).
    // Returns whether it uploaded.
    bool update();
    // Null until the first frame.
    [[nodiscard]] const std::shared_ptr<gpu::Texture>& texture() const { return texture_; }
    [[nodiscard]] std::uint64_t uploads() const { return uploads_; }

private:
    void release();

    const VideoPlayer* player_ = nullptr;
    std::shared_ptr<gpu::Texture> texture_;
    std::uint64_t serial_ = 0;
    std::uint64_t uploads_ = 0;
};

} // namespace platform::media
