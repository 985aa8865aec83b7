#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/media/VideoDecoder.h"

namespace platform::media {

// The decoded sound of a video between the player's worker, which appends, and the audio thread,
// which takes. The audio thread counts every sample frame it plays while the stream is not paused,
// silence of an empty queue included, so the sound's clock runs on at the device's pace even when
// the decoder falls behind (the pictures then drop, not the clock).
class VideoSoundQueue {
public:
    explicit VideoSoundQueue(VideoAudioFormat format) : format_(format) {}

    [[nodiscard]] const VideoAudioFormat& format() const { return format_; }
    void append(const std::int16_t* samples, std::size_t count);
    // Fills `count` interleaved samples, silence where the queue runs dry.
    void take(std::int16_t* out, std::size_t count);
    // Forgets the samples and restarts the played count (a seek).
    void clear();
    // Forgets the samples only (the worker, after its seek, drops what it decoded before it).
    void dropSamples();
    [[nodiscard]] double bufferedMs() const;
    void setPaused(bool paused) { paused_ = paused; }
    // Sample frames played since the start (or the last clear).
    [[nodiscard]] std::int64_t playedFrames() const { return played_; }

private:
    VideoAudioFormat format_;
    mutable std::mutex mutex_;
    std::deque<std::int16_t> samples_;
    std::atomic<bool> paused_{false};
    std::atomic<std::int64_t> played_{0};
};

// A video's sound on a channel of SDL2_mixer reserved for it, above the sound mixer's own: a
// silent chunk loops on the channel and an effect of the channel writes the video's samples in its
// place, so the mixer's volume, output format and device are the video's too.
class VideoAudio {
public:
    // The mixer's output format; none when no device is open (the video then plays silent).
    [[nodiscard]] static std::optional<VideoAudioFormat> deviceFormat();

    VideoAudio() = default;
    ~VideoAudio();
    VideoAudio(const VideoAudio&) = delete;
    VideoAudio& operator=(const VideoAudio&) = delete;

    // False when there is no device or no channel could be reserved.
    bool start(std::shared_ptr<VideoSoundQueue> queue, double volume);
    void stop();
    // 0..1; 0 keeps the channel playing, silent.
    void setVolume(double volume);
    [[nodiscard]] bool active() const { return channel_ >= 0; }

private:
    std::shared_ptr<VideoSoundQueue> queue_;
    int channel_ = -1;
    int channelsBefore_ = 0;
    std::vector<std::uint8_t> silence_;
    void* chunk_ = nullptr;
};

} // namespace platform::media
