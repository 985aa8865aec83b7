#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"

namespace testsupport {

// An output that plays nothing and writes down what it was asked, channel by channel. Bytes decode
// when they look like a sound file. finish() is the audio thread's report of a channel at its end;
// stop() reports too, as SDL_mixer does for a halted channel.
class FakeAudioOutput final : public platform::media::AudioOutput {
public:
    struct Channel {
        const platform::media::Sound* sound = nullptr;
        double startMs = 0;
        int loops = 0;
        double volume = 0;
        double pan = 0;
        bool playing = false;
        int plays = 0;
        int stops = 0;
        std::vector<double> volumes; // every volume given, the play's first
        std::vector<double> pans;
    };

    explicit FakeAudioOutput(int channels = 32) : free_(channels) {}

    // Installs a fresh fake as the mixer's output for the rest of a test (the shared test main's
    // process reset puts the SDL output back).
    static std::shared_ptr<FakeAudioOutput> install(int channels = 32) {
        auto fake = std::make_shared<FakeAudioOutput>(channels);
        platform::media::SoundMixer::instance().setOutput(fake);
        platform::media::SoundMixer::instance().open();
        return fake;
    }

    void setChannelFinished(ChannelFinished finished) override { finished_ = std::move(finished); }
    bool decode(platform::media::Sound& sound) override {
        ++decodes;
        return platform::media::Sound::looksLikeSound(sound.bytes());
    }
    int play(const platform::media::Sound& sound, double startMs, int loops, double volume,
             double pan) override {
        for (int c = 0; c < free_; ++c) {
            auto& ch = channels[c];
            if (!ch.playing) {
                history.push_back(&sound);
                ch.sound = &sound;
                ch.startMs = startMs;
                ch.loops = loops;
                ch.playing = true;
                ++ch.plays;
                ch.volumes.clear();
                ch.pans.clear();
                setVolume(c, volume);
                setPan(c, pan);
                return c;
            }
        }
        return -1;
    }
    void setVolume(int channel, double volume) override {
        channels[channel].volume = volume;
        channels[channel].volumes.push_back(volume);
    }
    void setPan(int channel, double pan) override {
        channels[channel].pan = pan;
        channels[channel].pans.push_back(pan);
    }
    void stop(int channel) override {
        auto& ch = channels[channel];
        ++ch.stops;
        if (ch.playing) {
            ch.playing = false;
            report(channel);
        }
    }

    // Every playing channel runs to its end.
    void finishAll() {
        for (auto& [c, ch] : channels) {
            finish(c);
        }
    }
    // The channel ran to its end (the report reaches the mixer as from the audio thread).
    void finish(int channel) {
        if (channels[channel].playing) {
            channels[channel].playing = false;
            report(channel);
        }
    }
    // A report with nothing behind it, as a late one from the audio thread would be.
    void report(int channel) {
        if (finished_) {
            finished_(channel);
        }
    }

    [[nodiscard]] int playingCount() const {
        int n = 0;
        for (const auto& [c, ch] : channels) {
            n += ch.playing ? 1 : 0;
        }
        return n;
    }
    // The channel playing `sound`, or -1.
    [[nodiscard]] int channelOf(const platform::media::Sound* sound) const {
        for (const auto& [c, ch] : channels) {
            if (ch.playing && ch.sound == sound) {
                return c;
            }
        }
        return -1;
    }

    std::map<int, Channel> channels;
    std::vector<const platform::media::Sound*> history; // every sound played, in order
    int decodes = 0;

private:
    int free_;
    ChannelFinished finished_;
};

} // namespace testsupport
