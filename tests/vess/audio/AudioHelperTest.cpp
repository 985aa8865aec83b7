#include "vess/audio/AudioHelper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/IAudio.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/common/AudioPaths.h"

namespace vess::audio {
namespace {

using common::AudioPaths;
using Files = std::vector<std::string>;

// The audio manager's channel rules, as far as the helper relies on them: a new music or ambience
// stops the one of its type at once; "sound" stops looping sounds too; music and ambience fade out
// unless told not to.
class AudioManagerDouble : public backend::seams::IAudio {
public:
    std::map<std::string, Files> playing;
    Files fading;

    void restoreSettings() override {}
    void CreateAndPlay(const std::string& filename, const std::string& type) override {
        if (type == "music" || type == "ambience") {
            playing[type].clear();
        }
        playing[type].push_back(filename);
    }
    void StopAll(const std::string& type, bool noFade) override {
        for (const auto& [t, files] : playing) {
            const bool hit = type == "All" || t == type || (type == "sound" && t == "soundloop");
            if (hit && !noFade && (t == "music" || t == "ambience")) {
                fading.insert(fading.end(), files.begin(), files.end());
            }
            if (hit) {
                playing[t].clear();
            }
        }
    }
    void CreateAudio(const std::string&, const std::string&) override {}
    [[nodiscard]] Files on(const std::string& type) { return playing[type]; }
};

class AudioHelperTest : public ::testing::Test {
protected:
    std::shared_ptr<AudioManagerDouble> audio = std::make_shared<AudioManagerDouble>();
    void SetUp() override { backend::seams::SeamRegistry::instance().set<backend::seams::IAudio>(audio); }
};

TEST_F(AudioHelperTest, ASecondAmbienceReplacesTheFirstAndClearingSilencesAtOnce) {
    const auto island = AudioPaths::getAmbiencePathByKey("AMB_Forest");
    AudioHelper::createAndPlayAmbience(AudioPaths::WORLD_AMBIENCE_ASSET);
    AudioHelper::createAndPlayAmbience(island);
    EXPECT_EQ(audio->on("ambience"), Files{island});
    AudioHelper::createAndPlayMusic(AudioPaths::WORLD_MUSIC_ASSET);
    AudioHelper::clearAmbience();
    EXPECT_TRUE(audio->on("ambience").empty());
    EXPECT_TRUE(audio->fading.empty()); // no fade-out left sounding
    EXPECT_EQ(audio->on("music"), Files{AudioPaths::WORLD_MUSIC_ASSET});
}

TEST_F(AudioHelperTest, ASoundOrAVoiceEndsTheMusicButNotTheAmbience) {
    struct Case {
        const char* name;
        void (*play)(const std::string&);
        const char* type;
    };
    for (const Case& c : {Case{"sound", &AudioHelper::createAndPlaySound, "sound"},
                          Case{"voice", &AudioHelper::createAndPlayVoice, "voice"}}) {
        SCOPED_TRACE(c.name);
        audio->playing.clear();
        AudioHelper::createAndPlayMusic(AudioPaths::WORLD_MUSIC_ASSET);
        AudioHelper::createAndPlayAmbience(AudioPaths::WORLD_AMBIENCE_ASSET);
        c.play(AudioPaths::BV_UI_CLICK);
        EXPECT_TRUE(audio->on("music").empty());
        EXPECT_TRUE(audio->fading.empty());
        EXPECT_EQ(audio->on(c.type), Files{AudioPaths::BV_UI_CLICK});
        EXPECT_EQ(audio->on("ambience"), Files{AudioPaths::WORLD_AMBIENCE_ASSET});
    }
}

TEST_F(AudioHelperTest, ClearingSoundsTakesTheLoopsAlongAndLeavesVoicesAndMusic) {
    audio->CreateAndPlay(AudioPaths::BV_SFX_LOCK_CLICK_ME_LOOP, "soundloop");
    AudioHelper::createAndPlaySound(AudioPaths::BV_UI_CLICK);
    AudioHelper::createAndPlayVoice(AudioPaths::BV_SFX_INKLING_CHATTER);
    AudioHelper::createAndPlayMusic(AudioPaths::WORLD_MUSIC_ASSET);
    AudioHelper::clearSound();
    EXPECT_TRUE(audio->on("sound").empty());
    EXPECT_TRUE(audio->on("soundloop").empty());
    EXPECT_EQ(audio->on("voice"), Files{AudioPaths::BV_SFX_INKLING_CHATTER});
    AudioHelper::clearVoice();
    EXPECT_TRUE(audio->on("voice").empty());
    EXPECT_EQ(audio->on("music"), Files{AudioPaths::WORLD_MUSIC_ASSET});
}

} // namespace
} // namespace vess::audio
