/*
 * Plays generated videos whose frames carry their own number in the pixels, so a test can compare
 * the picture on show with the play head. `Files` encodes the shared files on first use,
 * `Statuses` logs the codes a player dispatches, and `shownNumber` reads the number back from the
 * current frame. Most tests run on virtual time, where the amount advanced fixes the expected
 * frame. The sound test needs the system clock and records through SDL's disk driver, with
 * environment variables and the shared mixer set up for each case. The last tests drive the
 * decoder directly, without a player or a clock.
 */
#include "platform/media/VideoPlayer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "VideoFiles.h"
#include "platform/media/SoundMixer.h"
#include "platform/media/VideoDecoder.h"
#include "platform/net/NetStatusEvent.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

namespace {

using platform::media::VideoPlayer;

// The generated files, encoded once for the whole program.
struct Files {
    // Declared first, so the directory exists before the constructor writes into it and is
    // destroyed after the other members.
    testsupport::TempDir dir;
    std::string good;   // 6 s, 30 fps, tone 660 Hz
    std::string silent; // 2 s, no sound
    std::string corrupt;
    std::string missing;
    std::vector<std::uint8_t> goodBytes;

    // A function-local static: the encoding cost falls on the first test that asks, and later
    // tests share the result.
    static Files& get() {
        static Files files;
        return files;
    }

private:
    Files() {
        contentgen::VideoFileSpec spec;
        spec.width = 240;
        spec.height = 180;
        spec.seconds = 6;
        spec.toneHz = 660;
        goodBytes = contentgen::encodeVideo(spec);
        good = write("good.mp4", goodBytes);
        contentgen::VideoFileSpec quiet = spec;
        quiet.sound = false;
        // Two seconds at 30 fps are 60 frames, numbered 0 to 59.
        quiet.seconds = 2;
        silent = write("silent.mp4", contentgen::encodeVideo(quiet));
        corrupt = write("corrupt.mp4", contentgen::corruptVideo(goodBytes));
        // Only the path is made. Nothing is written there, so opening it fails.
        missing = (dir.path() / "missing.mp4").string();
    }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir.path() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
};

// Records the codes of every status the stream dispatches.
struct Statuses {
    std::vector<std::string> codes;
    platform::ListenerHandle handle;
    // The listener captures `this`, so the object must stay where it was built. The tests
    // construct it in place, right after its player.
    explicit Statuses(VideoPlayer& player) {
        handle =
            player.addEventListener(platform::net::NetStatusEvent::NET_STATUS, [this](platform::Event& e) {
                codes.push_back(static_cast<platform::net::NetStatusEvent&>(e).code());
            });
    }
    [[nodiscard]] bool has(const std::string& code) const {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
};

// Gives -1 when no frame is on show, which cannot be mistaken for a frame number, since those
// start at 0.
int shownNumber(const VideoPlayer& player) {
    const auto* frame = player.currentFrame();
    return frame ? contentgen::readFrameNumber(frame->pixels.data(), frame->width, frame->height) : -1;
}

// The clock is declared before the player and the log after it, so the player is built on virtual
// time and the log can subscribe to it at once.
class VideoPlayerVirtualTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    VideoPlayer player;
    Statuses statuses{player};

