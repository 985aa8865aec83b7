#include "vess/audio/AudioManager.h"

#include "AudioFixture.h"
#include "platform/amf/Value.h"
#include "platform/core/Event.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"

namespace vess::audio {
namespace {

using namespace audiotest;
using platform::amf::Value;

class AudioManagerTest : public AudioFixture {
protected:
    // The player's data arrives with these settings.
    static void profile(int soundOn, int musicOn) {
        Value p = Value::object();
        p.set("sound_on", soundOn);
        p.set("music_on", musicOn);
        Value user = Value::object();
        user.set("user_id", 77);
        user.set("userProfileVO", p);
        UserState::instance().onUserMeta(user);
    }
    // Every group's mute flag, in the order sound, music, ambience, voice, then all.
    [[nodiscard]] std::string mutes() const {
        std::string s;
        for (const char* type : {"sound", "music", "ambience", "voice", "All"}) {
            s += audio.IsMuted(type) ? 'M' : '-';
        }
        return s;
    }
};

// Each type's rule on trigger, while its group is muted and not.
TEST_F(AudioManagerTest, EachTypePlaysByItsRuleMutedOrNot) {
    struct Case {
        const char* type;
        const char* name;
        bool muted;
        bool plays;
        int loops;
        double heardAtOnce; // the channel's volume right after the content arrived
        double heardLater;  // 1100 ms on, when any fade is done
    };
    const Case cases[] = {
        {"sound", CLICK, false, true, 1, 1, 1},
        {"sound", CLICK, true, false, 0, -1, -1},
        {"soundloop", TIMER_LOOP, false, true, 999999, 1, 1},
        {"soundloop", TIMER_LOOP, true, false, 0, -1, -1},
        {"music", MUSIC_A, false, true, 999999, 0, 1},
        {"music", MUSIC_A, true, true, 999999, 0, 0},
        {"ambience", AMBIENCE_A, false, true, 999999, 0, 1},
        {"ambience", AMBIENCE_A, true, true, 999999, 0, 0},
        {"voice", VOICE_A, false, true, 1, 1, 1},
        {"voice", VOICE_A, true, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.muted ? " muted" : ""));
        audio.reset();
        if (c.muted) {
            audio.Mute(c.type);
        }
        audio.CreateAndPlay(c.name, c.type);
        pump(30);
        EXPECT_EQ(playing(c.name), c.plays);
        if (!c.plays) {
            // Unmuting later does not start it.
            audio.UnMute(c.type);
            pump(100);
            EXPECT_FALSE(playing(c.name));
            continue;
        }
        EXPECT_EQ(channel(c.name)->loops, c.loops);
        EXPECT_NEAR(heard(c.name), c.heardAtOnce, 0.02);
        pump(1100);
        EXPECT_DOUBLE_EQ(heard(c.name), c.heardLater);
        if (c.muted) {
            audio.UnMute(c.type); // a muted background was running silently all along
            EXPECT_DOUBLE_EQ(heard(c.name), 1);
        }
    }
}

TEST_F(AudioManagerTest, AMusicStopsTheOtherMusicAtOnceAndPlaysBesideTheAmbience) {
    audio.CreateAndPlay(MUSIC_A, "music");
    audio.CreateAndPlay(AMBIENCE_A, "ambience");
    pump(1200);
    ASSERT_DOUBLE_EQ(heard(MUSIC_A), 1);
    audio.CreateAndPlay(MUSIC_B, "music");
    pump(30);
    EXPECT_FALSE(playing(MUSIC_A)); // stopped at once, not faded
    EXPECT_TRUE(playing(MUSIC_B));
    EXPECT_LT(heard(MUSIC_B), 0.1);
    EXPECT_DOUBLE_EQ(heard(AMBIENCE_A), 1);
    // The music that plays already, triggered again, restarts from the start and fades in again.
    pump(1200);
    const auto before = *object(MUSIC_B)->channel();
    audio.CreateAndPlay(MUSIC_B, "music");
    EXPECT_TRUE(playing(MUSIC_B));
    EXPECT_NE(*object(MUSIC_B)->channel(), before);
    EXPECT_DOUBLE_EQ(heard(MUSIC_B), 0);
}

TEST_F(AudioManagerTest, AFadedStopAllEndsAfterASecondUnlessTheMusicIsTriggeredAgain) {
    struct Case {
        const char* name;
        bool retrigger;
        bool mutedFirst;
        bool playingAfter;
    };
    for (const Case& c : {Case{"plain fade-out", false, false, false},
                          Case{"re-trigger within the second", true, false, true},
                          Case{"muted: stops at once", false, true, false}}) {
        SCOPED_TRACE(c.name);
        audio.reset();
        audio.CreateAndPlay(MUSIC_A, "music");
        pump(1200);
        if (c.mutedFirst) {
            audio.Mute("music");
        }
        audio.StopAll("music", false);
        if (c.mutedFirst) {
            EXPECT_FALSE(playing(MUSIC_A));
            continue;
        }
        pump(500);
        EXPECT_NEAR(heard(MUSIC_A), 0.5, 0.02); // down the line from the configured volume
        if (c.retrigger) {
            audio.CreateAndPlay(MUSIC_A, "music");
        }
        pump(1500);
        EXPECT_EQ(playing(MUSIC_A), c.playingAfter);
        if (c.playingAfter) {
            EXPECT_DOUBLE_EQ(heard(MUSIC_A), 1);
        }
    }
}

TEST_F(AudioManagerTest, MuteFlagsAndVolumes) {
    audio.Mute("music");
    EXPECT_EQ(mutes(), "-M---");
    audio.Mute("All");
    EXPECT_EQ(mutes(), "MMMMM");
    audio.UnMute("voice"); // any unmute clears the all-muted flag
    EXPECT_EQ(mutes(), "MMM--");
    audio.Mute("soundloop"); // the sound group
    audio.UnMute("sound");
    EXPECT_EQ(mutes(), "-MM--");
    audio.Mute("nonsense"); // selects no group; only "All" sets the all-muted flag
    EXPECT_EQ(mutes(), "-MM--");

    struct Volume {
        double set;
        const char* type;
        const char* read;
        double expected;
    };
    for (const Volume& v : {Volume{1.5, "All", "sound", 1}, Volume{-0.2, "music", "music", 0},
                            Volume{0.4, "soundloop", "sound", 0.4}, Volume{0.3, "voice", "voice", 0.3},
                            Volume{0.3, "voice", "All", -1}, Volume{0.3, "voice", "nonsense", -1}}) {
        SCOPED_TRACE(std::string(v.type) + " " + v.read);
        audio.SetVolume(v.set, v.type);
        EXPECT_DOUBLE_EQ(audio.GetVolume(v.read), v.expected);
    }
    // Sounds made later play at their group's volume.
    audio.UnMute("All");
    audio.Play(CLICK);
    pump(100);
    EXPECT_DOUBLE_EQ(heard(CLICK), 0.4);
}

TEST_F(AudioManagerTest, RestoreSettingsFollowsTheProfileOrUnmutesEverything) {
    struct Case {
        const char* name;
        int sound; // -1: no player's data yet
        int music;
        const char* mutes;
    };
    for (const Case& c : {Case{"before the player's data", -1, -1, "-----"}, Case{"sound off", 0, 1, "M--M-"},
                          Case{"music off", 1, 0, "-MM--"},
                          Case{"both off: nothing unmutes, so the all-muted flag stays", 0, 0, "MMMMM"}}) {
        SCOPED_TRACE(c.name);
        audio.reset();
        UserState::instance().reset();
        audio.Mute("All");
        if (c.sound >= 0) {
            profile(c.sound, c.music); // the player's data runs RestoreSettings too
        }
        audio.Mute("All");
        audio.RestoreSettings();
        EXPECT_EQ(mutes(), c.mutes);
    }
}

TEST_F(AudioManagerTest, TheDeviceAudioEventsMuteAndRestoreOnlyWhileTheGameIsActive) {
    struct Case {
        const char* start;
        const char* end;
        bool active;
        const char* mutesAfterEnd;
    };
    auto& bus = r51core::managers::GlobalEventManager::instance();
    for (const Case& c : {Case{"EXTERNAL_SOUND_PLAYING_TRUE", "EXTERNAL_SOUND_PLAYING_FALSE", true, "-----"},
                          Case{"EXTERNAL_SOUND_PLAYING_TRUE", "EXTERNAL_SOUND_PLAYING_FALSE", false, "MMMMM"},
                          Case{"DEVICE_IS_SILENCED", "DEVICE_IS_NOT_SILENCED", true, "-----"},
                          Case{"DEVICE_IS_SILENCED", "DEVICE_IS_NOT_SILENCED", false, "MMMMM"}}) {
        SCOPED_TRACE(std::string(c.start) + (c.active ? " active" : " inactive"));
        audio.reset();
        bus.dispatchEvent(platform::Event(c.end)); // nothing remembered yet: nothing happens
        EXPECT_EQ(mutes(), "-----");
        bus.dispatchEvent(platform::Event(c.start));
        EXPECT_EQ(mutes(), "MMMMM");
        audio.isGameActive(c.active);
        bus.dispatchEvent(platform::Event(c.end));
        EXPECT_EQ(mutes(), c.mutesAfterEnd);
        if (!c.active) {
            // The state stays remembered: the end event, once active, restores.
            audio.isGameActive(true);
            bus.dispatchEvent(platform::Event(c.end));
            EXPECT_EQ(mutes(), "-----");
        }
    }
}

// The sweep: every 11000 ms from the first play; an idle one-shot goes at the first tick more than
// 10000 ms after it ended; the timer stops at the first tick that finds nothing.
TEST_F(AudioManagerTest, TheSweepDisposesIdleSoundsAndThenStops) {
    audio.Play(CLICK);
    pump(100); // t = 100: the click plays
    ASSERT_TRUE(playing(CLICK));
    EXPECT_TRUE(audio.sweepRunning());
    pump(1900);
    finish(CLICK); // ends at t = 2000: kept until 12000
    pump(9100);    // the tick at 11000
    EXPECT_TRUE(audio.IsAudioCreated(CLICK));
    pump(11000); // the tick at 22000
    EXPECT_FALSE(audio.IsAudioCreated(CLICK));
    EXPECT_TRUE(audio.sweepRunning());
    pump(11000); // the tick at 33000 finds nothing
    EXPECT_FALSE(audio.sweepRunning());

    // Made but never played: never swept, and it keeps the timer running.
    preload(CLOSE);
    audio.Play(MUSIC_A);
    pump(200);
    audio.Stop(MUSIC_A);
    pump(23000);
    EXPECT_TRUE(audio.IsAudioCreated(CLOSE));
    EXPECT_FALSE(audio.IsAudioCreated(MUSIC_A));
    EXPECT_TRUE(audio.sweepRunning());
    // A swept name is made again on its next request.
    audio.Play(MUSIC_A);
    pump(100);
    EXPECT_TRUE(playing(MUSIC_A));
}

TEST_F(AudioManagerTest, NamesKeepTheirFirstTypeAndAllIsRefused) {
    preload(TIMER_LOOP, "soundloop");
    audio.Play(TIMER_LOOP);
    EXPECT_EQ(channel(TIMER_LOOP)->loops, 999999); // it loops
    audio.CreateAndPlay(CLICK, "sound");
    pump(100);
    audio.Stop(CLICK);
    audio.CreateAndPlay(CLICK, "music"); // triggered as the sound it was made as
    EXPECT_EQ(channel(CLICK)->loops, 1);
    EXPECT_EQ(audio.getAudioObject(CLICK, "music"), nullptr);
    EXPECT_EQ(audio.getAudioObject(CLICK, "nonsense"), nullptr);

    audio.CreateAudio(CLOSE, "All");
    EXPECT_FALSE(audio.IsAudioCreated(CLOSE));
    EXPECT_TRUE(traced("Audio files should not be labled as all.  Please type SOUND, MUSIC, or VOICE:: " +
                       std::string(CLOSE)));
    audio.CreateAudio(CLOSE, "drums");
    EXPECT_FALSE(audio.IsAudioCreated(CLOSE));
    EXPECT_TRUE(traced("Unknown sound type drums sound file :: " + std::string(CLOSE)));

    // A one-shot still sounding is not restarted; Stop then Play restarts it.
    audio.Play(CLICK);
    const int plays = channel(CLICK)->plays;
    audio.Play(CLICK);
    EXPECT_EQ(channel(CLICK)->plays, plays);
    audio.Stop(CLICK);
    audio.Play(CLICK);
    EXPECT_TRUE(playing(CLICK));
}

// The ready report: at once for a known name; for a new one after the content step, also when
// the download fails or the bytes are no sound, and then the object never plays.
TEST_F(AudioManagerTest, TheReadyReportComesForEveryOutcomeOfTheLoad) {
    std::vector<std::string> ready;
    auto note = [&](const std::string& name) { ready.push_back(name); };
    for (const char* name : {CLICK, BROKEN, MISSING}) {
        audio.CreateAudio(name, "sound", note);
    }
    EXPECT_TRUE(ready.empty());
    pump(500);
    EXPECT_EQ(ready.size(), 3u);
    EXPECT_TRUE(object(CLICK)->IsReady());
    for (const char* name : {BROKEN, MISSING}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(object(name)->IsReady());
        audio.Play(name);
        EXPECT_FALSE(playing(name));
        EXPECT_FALSE(object(name)->UsedAtLeastOnce()); // so the sweep keeps it
    }
    ready.clear();
    audio.CreateAudio(CLICK, "sound", note);
    EXPECT_EQ(ready, std::vector<std::string>{CLICK});
}

TEST_F(AudioManagerTest, NoFreeChannelDropsThePlayAndTheSweepTakesTheSound) {
    out = testsupport::FakeAudioOutput::install(0);
    audio.Play(CLICK);
    pump(100);
    EXPECT_FALSE(object(CLICK)->IsPlaying());
    EXPECT_TRUE(object(CLICK)->UsedAtLeastOnce());
    EXPECT_FALSE(object(CLICK)->channel());
    pump(22000);
    EXPECT_FALSE(audio.IsAudioCreated(CLICK));
}

} // namespace
} // namespace vess::audio
