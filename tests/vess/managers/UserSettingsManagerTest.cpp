/*
 * Drives the settings manager through profiles, switches and page requests, and checks what
 * reaches the audio manager, the map buildings, the server and the device. A profile goes in
 * directly or with the player's data; the result is read back as announced events, a short text of
 * mute flags and the buildings' animation state. Sound and music switches apply without waiting
 * for a reply, while the quality reaches the buildings once the server has accepted it. The
 * managers are shared instances, so the steps of a test build on each other and the logs are
 * emptied before an action is judged.
 */
#include "vess/managers/UserSettingsManager.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/UserProfileVO.h"
#include "extensions/device/DeviceContext.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/UserProfileEvent.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/SettingsPagesAccess.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers {
namespace {

using backend::VO::UserProfileVO;
using events::UserProfileEvent;
using platform::amf::Value;

// The page holder, handed in as the game root hands in its pages, and the ads, in one log of what
// was asked, in order.
class RecordingPagesAndAds : public SettingsPagesAccess {
public:
    // Its call list is also where the page methods below write, which gives pages and ad calls one
    // common order.
    nativetest::RecordedAds ads;
    void showSettingsView() override { ads.calls->emplace_back("settings page"); }
    void showLanguageSelectionView() override { ads.calls->emplace_back("language page"); }
    void showCreditsView() override { ads.calls->emplace_back("credits page"); }
    // The pages and "hide ZONE", in order.
    [[nodiscard]] std::vector<std::string> log() const {
        std::vector<std::string> out;
        for (const auto& c : *ads.calls) {
            // "hideZone(" has 9 characters and the closing bracket is one more, hence the size
            // less 10: "hideZone(goo_xpromo_tile)" has 25 characters, and the 15 from position 9
            // on are the zone. Other entries pass unchanged.
            out.push_back(c.rfind("hideZone(", 0) == 0 ? "hide " + c.substr(9, c.size() - 10) : c);
        }
        return out;
    }
};

// Notes the name of each native call and drops the arguments. It answers with an empty value and
// ignores the callback in attach, so nothing is ever reported back from the device side.
class DeviceNative : public platform::NativeExtension {
public:
    std::vector<std::string> calls;
    Value call(const std::string& name, const std::vector<Value>&) override {
        calls.push_back(name);
        return Value();
    }
    void attach(std::function<void(const std::string&, const std::string&)>) override {}
};

class UserSettingsManagerTest : public gamedata2::GameDataFixture {
protected:
    UserSettingsManager& settings = UserSettingsManager::instance();
    audio::AudioManager& audio = audio::AudioManager::instance();
    // The quality switches the map buildings' animations here.
    structures::PlayerStructureManager& buildings = structures::PlayerStructureManager::instance();
    std::shared_ptr<RecordingPagesAndAds> pages = std::make_shared<RecordingPagesAndAds>();
    std::shared_ptr<DeviceNative> device = std::make_shared<DeviceNative>();

    void SetUp() override {
        GameDataFixture::SetUp();
        settings.setSettingsPages(pages);
        // An Android device, so that the audio focus reaches a native side.
        pages->ads.start({"goo_xpromo_tile"});
        // Ads are held back by default, so page requests log no zone until a test opens the gate.
        nativetest::RecordedAds::setGate(false);
        // The factory gets its own shared pointer instead of a reference to the fixture, so it
        // stays valid however long it is kept.
        auto d = device;
        platform::ExtensionContext::setNativeFactory(extensions::device::DeviceContext::EXTENSION_ID,
                                                     [d](const std::string&) { return d; });
        // Events are recorded in the order they are sent, which the update test relies on.
        listen({UserProfileEvent::MUSIC_UPDATE, UserProfileEvent::SOUND_UPDATE,
                UserProfileEvent::QUALITY_UPDATE, UserProfileEvent::QUALITY_PRESET_UPDATE});
    }
    // The pages are wiring, which the process reset keeps: the next test must not find these.
    void TearDown() override {
        settings.setSettingsPages(nullptr);
        GameDataFixture::TearDown();
    }

