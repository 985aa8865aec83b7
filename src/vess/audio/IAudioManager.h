/*
 * Sets the calls through which game code drives sound without depending on the concrete manager. A
 * sound is created under a name and a type, then played or stopped by name alone, while muting,
 * volume and the mass stop work on a type, which may be the ALL string.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/audio/AudioConstants.h"

namespace vess::audio {

class AudioObject;

// What callers ask of the audio manager. Sounds are named by their asset id and typed by the
// strings of AudioConstants.
class IAudioManager {
public:
    using ReadyReport = std::function<void(const std::string& name)>;

    virtual ~IAudioManager() = default;
    virtual void Play(const std::string& name) = 0;
    virtual void Stop(const std::string& name) = 0;
    virtual void CreateAndPlay(const std::string& name, const std::string& type) = 0;
    // A default argument comes from the static type the caller uses, so AudioManager repeats these
    // defaults and both must change together.
    virtual void CreateAudio(const std::string& name, const std::string& type = AudioConstants::SOUND,
                             ReadyReport cbWhenReady = nullptr) = 0;
    [[nodiscard]] virtual bool IsAudioCreated(const std::string& name) const = 0;
    [[nodiscard]] virtual std::shared_ptr<AudioObject> getAudioObject(const std::string& name,
                                                                      const std::string& type) const = 0;
    virtual void StopAll(const std::string& type = AudioConstants::ALL, bool noFade = false) = 0;
    [[nodiscard]] virtual bool IsMuted(const std::string& type = AudioConstants::ALL) const = 0;
    virtual void Mute(const std::string& type = AudioConstants::ALL) = 0;
    virtual void UnMute(const std::string& type = AudioConstants::ALL) = 0;
    // Reads the SOUND volume by default, while SetVolume without a type addresses ALL.
    [[nodiscard]] virtual double GetVolume(const std::string& type = AudioConstants::SOUND) const = 0;
    virtual void SetVolume(double volume, const std::string& type = AudioConstants::ALL) = 0;
};

} // namespace vess::audio
