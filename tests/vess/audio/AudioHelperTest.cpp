/*
 * Checks which groups of audio the static helper calls silence and which they leave sounding. Each
 * test starts audio through the helper or the shared manager, pumps the virtual clock past the 20
 * ms download, and reads the fake output's channels.
 */
#include "vess/audio/AudioHelper.h"

#include "AudioFixture.h"
#include "vess/common/AudioPaths.h"

namespace vess::audio {
namespace {

using namespace audiotest;

class AudioHelperTest : public AudioFixture {};

TEST_F(AudioHelperTest, ASecondAmbienceReplacesTheFirstAndClearingSilencesAtOnce) {
    AudioHelper::createAndPlayAmbience(AMBIENCE_A);
    pump(200);
    AudioHelper::createAndPlayAmbience(AMBIENCE_B);
    pump(200);
    EXPECT_FALSE(playing(AMBIENCE_A));
    EXPECT_TRUE(playing(AMBIENCE_B));
    AudioHelper::createAndPlayMusic(MUSIC_A);
    pump(200);
    AudioHelper::clearAmbience();
    EXPECT_FALSE(playing(AMBIENCE_B)); // at once, no fade-out left sounding
    EXPECT_TRUE(playing(MUSIC_A));
}

TEST_F(AudioHelperTest, ASoundOrAVoiceEndsTheMusicButNotTheAmbience) {
    struct Case {
        const char* name;
        void (*play)(const std::string&);
        const char* file;
    };
    for (const Case& c : {Case{"sound", &AudioHelper::createAndPlaySound, CLICK},
                          Case{"voice", &AudioHelper::createAndPlayVoice, VOICE_A}}) {
        SCOPED_TRACE(c.name);
        AudioHelper::createAndPlayMusic(MUSIC_A);
        AudioHelper::createAndPlayAmbience(AMBIENCE_A);
        pump(200);
        ASSERT_TRUE(playing(MUSIC_A));
        c.play(c.file);
        pump(200);
        EXPECT_FALSE(playing(MUSIC_A));
        EXPECT_TRUE(playing(c.file));
        EXPECT_TRUE(playing(AMBIENCE_A));
        // Brings the one-shot to its end, so the next pass does not start with it still sounding.
        finish(c.file);
    }
}

TEST_F(AudioHelperTest, ClearingSoundsTakesTheLoopsAlongAndLeavesVoicesAndMusic) {
    audio.CreateAndPlay(TIMER_LOOP, "soundloop");
    AudioHelper::createAndPlaySound(CLICK);
    AudioHelper::createAndPlayVoice(VOICE_A);
    pump(200);
    // The music is started last because a sound or a voice played after it would end it.
    AudioHelper::createAndPlayMusic(MUSIC_A);
    pump(200);
    // The loop was made as "soundloop", which belongs to the sound group, so one call silences it
    // together with the click.
    AudioHelper::clearSound();
    EXPECT_FALSE(playing(CLICK));
    EXPECT_FALSE(playing(TIMER_LOOP));
    EXPECT_TRUE(playing(VOICE_A));
    AudioHelper::clearVoice();
    EXPECT_FALSE(playing(VOICE_A));
    EXPECT_TRUE(playing(MUSIC_A));
}

} // namespace
} // namespace vess::audio
