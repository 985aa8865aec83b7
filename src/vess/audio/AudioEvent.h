#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::audio {

// Raised by a sound object at every stop that reaches its channel.
class AudioEvent : public platform::EventBase<AudioEvent> {
public:
    static constexpr const char* SOUND_STOP = "SoundStop";

    AudioEvent(std::string type, std::string soundName)
        : platform::EventBase<AudioEvent>(std::move(type)), SoundName(std::move(soundName)) {}

    // The asset id of the sound.
    std::string SoundName;
};

} // namespace vess::audio
