#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/SoundChannel.h"

namespace platform::media {

class Sound;

// Playback of decoded sounds on the output's channels, as the runtime's sound channels: play from a
// start time with a loop count, per-channel volume and pan, stop, and a completion report.
//
// Completions are delivered on the main loop: SDL_mixer reports a finished channel on its audio
// thread, so the report is queued and handed out by a poller. A channel is reused once free, so
// each play carries a generation; a report, stop, volume or pan meant for an earlier play of the
// same channel is ignored. Music and ambience are chunks on channels like every other sound (SDL's
// one music stream could not play both at once).
class SoundMixer : public platform::Singleton<SoundMixer, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // The loop count that plays for as long as anyone will listen.
    static constexpr int ENDLESS_LOOPS = 999999;
    static constexpr int CHANNELS = 32;

    // Opens the audio device, once per process, so that sounds decode and play. When no device
    // opens, SDL's dummy driver takes its place (logged), and the game runs silent.
    void open();
    [[nodiscard]] bool isOpen() const { return open_; }
    // Closes the device (the program's exit).
    void close();

    // Tests put a fake output in place; null puts back the SDL output (closed until open()).
    std::shared_ptr<AudioOutput> setOutput(std::shared_ptr<AudioOutput> output);
    [[nodiscard]] AudioOutput& output() const { return *output_; }

    // False when the bytes do not decode (or the device is not open).
    bool decode(Sound& sound);
    // `loops` counts plays in all: 1 once, ENDLESS_LOOPS for ever; the volume and pan hold from the
    // first sample. None when no channel is free. `onComplete` runs on the main loop when the play
    // runs to its end, never after a stop.
    [[nodiscard]] std::optional<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                                   double volume, double pan,
                                                   std::function<void()> onComplete);
    // Volume 0..1 and pan -1 (left) .. 1 (right), clamped.
    void setVolume(const SoundChannel& channel, double volume);
    void setPan(const SoundChannel& channel, double pan);
    void stop(const SoundChannel& channel);
    [[nodiscard]] bool isPlaying(const SoundChannel& channel) const;

    // The output's report that a channel finished; any thread.
    void channelFinished(int channel);

    // Back to the just-made state: nothing playing, the SDL output, the device closed.
    void reset();

    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

private:
    SoundMixer();
    ~SoundMixer();
    void ensurePoller();
    void deliver();
    void clearChannels();

    std::shared_ptr<AudioOutput> output_;
    bool open_ = false;

    // Main thread only. A channel's plays and finishes alternate, so the n-th finish of a channel
    // ends its n-th play: generations count the plays of each channel. A play stays live until its
    // report is delivered, so one that ended just before its channel was taken again still
    // completes; only the channel's latest play reaches the output.
    [[nodiscard]] bool isLatest(const SoundChannel& channel) const;
    std::unordered_map<int, std::uint64_t> started_;
    std::map<std::pair<int, std::uint64_t>, std::function<void()>> live_;

    std::mutex mutex_; // guards what the audio thread touches
    std::unordered_map<int, std::uint64_t> finishedCount_;
    std::vector<SoundChannel> finished_;

    std::shared_ptr<MainLoop::TaskId> poller_;
};

} // namespace platform::media
