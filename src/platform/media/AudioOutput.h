#pragma once

#include <functional>

namespace platform::media {

class Sound;

// The device side of sound playback: SDL2_mixer in the program, a recording fake in tests. Channels
// are small integers the output owns; SoundMixer puts generations and the main loop in front of them.
class AudioOutput {
public:
    // Called when a channel ran to its end or was stopped; may be called on any thread.
    using ChannelFinished = std::function<void(int channel)>;

    virtual ~AudioOutput() = default;
    virtual void setChannelFinished(ChannelFinished finished) = 0;
    // Makes the sound playable; false when its bytes are not a sound this output plays.
    virtual bool decode(Sound& sound) = 0;
    // Starts a decoded sound `startMs` into its samples, `loops` times in all (0 or less, or 999999:
    // endlessly), at a volume and pan set before its first sample. Returns the channel, or -1 when
    // no channel is free or the start lies past the end.
    virtual int play(const Sound& sound, double startMs, int loops, double volume, double pan) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void setPan(int channel, double pan) = 0;
    // Ends the channel; it reports as finished (which the mixer drops, as it is no longer wanted).
    virtual void stop(int channel) = 0;
};

} // namespace platform::media
