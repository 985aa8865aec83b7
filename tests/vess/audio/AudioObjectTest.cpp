#include "vess/audio/AudioObject.h"

#include "AudioFixture.h"
#include "vess/audio/AudioEvent.h"

namespace vess::audio {
namespace {

using namespace audiotest;

class AudioObjectTest : public AudioFixture {
protected:
    std::shared_ptr<AudioObject> sound;
    std::vector<std::string> stops;
    platform::ScopedListener stopListener;

    void SetUp() override {
        AudioFixture::SetUp();
        preload(MUSIC_A, "music");
        sound = object(MUSIC_A);
        ASSERT_TRUE(sound && sound->IsReady());
        stopListener = sound->addEventListener(AudioEvent::SOUND_STOP, [this](platform::Event& e) {
            stops.push_back(static_cast<AudioEvent&>(e).SoundName);
        });
    }
    [[nodiscard]] double heardNow() const { return heard(MUSIC_A); }
};

// The line: linear, within one tick's step, and exactly the end volume at the first tick after
// the duration; the ticker then stops.
TEST_F(AudioObjectTest, AFadeFollowsItsLineAndEndsExactlyAtTheFirstTickAfterItsDuration) {
    sound->Play(0, 999999);
    sound->Fade(0, 1, 1000);
    double at = 0;
    for (double ms : {250.0, 500.0, 999.0}) {
        time.advance(ms - at);
        at = ms;
        SCOPED_TRACE(ms);
        EXPECT_NEAR(heardNow(), ms / 1000.0, 0.0011);
        EXPECT_TRUE(sound->isFading());
    }
    time.advance(2); // t = 1001
    EXPECT_EQ(heardNow(), 1.0);
    EXPECT_EQ(sound->ownVolume(), 1.0);
    EXPECT_FALSE(sound->isFading());
}

TEST_F(AudioObjectTest, AFadeWhileMutedMovesTheOwnVolumeAndAFadeToZeroStopsAtOnce) {
    sound->Play(0, 999999);
    sound->Mute();
    sound->Fade(1, 0.6, 1000);
    EXPECT_EQ(sound->ownVolume(), 0.6);
    EXPECT_FALSE(sound->isFading());
    EXPECT_EQ(heardNow(), 0);
    sound->UnMute();
    EXPECT_EQ(heardNow(), 0.6);
    sound->Mute();
    sound->Fade(0.6, 0, 1000);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(stops, std::vector<std::string>{MUSIC_A});
}

TEST_F(AudioObjectTest, UnmutedMidFadeTheSoundIsHeardWhereTheLineHasReached) {
    sound->Play(0, 999999);
    sound->Fade(0, 1, 1000);
    time.advance(200);
    sound->Mute();
    time.advance(400); // t = 600: the line went on while muted
    EXPECT_EQ(heardNow(), 0);
    sound->UnMute();
    EXPECT_NEAR(heardNow(), 0.6, 0.0011);
    time.advance(401);
    EXPECT_EQ(heardNow(), 1.0);
}

// Stop, the end of the fade and dispose all end the ticker: a swept sound is never ticked again.
TEST_F(AudioObjectTest, NothingLeavesAFadeTickerRunning) {
    sound->Play(0, 999999);
    sound->Fade(1, 0.5, 1000);
    time.advance(100);
    sound->Stop();
    EXPECT_FALSE(sound->isFading());
    sound->Play(0, 999999);
    sound->Fade(1, 0.5, 1000);
    time.advance(10);
    sound->Mute();
    sound->Fade(1, 0.7, 1000); // muted: replaces the running fade without a ticker of its own
    EXPECT_FALSE(sound->isFading());
    time.advance(1000);
    EXPECT_EQ(sound->ownVolume(), 0.7);
    sound->UnMute();
    sound->Fade(1, 0.5, 1000);
    out->finish(sound->channel()->channel);
    time.advance(1);
    EXPECT_FALSE(sound->IsPlaying());
    sound->dispose();
    EXPECT_FALSE(sound->isFading());
    EXPECT_EQ(sound->holdSoundTill, 0);
}

TEST_F(AudioObjectTest, StopsCompletionsAndTheHoldTime) {
    // A stop of a ready object that is not playing still reports.
    sound->Stop();
    EXPECT_EQ(stops, std::vector<std::string>{MUSIC_A});
    sound->Play(0, 1);
    const auto playedAt = sound->holdSoundTill;
    time.advance(500);
    sound->Play(0, 1); // playing: ignored, no second voice
    EXPECT_EQ(out->playingCount(), 1);
    EXPECT_EQ(sound->holdSoundTill, playedAt);
    out->finish(sound->channel()->channel);
    time.advance(0);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->holdSoundTill, playedAt + 500); // the hold restarts at the completion
    EXPECT_EQ(stops.size(), 1u);                     // a completion is not a stop
    // A volume given while muted is neither heard nor kept.
    sound->SetVolume(0.8);
    sound->Mute();
    sound->SetVolume(0.3);
    sound->UnMute();
    EXPECT_EQ(sound->ownVolume(), 0.8);
    // A playing object is not disposed.
    sound->Play(0, 1);
    sound->dispose();
    EXPECT_TRUE(sound->IsReady());
    EXPECT_TRUE(sound->IsPlaying());
}

} // namespace
} // namespace vess::audio