    void startGood() {
        player.play(Files::get().good);
        time.advance(20);
        ASSERT_TRUE(statuses.has(VideoPlayer::BUFFER_FULL));
    }
    // The frame on show is the last one at or before the play head.
    void expectFrameAtHead(const char* where) {
        SCOPED_TRACE(where);
        // Frame n is on show from n/30 s, so a head at 1.517 s gives 45.51 and frame 45. The small
        // addition absorbs rounding: a head a hair under 4.0 s still gives 120 and not 119.
        EXPECT_EQ(shownNumber(player), static_cast<int>(std::floor(player.time() * 30 + 1e-6)));
    }
};

TEST_F(VideoPlayerVirtualTest, TheFrameOnShowFollowsThePlayHeadThroughPauseSeekAndEnd) {
    startGood();
    EXPECT_EQ(player.videoWidth(), 240);
    EXPECT_EQ(player.videoHeight(), 180);
    EXPECT_NEAR(player.duration(), 6.0, 0.1);
    // Only 20 ms have been advanced and a frame lasts about 33 ms, so the first or second frame is
    // expected.
    EXPECT_LE(shownNumber(player), 1);
    EXPECT_LT(player.time(), 0.034);

    struct Step {
        const char* what;
        std::function<void(VideoPlayer&)> act;
        double advanceMs;
        double headS; // the play head afterwards
    };
    // The steps run on one player and build on each other, so their order matters. The head stands
    // at 1.517 through 2000 ms of pause, then 500 ms of play make it 2.017; a seek to 0.5 followed
    // by 100 ms gives 0.6.
    const std::vector<Step> steps = {
        {"plays", [](VideoPlayer&) {}, 1000, 1.0},
        {"plays on", [](VideoPlayer&) {}, 517, 1.517},
        {"paused: the head stays", [](VideoPlayer& p) { p.pause(); }, 2000, 1.517},
        {"resumed", [](VideoPlayer& p) { p.resume(); }, 500, 2.017},
        {"seek forward", [](VideoPlayer& p) { p.seek(4.0); }, 0, 4.0},
        {"after the seek", [](VideoPlayer&) {}, 250, 4.25},
        {"seek back", [](VideoPlayer& p) { p.seek(0.5); }, 100, 0.6},
        {"seek while paused",
         [](VideoPlayer& p) {
             // Pausing before the seek means the 1000 ms that follow leave the head at 3.0.
             p.pause();
             p.seek(3.0);
         },
         1000, 3.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(player);
        time.advance(step.advanceMs);
        if (step.advanceMs == 0) {
            time.advance(0); // one pass for the frame handler; no time moves
        }
        // The tolerance is less than one frame's 33 ms, so a head that is a whole frame off fails.
        EXPECT_NEAR(player.time(), step.headS, 0.02);
        if (player.currentFrame() == nullptr) {
            time.advance(17); // after a seek while paused the frame comes with the next frame
        }
        // Compared with the player's own head and not with headS, since the extra 17 ms above may
        // have moved it.
        expectFrameAtHead(step.what);
    }
    EXPECT_TRUE(statuses.has(VideoPlayer::SEEK_NOTIFY));
    EXPECT_TRUE(statuses.has(VideoPlayer::PAUSE_NOTIFY));
    EXPECT_TRUE(statuses.has(VideoPlayer::UNPAUSE_NOTIFY));

    player.resume();
    // From 3.0 s this runs one second past the end of the 6 s file, so the stop falls inside the
    // advance.
    time.advance(4000);
    EXPECT_TRUE(statuses.has(VideoPlayer::PLAY_STOP));
    // 6 s at 30 fps make 180 frames, and counting from 0 the last is 179.
    EXPECT_EQ(shownNumber(player), 179); // the last frame stays on show
    EXPECT_NEAR(player.time(), player.duration(), 1e-9);
    // More time after the end must not carry the head beyond the duration.
    time.advance(1000);
    EXPECT_NEAR(player.time(), player.duration(), 1e-9);
}

TEST(VideoPlayerDeterminismTest, TheSameTimesShowTheSameFramesOnEveryRun) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        // Each run gets its own clock and player, so equal results cannot come from state left by
        // the first run.
        testsupport::VirtualTime time;
        VideoPlayer player;
        std::vector<int> seen;
        player.play(Files::get().good);
        for (int i = 0; i < 40; ++i) {
            // 37 ms is not a multiple of the frame time, so the samples fall at shifting places
            // within the frames and would show a change in rounding.
            time.advance(37);
            seen.push_back(shownNumber(player));
        }
        if (run == 0) {
            first = seen;
        } else {
            EXPECT_EQ(seen, first);
        }
    }
    // Guards against two runs that agree because nothing played. 40 steps of 37 ms are 1480 ms,
    // which is around frame 44.
    EXPECT_GT(first.back(), 40);
}

struct StatusCase {
    const char* name;
    // A function and not a string, so the shared files are looked up when the case runs and not
    // while the table is built.
    std::function<std::string()> url;
    // The complete sequence expected, in order.
    std::vector<std::string> codes;
    platform::media::VideoLimits limits;
};

