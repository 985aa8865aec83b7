#pragma once

namespace vess::audio {

// The configured volume and pan of each sound group. The groups start from them, and music and
// ambience fade out from their configured volume (not the group's current one).
class AudioConfig {
public:
    static constexpr double SOUND_VOLUME = 1;
    static constexpr double SOUND_PAN = 0;
    static constexpr double MUSIC_VOLUME = 1;
    static constexpr double MUSIC_PAN = 0;
    static constexpr double VOICE_VOLUME = 1;
    static constexpr double VOICE_PAN = 0;
    static constexpr double AMBIENCE_VOLUME = 1;
    static constexpr double AMBIENCE_PAN = 0;
};

} // namespace vess::audio
