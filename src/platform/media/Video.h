#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"

namespace platform::media {

class VideoPlayer;

// The runtime's classic video object on the display list: a bitmap the size the game gives it,
// refilled from the attached stream's frame on show each frame. Its width and height are the
// display size (scaling the video's pixels), 320 x 240 until set.
class Video : public Bitmap {
public:
    Video(int width = 320, int height = 240);
    ~Video() override;
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Null detaches; the player must outlive the attachment.
    void attachNetStream(const VideoPlayer* player);
    [[nodiscard]] const VideoPlayer* netStream() const { return player_; }
    // The size to show the video at, in the parent's pixels.
    void setVideoSize(double width, double height);
    // Copies the frame on show when it changed (a frame handler does this; tests may call it).
    bool update();
    void clear();

private:
    void fit();

    const VideoPlayer* player_ = nullptr;
    std::uint64_t serial_ = 0;
    double displayWidth_;
    double displayHeight_;
    std::uint64_t frameHandler_ = 0;
};

} // namespace platform::media