TEST(VideoPlayerStatusTest, EachKindOfFileEndsInItsStatuses) {
    platform::media::VideoLimits small;
    // The good file is 240 pixels wide, so this limit turns a playable file into a refused one.
    small.maxWidth = 200;
    const std::vector<StatusCase> cases = {
        {"good",
         [] { return Files::get().good; },
         {VideoPlayer::PLAY_START, VideoPlayer::BUFFER_FULL, VideoPlayer::BUFFER_FLUSH,
          VideoPlayer::PLAY_STOP},
         {}},
        {"silent",
         [] { return Files::get().silent; },
         {VideoPlayer::PLAY_START, VideoPlayer::BUFFER_FULL, VideoPlayer::BUFFER_FLUSH,
          VideoPlayer::PLAY_STOP},
         {}},
        {"missing", [] { return Files::get().missing; }, {VideoPlayer::STREAM_NOT_FOUND}, {}},
        {"corrupt", [] { return Files::get().corrupt; }, {VideoPlayer::PLAY_FAILED}, {}},
        {"not a video",
         [] { return std::string(VESS_TESTS_DIR) + "/platform/media/VideoPlayerTest.cpp"; },
         {VideoPlayer::PLAY_FAILED},
         {}},
        {"wider than allowed", [] { return Files::get().good; }, {VideoPlayer::PLAY_FAILED}, small},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::VirtualTime time;
        VideoPlayer player(c.limits);
        Statuses statuses(player);
        player.play(c.url());
        // Longer than the 6 s file, so the closing statuses have been sent by the time the log is
        // compared.
        time.advance(8000);
        // Whole lists are compared, so an extra, missing or misplaced code fails. A file that
        // cannot be played has to report its one failure code without a PLAY_START before it.
        EXPECT_EQ(statuses.codes, c.codes);
    }
}

TEST(VideoPlayerStatusTest, TheSilentFileHasNoSoundAndStillRunsToItsEnd) {
    testsupport::VirtualTime time;
    VideoPlayer player;
    player.play(Files::get().silent);
    time.advance(100);
    EXPECT_FALSE(player.hasAudio());
    EXPECT_FALSE(player.audioActive());
    // With the 100 ms above this makes 2.6 s, past the end of the 2 s file. The head therefore
    // moves on without a sound track to drive it, and the last frame stays on show.
    time.advance(2500);
    EXPECT_EQ(shownNumber(player), 59);
}

TEST(VideoPlayerStatusTest, BytesFromMemoryPlayAsTheFileDoes) {
    testsupport::VirtualTime time;
    VideoPlayer player;
    Statuses statuses(player);
    // The player gets its own copy of the bytes through a shared pointer, so the shared `Files`
    // entry is not tied to its lifetime.
    player.playBytes(std::make_shared<const std::vector<std::uint8_t>>(Files::get().goodBytes));
    time.advance(1020);
    EXPECT_NEAR(player.time(), 1.0, 0.04);
    EXPECT_EQ(shownNumber(player), static_cast<int>(std::floor(player.time() * 30 + 1e-6)));
}

TEST(VideoPlayerStatusTest, AClosedStreamReportsNothingMoreAndAListenerMayDropThePlayer) {
    testsupport::VirtualTime time;
    {
        VideoPlayer player;
        Statuses statuses(player);
        player.play(Files::get().good);
        // Closed before the loop has had a pass, so even the start of the play must not be
        // reported.
        player.close();
        time.advance(500);
        EXPECT_TRUE(statuses.codes.empty());
        EXPECT_EQ(player.currentFrame(), nullptr);
        player.close(); // twice is harmless
    }
    auto player = std::make_unique<VideoPlayer>();
    auto handle =
        player->addEventListener(platform::net::NetStatusEvent::NET_STATUS, [&](platform::Event& e) {
            if (static_cast<platform::net::NetStatusEvent&>(e).code() == VideoPlayer::BUFFER_FULL) {
                player.reset(); // joins the worker from inside the stream's own frame
            }
        });
    player->play(Files::get().good);
    time.advance(100);
    // Also proves that BUFFER_FULL came, since the player is reset nowhere else.
    EXPECT_EQ(player, nullptr);
    // Gives the loop more time with the player gone, so a frame handler or timer it had left
    // behind would run now.
    time.advance(100);
}

