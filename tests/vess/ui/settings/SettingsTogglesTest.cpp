// The settings switches on generated art, over the settings manager and the account notices, with a
// fake social networks manager.
#include <memory>
#include <string>
#include <vector>

#include "SettingsArtFixture.h"
#include "extensions/device/IOSDevice.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/SocialEvent.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/FacebookLogoutPopup.h"
#include "vess/ui/popups/GameCenterLogoutPopup.h"
#include "vess/ui/settings/toggles/MusicToggle.h"
#include "vess/ui/settings/toggles/NetworkToggle.h"
#include "vess/ui/settings/toggles/SoundToggle.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using namespace vess::ui::settings;

// Presses a button of the alert as its view would.
struct AlertPeer : vess::ui::popups::AlertPopup {
    using AlertPopup::onButtonClicked;
};

// Builds single switches without the settings page around them. A tap goes to the switch's art,
// the alerts come through the real popup queue, and the result is read from the switch, the
// player's profile and the audio manager.
class SettingsTogglesTest : public settingstest::SettingsArtFixture {
protected:
    void SetUp() override {
        SettingsArtFixture::SetUp();
        serveSettingsArt();
        // Without a running queue an alert would not reach the staged popups, where alertShown
        // looks for it.
        startQueue();
    }
    // Creates a switch and delivers its art, then runs the layout, so the returned switch already
    // shows its state. The readiness check does not stop the test; callers still receive the
    // switch.
    template <class T> std::shared_ptr<T> make() {
        auto toggle = WaitingForAssetsSprite::create<T>();
        pump();
        EXPECT_TRUE(toggle->isAllReady());
        validate();
        return toggle;
    }
    // Gives the queue time to stage a popup and returns the first alert on the stage, or null if
    // there is none, so callers assert on the result before pressing a button.
    std::shared_ptr<vess::ui::popups::AlertPopup> alertShown() {
        pump(200);
        for (const auto& popup : queue().getStagedPopups()) {
            if (auto alert = std::dynamic_pointer_cast<vess::ui::popups::AlertPopup>(popup)) {
                return alert;
            }
        }
        return nullptr;
    }
    // The index follows the order of the buttons: 0 is "YES" and 1 is "NO".
    static void press(const std::shared_ptr<vess::ui::popups::AlertPopup>& alert, int index) {
        static_cast<AlertPeer&>(*alert).onButtonClicked(index);
    }
    static void bus(const std::string& type) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(type));
    }
};

// A save is the settings manager's: the profile's switch and the audio follow it.
TEST_F(SettingsTogglesTest, SwitchingOnIsConfirmedAndSwitchingOffIsNot) {
    auto sound = make<SoundToggle>(); // sound_on is 0
    // stored() puts sound first, while arrive() takes music first. The fixture's arrive(1, 0)
    // means music on and sound off, and so reads "0 1" here.
    ASSERT_EQ(stored(), "0 1");
    ASSERT_TRUE(sound->switchArt());
    EXPECT_FALSE(sound->active());
    EXPECT_FALSE(sound->sliderOn()->visible());
    EXPECT_TRUE(sound->sliderOff()->visible());

    tap(sound->switchArt());
    auto alert = alertShown();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->buttonLabels().size(), 2u);
    EXPECT_FALSE(sound->active()) << "nothing changes before the answer";
    press(alert, 1); // "NO"
    // Gives the refused alert time to leave; alertShown returns the first one staged and could
    // otherwise find the old one again.
    pump(200);
    EXPECT_FALSE(sound->active());
    EXPECT_EQ(stored(), "0 1");

    tap(sound->switchArt());
    alert = alertShown();
    ASSERT_TRUE(alert);
    press(alert, 0); // "YES"
    validate();
    EXPECT_TRUE(sound->active());
    EXPECT_TRUE(sound->sliderOn()->visible());
    EXPECT_EQ(stored(), "1 1");
    EXPECT_FALSE(audioManager().IsMuted("sound"));

    // On: off at once, without asking.
    pump(500);
    // Staged and queued popups are counted together, because a new alert could be in either place
    // when the count is taken again.
    const int popupsBefore = queue().numStaged() + queue().numQueued();
    tap(sound->switchArt());
    EXPECT_FALSE(sound->active());
    EXPECT_EQ(stored(), "0 1");
    EXPECT_TRUE(audioManager().IsMuted("sound"));
    pump(200);
    EXPECT_EQ(queue().numStaged() + queue().numQueued(), popupsBefore);

    // An answer to an alert of a switch that is gone reaches nothing.
    tap(sound->switchArt());
    alert = alertShown();
    ASSERT_TRUE(alert);
    // The switch goes while its alert is still open. Had the "YES" below still reached it, the
    // profile would read "1 1".
    sound->dispose();
    press(alert, 0);
    EXPECT_EQ(stored(), "0 1");
}