    // A complete profile for handing straight to updateSettings, without going through the user
    // state.
    static std::shared_ptr<UserProfileVO> record(int sound, int music, int quality, int preset) {
        auto vo = std::make_shared<UserProfileVO>();
        vo->sound_on = sound;
        vo->music_on = music;
        vo->quality_high = quality;
        vo->quality_preset = preset;
        return vo;
    }
    // The player's data arrives with this profile (the user state applies it).
    void arrive(int sound, int music, int quality = 1) {
        // The preset is left out of this data. Quality is high unless a test says otherwise.
        Value p = Value::object();
        p.set("sound_on", sound);
        p.set("music_on", music);
        p.set("quality_high", quality);
        Value user = Value::object();
        user.set("user_id", 77);
        user.set("userProfileVO", p);
        UserState::instance().onUserMeta(user);
    }
    // The mute flags of sound, music, ambience and voice.
    [[nodiscard]] std::string mutes() const {
        // One letter for each type in this order, M for muted: "MMM-" means that the voice alone
        // is heard.
        std::string s;
        for (const char* type : {"sound", "music", "ambience", "voice"}) {
            s += audio.IsMuted(type) ? 'M' : '-';
        }
        return s;
    }
};

// Each step is compared with the profile of the step before, and the first has none, so everything
// counts as changed. The mute flags show that the ambience follows the music setting: sound off
// alone gives "M---", both off give "MMM-". The voice is not touched by an update.
TEST_F(UserSettingsManagerTest, UpdatesAnnounceWhatChangedInOrderAndApplyEveryTime) {
    struct Step {
        const char* name;
        std::shared_ptr<UserProfileVO> vo;
        std::vector<std::string> events;
        const char* mutes;
        bool animations;
    };
    // The announcing order is fixed: music, sound, quality, preset. The shorter lists below keep
    // it too.
    const std::vector<std::string> all = {"userstate_music_update", "userstate_sound_update",
                                          "userstate_quality_update", "userstate_quality_preset_update"};
    const Step steps[] = {
        {"first: all four, whatever the values", record(1, 1, 1, 0), all, "----", true},
        {"equal values: nothing announced, all applied again", record(1, 1, 1, 0), {}, "----", true},
        {"sound and quality off",
         record(0, 1, 0, 0),
         {"userstate_sound_update", "userstate_quality_update"},
         "M---",
         false},
        {"music off, preset changed",
         record(0, 0, 0, 2),
         {"userstate_music_update", "userstate_quality_preset_update"},
         "MMM-",
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        events.clear();
        // Set to the opposite of what is expected, so the check passes only if the manager has set
        // it in this very step.
        buildings.animationsActive(!step.animations);
        audio.UnMute("All"); // shows that the settings are applied again
        settings.updateSettings(step.vo);
        EXPECT_EQ(events, step.events);
        EXPECT_EQ(mutes(), step.mutes);
        EXPECT_EQ(buildings.animationsActive(), step.animations);
    }
}

// The player's data arriving: the settings apply, then the audio manager restores from the same
// profile, so voices follow the sound setting too.
TEST_F(UserSettingsManagerTest, ThePlayersDataAppliesTheProfile) {
    arrive(0, 1, 0);
    // All four are announced, as for any first profile.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(mutes(), "M--M");
    EXPECT_FALSE(buildings.animationsActive());
}

// The focus depends on both settings after the switch: it is given up when sound and music are
// both off, and asked for while one of them is on. In the first case sound goes off with music
// already off, so it is abandoned; in the second the music still plays, so it is kept.
TEST_F(UserSettingsManagerTest, SwitchesAreSavedAppliedAndSetTheAudioFocus) {
    struct Case {
        const char* name;
        int sound, music; // the profile before
        bool music_switch;
        bool on;
        const char* command;
        const char* mutes;
        const char* focus;
    };
    const Case cases[] = {
        {"sound off, music off already: focus given up", 1, 0, false, false, "user.setSound", "MMM-",
         "audioAbandonFocus"},
        {"sound off, music on", 1, 1, false, false, "user.setSound", "M---", "audioGainFocus"},
        {"music on while sound is off", 0, 0, true, true, "user.setMusic", "M--M", "audioGainFocus"},
        {"music off while sound is on", 1, 1, true, false, "user.setMusic", "-MM-", "audioGainFocus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrive(c.sound, c.music);
        // The arriving profile is itself applied, so both logs are emptied here and the checks
        // below see the switch alone.
        forgetCalls();
        device->calls.clear();
        c.music_switch ? settings.setMusicAndSave(c.on) : settings.setSoundAndSave(c.on);
        flush();
        ASSERT_EQ(commands(), std::vector<std::string>{c.command});
        // The fallback -1 matches neither setting, so an argument that is no number fails the
        // check instead of passing as 0.
        EXPECT_EQ(sent().front().args.at(0).asInt(-1), c.on ? 1 : 0);
        const auto& profile = *UserState::instance().userProfile();
        // No reply has been given, so the local profile must have changed with the switch itself.
        EXPECT_EQ(c.music_switch ? profile.music_on : profile.sound_on, c.on ? 1 : 0);
        // Voices keep what they had until the next restore.
        EXPECT_EQ(mutes(), c.mutes);
        // Exactly one native call is expected for a switch, even when the focus was wanted before
        // as well.
        EXPECT_EQ(device->calls, std::vector<std::string>{c.focus});
    }
}

TEST_F(UserSettingsManagerTest, TheQualityAppliesOnlyAfterTheServerAccepts) {
    struct Case {
        const char* name;
        bool success;
        bool animations;
    };
    for (const Case& c : {Case{"success", true, true}, Case{"error reply", false, false}}) {
        SCOPED_TRACE(c.name);
        // Starts with low quality, so the animations are off and turning them on can be seen.
        arrive(1, 1, 0);
        ASSERT_FALSE(buildings.animationsActive());
        // Removes the events of the arriving profile, so that the empty list at the end speaks for
        // the save alone.
        events.clear();
        forgetCalls();
        settings.setQualityHigh(true);
        EXPECT_EQ(UserState::instance().userProfile()->quality_high, 1); // at once
        flush();
        ASSERT_EQ(commands(), std::vector<std::string>{"user.setQuality"});
        EXPECT_FALSE(buildings.animationsActive()) << "not before the server accepts";
        // Until this answer the profile and the buildings differ on purpose. An accepted save
        // brings the buildings in line, while a refused one leaves their animations off.
        c.success ? answer(sent().front(), Value::object()) : answerFailure(sent().front());
        EXPECT_EQ(buildings.animationsActive(), c.animations);
        EXPECT_TRUE(events.empty()); // the save announces nothing
    }
}

TEST_F(UserSettingsManagerTest, ThePagesOpenAndTheCrossPromotionZoneHidesFirstWhenAdsRun) {
    settings.showSettings();
    EXPECT_TRUE(settings.isSettingsPopupOpen);
    settings.showCreditsView();
    settings.showLanguageSelectionView();
    EXPECT_EQ(pages->log(), (std::vector<std::string>{"settings page", "credits page", "language page"}));
    pages->ads.calls->clear();
    // With ads running, the zone has to be hidden before the page opens, or it would still lie
    // over the page for a moment; the common log shows that order.
    nativetest::RecordedAds::setGate(true);
    settings.showCreditsView();
    EXPECT_EQ(pages->log(), (std::vector<std::string>{"hide goo_xpromo_tile", "credits page"}));

    // Without pages handed in (no game root): the flag and the ad zone as before, no page.
    settings.setSettingsPages(nullptr);
    pages->ads.calls->clear();
    // The flag is still true from the first call, so it is cleared by hand to show that
    // showSettings sets it without pages too.
    settings.isSettingsPopupOpen = false;
    settings.showSettings();
    settings.showLanguageSelectionView();
    EXPECT_TRUE(settings.isSettingsPopupOpen);
    // The two calls together ask for the zone to be hidden one time, and null pages are skipped
    // without stopping the rest.
    EXPECT_EQ(pages->log(), (std::vector<std::string>{"hide goo_xpromo_tile"}));
}

} // namespace
} // namespace vess::managers