// --- the sound, through SDL's disk driver (real time)

double pitchOf(const std::vector<std::int16_t>& stereo, int rate) {
    int crossings = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) {
            if (crossings == 0) {
                // Halving the interleaved index gives the stereo frame, the unit in which `rate`
                // counts.
                first = i / 2;
            }
            last = i / 2;
            ++crossings;
        }
    }
    // n crossings enclose n - 1 periods: 661 of them spread over 44100 frames at 44100 Hz give
    // 660. With fewer than two there is no period to measure and no distance to divide by.
    return crossings > 1 ? (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first)
                         : 0;
}

// Holds the recordings and leaves the shared mixer closed, with the driver variables cleared, for
// whatever test runs next.
class VideoSoundTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    platform::media::SoundMixer& mixer = platform::media::SoundMixer::instance();

    void TearDown() override {
        mixer.close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

TEST_F(VideoSoundTest, TheToneReachesTheDeviceAndVolumeZeroSilencesItWithoutStopping) {
    struct Case {
        const char* name;
        double volume;
        bool heard;
    };
    for (const Case& c : {Case{"heard", 1.0, true}, Case{"muted", 0.0, false}}) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / (std::string(c.name) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // A device that is already open would keep its old file, so it is closed and opened again
        // once both variables are set.
        mixer.close();
        mixer.open();
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        // Mix_QuerySpec answers 0 when no device is open. The rate it fills in is needed for the
        // pitch below.
        if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
            GTEST_SKIP() << "the disk audio driver did not open";
        }
        {
            // The inner block destroys the player before the mixer is closed and the file read.
            VideoPlayer player;
            player.setVolume(c.volume);
            player.play(Files::get().good);
            // This waits on the system clock. The 20 s are a limit against hanging and not a
            // measure of speed.
            ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return player.time() > 1.0; }, 20));
            // Checked in the muted case too: at volume 0 the sound keeps running and the head
            // still passes one second.
            EXPECT_TRUE(player.audioActive());
            EXPECT_TRUE(player.playing());
        }
        mixer.close();
        std::ifstream in(file, std::ios::binary);
        std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int16_t> samples(raw.size() / 2);
        std::memcpy(samples.data(), raw.data(), samples.size() * 2);
        // `samples` counts both channels, so more than `rate` of them means over half a second of
        // stereo. It also keeps an empty file from passing as silence.
        ASSERT_GT(samples.size(), static_cast<std::size_t>(rate)); // about a second went to the device
        if (c.heard) {
            EXPECT_NEAR(pitchOf(samples, rate), 660, 660 * 0.05);
        } else {
            EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; }));
        }
    }
}

// --- the decoder on its own

