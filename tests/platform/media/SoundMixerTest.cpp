/*
 * Checks the shared mixer at two levels. The first tests put a fake output with two channels under
 * it and run on virtual time, so the test itself decides when a play ends. The later ones open
 * real SDL audio with the dummy and disk drivers and wait on the system clock. In both, a play's
 * completion callback pushes its name into `completed`, and it arrives there on a pass of the main
 * loop. Because the mixer is one instance for the whole program, the SDL fixture closes it and
 * clears its environment variables after each test.
 */
#include "platform/media/SoundMixer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/media/Sound.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "support/media/FakeAudioOutput.h"
#include "support/media/ToneWav.h"

namespace {

using platform::media::Sound;
using platform::media::SoundChannel;
using platform::media::SoundMixer;

class SoundMixerFakeTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    // With two channels a third play at the same time finds none free, which the first test relies
    // on.
    std::shared_ptr<testsupport::FakeAudioOutput> out = testsupport::FakeAudioOutput::install(2);
    SoundMixer& mixer = SoundMixer::instance();
    // Both sounds open with the ID3 tag signature and differ in their last byte, so `a` and `b`
    // are distinct sounds.
    std::shared_ptr<Sound> a = Sound::fromCompressedBytes({'I', 'D', '3', 1});
    std::shared_ptr<Sound> b = Sound::fromCompressedBytes({'I', 'D', '3', 2});
    std::vector<std::string> completed;

    // Starts a play that logs `name` when it completes. A refused play fails the expectation
    // without ending the test, and the caller then gets a default handle.
    SoundChannel play(const std::shared_ptr<Sound>& s, const std::string& name, double startMs = 0,
                      int loops = 1) {
        auto ch = mixer.play(*s, startMs, loops, 1, 0, [this, name] { completed.push_back(name); });
        EXPECT_TRUE(ch);
        return ch.value_or(SoundChannel{});
    }
};

TEST_F(SoundMixerFakeTest, PlaysWithItsStartLoopsVolumeAndPanUntilNoChannelIsFree) {
    auto ch = mixer.play(*a, 1500, SoundMixer::ENDLESS_LOOPS, 1.7, -3, nullptr);
    ASSERT_TRUE(ch);
    // A reference, so the checks after setVolume and setPan read the channel's later values and
    // not a snapshot.
    const auto& played = out->channels[ch->channel];
    EXPECT_EQ(played.startMs, 1500);
    EXPECT_EQ(played.loops, SoundMixer::ENDLESS_LOOPS);
    EXPECT_EQ(played.volumes, std::vector<double>{1.0}); // clamped, and set before it sounds
    EXPECT_EQ(played.pans, std::vector<double>{-1.0});
    mixer.setVolume(*ch, 0.25);
    mixer.setPan(*ch, 0.5);
    EXPECT_EQ(played.volume, 0.25);
    EXPECT_EQ(played.pan, 0.5);
    EXPECT_TRUE(mixer.play(*b, 0, 1, 1, 0, nullptr));
    EXPECT_FALSE(mixer.play(*b, 0, 1, 1, 0, nullptr)); // both channels taken
    EXPECT_TRUE(mixer.isPlaying(*ch));
}

// The generations: what is meant for an earlier play of a reused channel reaches neither the
// output nor the current play's listener.
TEST_F(SoundMixerFakeTest, ReportsAndRequestsForAnEarlierPlayOfAChannelAreIgnored) {
    const SoundChannel first = play(a, "a");
    mixer.stop(first); // the output reports the halt as a finish
    const SoundChannel second = play(b, "b");
    // The rest of the test means something only if the channel number really was reused, so a
    // mismatch ends it here.
    ASSERT_EQ(second.channel, first.channel);
    EXPECT_NE(second.generation, first.generation);
    // Advancing by zero moves no time but gives the loop a pass, which is when finish reports are
    // delivered.
    time.advance(0);
    EXPECT_TRUE(completed.empty()); // a stopped play never completes
    // `first` carries the same channel number as `second`. Matched by number alone, this would
    // drop the new play's volume from 1.0 to 0.1 and the next line would halt it.
    mixer.setVolume(first, 0.1);
    mixer.stop(first);
    EXPECT_EQ(out->channels[second.channel].volume, 1.0);
    EXPECT_TRUE(out->channels[second.channel].playing);
    EXPECT_TRUE(mixer.isPlaying(second));
    out->finish(second.channel);
    EXPECT_TRUE(completed.empty()); // not on the audio thread's call: on the loop's next pass
    time.advance(0);
    EXPECT_EQ(completed, std::vector<std::string>{"b"});
    EXPECT_FALSE(mixer.isPlaying(second));
}

// The device may finish a play and its channel be taken again before the loop passes: the ended
// play still completes, once, and the new one plays on.
TEST_F(SoundMixerFakeTest, APlayThatEndedBeforeItsChannelWasTakenAgainStillCompletes) {
    const SoundChannel first = play(a, "a");
    out->finish(first.channel);
    const SoundChannel second = play(b, "b");
    ASSERT_EQ(second.channel, first.channel);
    // The stop withdraws the completion still waiting for the loop. It must not reach the output,
    // because the channel now belongs to `second`, whose stop count is checked to stay 0.
    mixer.stop(first); // ended already: the new play is not halted
    time.advance(0);
    EXPECT_TRUE(completed.empty()); // the stop came first
    EXPECT_TRUE(out->channels[second.channel].playing);
    EXPECT_EQ(out->channels[second.channel].stops, 0);

    // The same order without a stop: "c" has ended and waits for the loop while "d" already holds
    // its channel, and "c" is still reported.
    const SoundChannel third = play(a, "c");
    out->finish(third.channel);
    const SoundChannel fourth = play(b, "d");
    ASSERT_EQ(fourth.channel, third.channel);
    time.advance(0);
    EXPECT_EQ(completed, std::vector<std::string>{"c"});
    EXPECT_TRUE(mixer.isPlaying(fourth));
}