TEST_F(SettingsTogglesTest, ARecordFromTheServerMovesTheSwitchesWithoutSaving) {
    auto music = make<MusicToggle>();
    auto sound = make<SoundToggle>();
    EXPECT_TRUE(music->active());
    EXPECT_FALSE(sound->active());
    // Turns both switches round: music goes from on to off and sound from off to on. The profile
    // then reads "1 0", exactly what arrived.
    arrive(0, 1);
    EXPECT_FALSE(music->active());
    EXPECT_TRUE(sound->active());
    EXPECT_EQ(stored(), "1 0") << "the switches wrote nothing back";
    // A disposed switch hears nothing more.
    music->dispose();
    // This record switches music on again, so the disposed switch still showing off proves that it
    // no longer listens.
    arrive(1, 1);
    EXPECT_FALSE(music->active());
}

TEST_F(SettingsTogglesTest, AnotherAppsAudioTurnsTheSwitchesOffUntilItStops) {
    using extensions::device::IOSDevice;
    auto music = make<MusicToggle>();
    auto sound = make<SoundToggle>();
    arrive(1, 1);
    bus(IOSDevice::EXTERNAL_SOUND_PLAYING);
    // Sent twice on purpose: a repeated report must not disturb the state that comes back when the
    // other audio stops.
    bus(IOSDevice::EXTERNAL_SOUND_PLAYING);
    // The two switches have different types, and a braced list needs a single one, so both are
    // cast to their common base.
    for (const auto& toggle :
         {std::static_pointer_cast<AudioToggle>(music), std::static_pointer_cast<AudioToggle>(sound)}) {
        EXPECT_TRUE(toggle->externalAudioPlaying());
        EXPECT_FALSE(toggle->active());
        EXPECT_FALSE(toggle->switchArt()->mouseEnabled());
    }
    // The profile changes meanwhile; the switches show it once the other audio stops.
    arrive(1, 0);
    // The switches take the profile as it is now, not as it was when the other audio began. Both
    // were on then, but arrive(1, 0) came in between, so music comes back on and sound stays off.
    bus(IOSDevice::EXTERNAL_SOUND_NOT_PLAYING);
    EXPECT_FALSE(music->externalAudioPlaying());
    EXPECT_TRUE(music->active());
    EXPECT_FALSE(sound->active());
    EXPECT_TRUE(music->switchArt()->mouseEnabled());
    EXPECT_TRUE(sound->switchArt()->mouseEnabled());
    bus(IOSDevice::EXTERNAL_SOUND_NOT_PLAYING); // a repeat changes nothing
    EXPECT_TRUE(music->switchArt()->mouseEnabled());
    // This is the record of the last arrive(1, 0). Had the forced off state been saved, music
    // would read 0 here.
    EXPECT_EQ(stored(), "0 1") << "nothing is stored";
}

