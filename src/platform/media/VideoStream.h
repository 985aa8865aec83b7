#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/ByteSource.h"

namespace platform::media {

// The minimal progressive video stream: fetches the file, reports the runtime's status codes
// ("NetStream.Play.Start" when the first bytes arrive, "NetStream.Play.StreamNotFound" when the
// file cannot be fetched) and its byte counts, and keeps the bytes for the video player.
class VideoStream {
public:
    static constexpr const char* PLAY_START = "NetStream.Play.Start";
    static constexpr const char* STREAM_NOT_FOUND = "NetStream.Play.StreamNotFound";

    std::function<void(const std::string& code)> onStatus;
    std::function<void(const std::string& text)> onIOError;
    // All bytes are in (the video player then opens them).
    std::function<void()> onComplete;

    VideoStream() = default;
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    void play(const std::string& url);
    void seek(double seconds) { time_ = seconds; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void close() { source_.close(); }

    [[nodiscard]] double bytesLoaded() const { return bytesLoaded_; }
    [[nodiscard]] double bytesTotal() const { return bytesTotal_; }
    [[nodiscard]] double bufferLength() const { return 0; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    ByteSource source_;
    std::vector<std::uint8_t> bytes_;
    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    double time_ = 0;
    bool paused_ = false;
};

} // namespace platform::media