// --- SDL2_mixer

// Runs the loop on the system clock until `done` or a generous deadline (never a time assertion).
bool runUntil(const std::function<bool()>& done, int seconds = 10) {
    return testsupport::runMainLoopUntil(done, seconds);
}

class SoundMixerSdlTest : public ::testing::Test {
protected:
    SoundMixer& mixer = SoundMixer::instance();
    std::vector<std::string> completed;

    // Closes the device before clearing the variables, so the next test to open the mixer does not
    // inherit this driver or its output file.
    void TearDown() override {
        mixer.close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // SDL picks its driver when audio is opened, so an open device is closed first and the
    // variable is set before the new open.
    void openWith(const char* driver) {
        mixer.close();
        setenv("SDL_AUDIODRIVER", driver, 1);
        mixer.open();
        if (!mixer.isOpen()) {
            GTEST_SKIP() << "the " << driver << " audio driver did not open";
        }
    }
    // Decoding is checked here, so a bad tone shows up at its source and not as a play that fails
    // later.
    std::shared_ptr<Sound> tone(double hz, int ms) {
        auto sound = Sound::fromCompressedBytes(testsupport::toneWav(hz, ms));
        EXPECT_TRUE(mixer.decode(*sound));
        return sound;
    }
    std::optional<SoundChannel> play(const std::shared_ptr<Sound>& s, const std::string& name,
                                     double volume = 1) {
        return mixer.play(*s, 0, 1, volume, 0, [this, name] { completed.push_back(name); });
    }
};

TEST_F(SoundMixerSdlTest, CompletionsReachTheLoopAndAStoppedPlayNeverCompletes) {
    openWith("dummy");
    auto sound = tone(440, 60);
    auto stopped = play(sound, "stopped");
    ASSERT_TRUE(stopped);
    mixer.stop(*stopped);
    auto next = play(sound, "next");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->channel, stopped->channel); // the first free channel again, a new generation
    // The stopped play was started first, so a completion it still owed would be due no later than
    // that of "next", and the comparison below would find it.
    ASSERT_TRUE(runUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, std::vector<std::string>{"next"});
    EXPECT_FALSE(mixer.isPlaying(*next));
    // A start past the end plays nothing.
    EXPECT_FALSE(mixer.play(*sound, 5000, 1, 1, 0, nullptr));
    // The bytes are the start of a web page, as a server may send in place of a sound; decode
    // answers false for them.
    EXPECT_FALSE(mixer.decode(*Sound::fromCompressedBytes({'<', 'h', 't', 'm', 'l', '>'})));
}

// Zero crossings per second of the left channel over its sounding part, halved.
double pitchOf(const std::vector<std::int16_t>& stereo, int rate) {
    // These starting values make a silent or empty recording end with `first` past `last`, which
    // returns 0 before anything is divided.
    std::size_t first = stereo.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        // The threshold leaves out the silence around the tone, which would otherwise lengthen the
        // measured time and lower the pitch.
        if (std::abs(stereo[i]) > 2000) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (first >= last) {
        return 0;
    }
    int crossings = 0;
    // Steps by two to stay on the left channel. A 660 Hz tone changes sign twice per period, so
    // 300 ms hold about 396 crossings, and 396 / 2 / 0.3 gives 660.
    for (std::size_t i = first + 2; i <= last; i += 2) {
        crossings += (stereo[i - 2] < 0) != (stereo[i] < 0) ? 1 : 0;
    }
    // The indexes count interleaved samples, so half their distance is the number of stereo
    // frames.
    const double seconds = static_cast<double>((last - first) / 2) / rate;
    return crossings / 2.0 / seconds;
}

TEST_F(SoundMixerSdlTest, TheDiskDriverRecordsTheToneAtItsPitchAndSilenceAtVolumeZero) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        double volume;
        bool heard;
    };
    for (const Case& c : {Case{"heard", 1.0, true}, Case{"muted", 0.0, false}}) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / (std::string(c.name) + ".raw");
        // The disk driver takes its file name when the device opens, so this has to come before
        // openWith.
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        openWith("disk");
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
        // The recording is read back below as interleaved signed 16-bit stereo, so any other
        // format or channel count would make the samples meaningless.
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        // The name left by the first case would satisfy the wait at once in the second.
        completed.clear();
        ASSERT_TRUE(play(tone(660, 300), c.name, c.volume));
        ASSERT_TRUE(runUntil([&] { return !completed.empty(); }));
        // Closing the device ends the recording, so the file is complete before it is read.
        mixer.close();
        std::ifstream in(file, std::ios::binary);
        std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int16_t> samples(raw.size() / 2);
        std::memcpy(samples.data(), raw.data(), samples.size() * 2);
        // all_of is true for an empty range, so without this check an empty file would pass as
        // silence.
        ASSERT_FALSE(samples.empty());
        if (c.heard) {
            EXPECT_NEAR(pitchOf(samples, rate), 660, 660 * 0.05);
        } else {
            EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; }));
        }
    }
}

} // namespace
