#pragma once

#include <string>

namespace backend::seams {

// Sound and music: the audio manager.
class IAudio {
public:
    virtual ~IAudio() = default;
    // Restores the stored audio settings.
    virtual void restoreSettings() = 0;
    // Plays the sound file of asset id `filename` on the channel type `type` ("sound", "soundloop",
    // "music", "ambience" or "voice"), loading it on first use. A music or an ambience first stops
    // every one of its type, then fades in and loops.
    virtual void CreateAndPlay(const std::string& filename, const std::string& type) = 0;
    // Stops every sound of a type ("All" for every type): "sound" also stops the looping sounds;
    // music and ambience fade out over 1000 ms unless `noFade`.
    virtual void StopAll(const std::string& type, bool noFade) = 0;
    // Makes the sound object of `filename` once and starts loading it, so that a later play need
    // not wait; a file already made is left as it is.
    virtual void CreateAudio(const std::string& filename, const std::string& type) = 0;
};

} // namespace backend::seams
