// The video decoder on arbitrary bytes, with small limits so that a case stays quick: whatever it
// opens is decoded to its end (or its first error), and a seek back to the start decodes again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/VideoDecoder.h"

using namespace platform::media;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    VideoLimits limits;
    limits.maxWidth = 512;
    limits.maxHeight = 512;
    limits.maxDurationMs = 60 * 1000;
    std::string error;
    auto decoder = VideoDecoder::openBytes(bytes, {}, &error, limits);
    if (!decoder) {
        return 0;
    }
    VideoFrame frame;
    std::vector<std::int16_t> samples;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < 400; ++step) {
            samples.clear();
            const auto result = decoder->next(frame, samples);
            if (result == VideoDecoder::Step::End || result == VideoDecoder::Step::Error) {
                break;
            }
        }
        if (!decoder->seek(0)) {
            break;
        }
    }
    return 0;
}
