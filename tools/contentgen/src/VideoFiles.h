#pragma once
// Small story videos the generator encodes itself with libavcodec's own encoders (MPEG-4 Part 2
// pictures, AAC sound, in an MP4 file), bit-exact and on one thread, so the same settings give the same
// bytes. Every frame shows its number as a row of large black and white blocks (binary, most
// significant bit left) across the middle of a dark blue picture, which survives the encoder's
// loss and reads back from any decoded frame (readFrameNumber). The sound is a steady sine tone.

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

struct VideoFileSpec {
    int width = 320;
    int height = 240;
    int fps = 30;
    double seconds = 6;
    bool sound = true;
    double toneHz = 440;
    int keyFrameInterval = 15; // frames between key frames, so that seeks land close by
};

// Throws std::runtime_error when the encoders refuse the settings.
[[nodiscard]] std::vector<std::uint8_t> encodeVideo(const VideoFileSpec& spec);

// The good file cut short: its index (written at the end) is lost, so it does not open.
[[nodiscard]] std::vector<std::uint8_t> corruptVideo(const std::vector<std::uint8_t>& good);

// Bits of the frame number the blocks show.
inline constexpr int VIDEO_NUMBER_BITS = 10;

// The number shown by a decoded frame (0xAARRGGBB words, rows top first); -1 when the middle row
// holds no such blocks.
[[nodiscard]] int readFrameNumber(const std::uint32_t* argb, int width, int height);

// The story videos of the generated world, by name (the file name without folder and extension).
struct StoryVideo {
    std::string name;
    std::string file; // below the content root
    VideoFileSpec spec;
    bool corrupt = false;
};
[[nodiscard]] const std::vector<StoryVideo>& storyVideos();

// The 1280 x 720, 30 fps video the benchmark decodes (10 s), written only on request.
[[nodiscard]] VideoFileSpec benchmarkVideoSpec();

} // namespace contentgen
