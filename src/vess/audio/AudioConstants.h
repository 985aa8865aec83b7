#pragma once

namespace vess::audio {

// The sound types: the audio manager's table keys and the type of every sound it makes.
class AudioConstants {
public:
    static constexpr const char* SOUND = "sound";
    static constexpr const char* SOUND_LOOP = "soundloop";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* AMBIENCE = "ambience";
    static constexpr const char* VOICE = "voice";
    // Every group at once; never the type of a sound.
    static constexpr const char* ALL = "All";
};

} // namespace vess::audio