TEST(VideoDecoderTest, DecodesEveryFrameInOrderWithItsNumberAndTime) {
    std::string error;
    auto decoder = platform::media::VideoDecoder::openBytes(
        std::make_shared<const std::vector<std::uint8_t>>(Files::get().goodBytes), {}, &error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_TRUE(decoder->hasAudio());
    EXPECT_DOUBLE_EQ(decoder->frameRate(), 30);
    platform::media::VideoFrame frame;
    std::vector<std::int16_t> samples;
    int pictures = 0;
    std::size_t sound = 0;
    for (;;) {
        const auto step = decoder->next(frame, samples);
        if (step == platform::media::VideoDecoder::Step::Video) {
            // Comparing the number in the pixels with a running count catches a frame that is
            // skipped, repeated or out of order, and the test stops at the first one.
            ASSERT_EQ(contentgen::readFrameNumber(frame.pixels.data(), frame.width, frame.height), pictures);
            // Frame 30 is due at 1000 ms. Times are computed from the count, so rounding errors
            // cannot add up.
            EXPECT_NEAR(frame.timeMs, pictures * 1000.0 / 30, 0.5);
            ++pictures;
        } else if (step != platform::media::VideoDecoder::Step::Audio) {
            // Whatever is neither a picture nor sound ends the loop, and it has to be the regular
            // end. An error step fails here with the decoder's own message.
            EXPECT_EQ(step, platform::media::VideoDecoder::Step::End) << decoder->error();
            break;
        }
        // `samples` is not cleared between steps and next() appends to it, so its last size is the
        // length of the whole sound track.
        sound = samples.size();
    }
    EXPECT_EQ(pictures, 180);
    // About 6 s of interleaved stereo at the default 44100 Hz.
    EXPECT_NEAR(static_cast<double>(sound) / 2 / 44100, 6.0, 0.1);
}

// The generator's blocks leave a gap on each side: under 44 pixels wide a block is narrower than its
// gaps, which once made a negative fill width. Such videos (the decoder's fuzz seeds are small too)
// encode and decode at their size.
TEST(VideoDecoderTest, NarrowVideosEncodeAndDecodeAtTheirSize) {
    // The widths lie on both sides of the 44 pixel limit and go down to 2x2.
    const std::pair<int, int> sizes[] = {{48, 32}, {44, 32}, {42, 32}, {40, 24}, {16, 16}, {2, 2}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        contentgen::VideoFileSpec spec;
        spec.width = width;
        spec.height = height;
        spec.seconds = 0.2;
        // Gives sound to the widths 48, 44, 40 and 16 but not to 42 and 2, so files with and
        // without a sound track are both covered.
        spec.sound = width % 4 == 0;
        std::vector<std::uint8_t> bytes;
        ASSERT_NO_THROW(bytes = contentgen::encodeVideo(spec));
        std::string error;
        auto decoder = platform::media::VideoDecoder::openBytes(
            std::make_shared<const std::vector<std::uint8_t>>(bytes), {}, &error);
        ASSERT_TRUE(decoder) << error;
        EXPECT_EQ(decoder->hasAudio(), spec.sound);
        platform::media::VideoFrame frame;
        std::vector<std::int16_t> samples;
        int pictures = 0;
        // The bound keeps a decoder that never reports its end from hanging the test. It leaves
        // ample room for six pictures and the sound steps between them.
        for (int step = 0; step < 100; ++step) {
            const auto result = decoder->next(frame, samples);
            if (result == platform::media::VideoDecoder::Step::Video) {
                EXPECT_EQ(frame.width, width);
                EXPECT_EQ(frame.height, height);
                ++pictures;
            } else if (result != platform::media::VideoDecoder::Step::Audio) {
                EXPECT_EQ(result, platform::media::VideoDecoder::Step::End) << decoder->error();
                break;
            }
        }
        // 0.2 s at 30 fps.
        EXPECT_EQ(pictures, 6);
    }
}

// Fuzzer finding: 1.6 KB of MP4 whose headers ask the demuxer for a table of 939 MB. It is refused
// with a reason, its tables never made (the fuzz seed of the same file runs under a memory limit).
TEST(VideoDecoderTest, AFileAskingForAHugeTableIsRefused) {
    std::ifstream in(std::string(VESS_TESTS_DIR) + "/platform/media/data/oversized-table.mp4",
                     std::ios::binary);
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                   std::istreambuf_iterator<char>());
    // A data file that could not be read would give no bytes, and refusing those would prove
    // nothing about the table.
    ASSERT_GT(bytes->size(), 1000u);
    std::string error;
    EXPECT_EQ(platform::media::VideoDecoder::openBytes(bytes, {}, &error), nullptr);
    // The reason is checked as well, so a file turned down for some other fault does not count.
    EXPECT_NE(error.find("allocate memory"), std::string::npos) << error;
}

// Two encodings of one spec must match byte for byte, so nothing that varies between calls, such
// as the time of day, may get into the file.
TEST(VideoDecoderTest, TheGeneratorWritesTheSameBytesForTheSameSpec) {
    contentgen::VideoFileSpec spec;
    spec.seconds = 1;
    EXPECT_EQ(contentgen::encodeVideo(spec), contentgen::encodeVideo(spec));
}

} // namespace