// Follows one switch through a failed log-in, a successful one and a tap while logged in. Networks
// are told apart by number: 1 for Facebook, 2 for Game Center and 128 for Google Plus.
TEST_F(SettingsTogglesTest, ANetworkSwitchFollowsItsOwnLogInOnly) {
    auto facebook = make<FaceBookToggle>();
    EXPECT_FALSE(facebook->active());
    tap(facebook->switchArt());
    EXPECT_EQ(social->connects, std::vector<int>{1});
    EXPECT_FALSE(facebook->switchArt()->mouseEnabled()) << "no second tap while the log-in runs";
    EXPECT_TRUE(facebook->spinner());

    auto& globalBus = r51core::managers::GlobalEventManager::instance();
    // Events of all networks share the bus, so the switch has to compare the number. Number 2 must
    // neither switch it on nor end its wait.
    globalBus.dispatchEvent(r51core::social::SocialEvent(r51core::social::SocialEvent::IS_READY, 2));
    EXPECT_FALSE(facebook->active()) << "another network's event";
    EXPECT_TRUE(facebook->spinner());
    // A failure arrives through the networks manager's own dispatcher, while readiness comes over
    // the global bus, so the switch has to listen in both places. After a failure it is off and
    // can be tapped again.
    social->events.dispatchEvent(
        r51core::social::SocialEvent(r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, 1));
    EXPECT_FALSE(facebook->active());
    EXPECT_TRUE(facebook->switchArt()->mouseEnabled());
    EXPECT_FALSE(facebook->spinner());

    tap(facebook->switchArt());
    globalBus.dispatchEvent(r51core::social::SocialEvent(r51core::social::SocialEvent::IS_READY, 1));
    EXPECT_TRUE(facebook->active());
    EXPECT_TRUE(facebook->switchArt()->mouseEnabled());
    EXPECT_FALSE(facebook->spinner());

    // On: the logout confirmation; the switch itself stays on.
    tap(facebook->switchArt());
    pump(300);
    EXPECT_TRUE(queue().getStagedPopupOfType<vess::ui::popups::FacebookLogoutPopup>());
    EXPECT_TRUE(facebook->active());
    // Two connects come from the failed and the successful attempt; the third tap opened the
    // confirmation and started no log-in.
    EXPECT_EQ(social->connects.size(), 2u);

    // Google Plus: darkened, no spinner, its own bit.
    auto google = make<GooglePlusToggle>();
    tap(google->switchArt());
    EXPECT_EQ(social->connects.back(), 128);
    EXPECT_FALSE(google->spinner());
    globalBus.dispatchEvent(r51core::social::SocialEvent(r51core::social::SocialEvent::IS_READY, 128));
    EXPECT_TRUE(google->active());
    EXPECT_TRUE(google->switchArt()->mouseEnabled());
}

TEST_F(SettingsTogglesTest, ARestrictedProfileAndTheAdZoneComeBeforeALogIn) {
    // Set before the switches are made, because they read the log-in state at construction. Only
    // Game Center, number 2, starts on.
    social->authenticated = {2};
    auto facebook = make<FaceBookToggle>();
    auto gameCenter = make<GameCenterToggle>();
    EXPECT_TRUE(gameCenter->active()) << "on at construction when logged in";
    // The device changes after the switches exist, so the profile has to be looked up at the tap.
    // It also comes before the ads are enabled, because the ad layer starts on the device that is
    // current at that moment.
    androidDevice(true);
    ads->setEnabled(true);
    tap(facebook->switchArt());
    pump(300);
    EXPECT_EQ(restrictedNotices(), 1);
    // The restriction is checked first: the notice appears, and neither the connect nor the hiding
    // of the ad zone is reached.
    EXPECT_TRUE(social->connects.empty());
    EXPECT_TRUE(ads->hides().empty()) << "the tap ends at the notice";
    // Game Center does not check the profile; Facebook hides the ad zone when it acts.
    tap(gameCenter->switchArt());
    pump(300);
    EXPECT_TRUE(queue().getStagedPopupOfType<vess::ui::popups::GameCenterLogoutPopup>());
    EXPECT_EQ(restrictedNotices(), 1);
    // The same switch, without being rebuilt, now passes the check and goes on to hide the zone
    // and connect.
    androidDevice(false);
    tap(facebook->switchArt());
    // The zone the settings page shows on this (Android) device, not another name.
    EXPECT_EQ(ads->hides(), std::vector<std::string>{"goo_xpromo_tile"});
    // Exactly one connect in the whole test: the restricted tap added none, and the Game Center
    // tap led to a logout confirmation instead.
    EXPECT_EQ(social->connects, std::vector<int>{1});
}

} // namespace
