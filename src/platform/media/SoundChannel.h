#pragma once

#include <cstdint>

namespace platform::media {

// One play of a sound: the output's channel and the generation the mixer gave that play. Channels
// are reused once free; the generation tells a report of an earlier play apart from the current one.
struct SoundChannel {
    int channel = -1;
    std::uint64_t generation = 0;

    friend bool operator==(const SoundChannel&, const SoundChannel&) = default;
};

} // namespace platform::media
