#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::media {

// One decoded picture: opaque pixels as 0xAARRGGBB words, rows top first, and its presentation
// time. Frames are pooled by the player, so the pixel vector keeps its storage between uses.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double timeMs = 0;
    std::int64_t number = 0; // 0 for the first frame of the file, counted by the decoder
    std::vector<std::uint32_t> pixels;
};

// What the resampler produces: interleaved signed 16-bit samples at the mixer's rate and channel
// count.
struct VideoAudioFormat {
    int rate = 44100;
    int channels = 2;
};

// The limits a file must keep to, since the bytes may come from anywhere: larger pictures, more
// streams or a longer duration refuse the file before anything is decoded.
struct VideoLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    unsigned maxStreams = 8;
    double maxDurationMs = 30.0 * 60 * 1000;
};

// FFmpeg's demuxer and decoders for one file, read from memory (our own I/O callbacks) or from a
// local path. Not thread-safe: the player's worker is its only user. Every failure, from the first
// probe to the last packet, is a text in `error()`, never a crash.
class VideoDecoder {
public:
    enum class Step { Video, Audio, End, Error };

    // Null with the reason in `error` when the bytes are not a video this decoder plays.
    [[nodiscard]] static std::unique_ptr<VideoDecoder>
    openBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const VideoAudioFormat& audio,
              std::string* error, const VideoLimits& limits = {});
    [[nodiscard]] static std::unique_ptr<VideoDecoder> openFile(const std::string& path,
                                                                const VideoAudioFormat& audio,
                                                                std::string* error,
                                                                const VideoLimits& limits = {});
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] double durationMs() const;
    [[nodiscard]] double frameRate() const;
    [[nodiscard]] bool hasAudio() const;
    [[nodiscard]] const std::string& error() const;

    // Decodes until the next picture (into `frame`, whose storage is reused) or the next block of
    // samples (appended to `samples`). End once both streams are drained; Error on any failure.
    Step next(VideoFrame& frame, std::vector<std::int16_t>& samples);
    // To the key frame at or before `ms`; the pictures before `ms` are then decoded and skipped by
    // the caller. False (and Error from then on) when the demuxer cannot seek.
    bool seek(double ms);

    struct Impl;

private:
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::media
