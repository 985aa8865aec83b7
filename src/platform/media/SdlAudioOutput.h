#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/media/AudioOutput.h"

namespace platform::media {

// SDL2_mixer's channels. A start time plays a chunk that points into the decoded samples, so
// nothing is copied; each channel keeps the chunks of its last play alive until it plays again.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the device (SDL's audio subsystem and the mixer), falling back to the dummy driver.
    // Returns false only when even that fails.
    bool open(int channels);
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

    void setChannelFinished(ChannelFinished finished) override;
    bool decode(Sound& sound) override;
    int play(const Sound& sound, double startMs, int loops, double volume, double pan) override;
    void setVolume(int channel, double volume) override;
    void setPan(int channel, double pan) override;
    void stop(int channel) override;

private:
    bool openDevice();

    bool open_ = false;
    struct Held {
        std::shared_ptr<void> source; // the sound's own chunk
        std::shared_ptr<void> offset; // a chunk into its samples, for a start time
    };
    std::unordered_map<int, Held> held_;
};

} // namespace platform::media
