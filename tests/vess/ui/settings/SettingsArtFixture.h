#pragma once
// The settings pages on the art the content generator writes, served through the catalogue and the
// loader manager on the scripted transport, with recording doubles of the subsystems they reach
// through seams, of the analytics library's native side, and of the pages the game root hands the
// settings manager.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../managers/SocialNetworksDouble.h"
#include "../popups/PopupArtFixture.h"
#include "../popups/RestrictedDeviceDouble.h"
#include "analytics/RVTAnalytics.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VO/UserVO.h"
#include "extensions/device/DeviceContext.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/extensions/ExtensionContext.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/RecordingNative.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/managers/RecordingLeaveAppGate.h"
#include "vess/managers/SettingsPagesAccess.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace settingstest {

// The pages the settings manager opens, handed to it as the game root hands in the real ones.
class RecordingPages : public vess::managers::SettingsPagesAccess {
public:
    std::vector<std::string> log;
    void showSettingsView() override { log.emplace_back("settings page"); }
    void showLanguageSelectionView() override { log.emplace_back("language page"); }
    void showCreditsView() override { log.emplace_back("credits page"); }
};

// The real ad stack on the device the test set up, with the settings page's two zones; the ad
// layer's shows and hides read back from its recorded calls.
class RecordingAds {
public:
    nativetest::RecordedAds real;

    // Ads allowed or refused by the server's rules; the ad layer started on the current device.
    void setEnabled(bool on) {
        const std::vector<std::string> zones = {"xpromo_tile", "goo_xpromo_tile"};
        real.startHere(zones);
        nativetest::RecordedAds::setGate(on);
        auto& gate = vess::managers::nativeExtensions::VessAdsManager::instance();
        gate._zoneData = std::make_shared<vess::managers::nativeExtensions::VessAdsManager::ZoneData>(
            vess::managers::nativeExtensions::BurstlyInfoManager::instance().zones());
    }
    // The bundle id of both device platforms in the launch parameters; empty leaves none.
    static void setBundle(const std::string& bundle) {
        auto vars =
            r51core::Game::flashVarsInited() ? r51core::Game::getFlashVars() : platform::amf::Value::object();
        vars.set("rvt_ios_bundle_app_id",
                 bundle.empty() ? platform::amf::Value(nullptr) : platform::amf::Value(bundle));
        vars.set("rvt_android_bundle_app_id",
                 bundle.empty() ? platform::amf::Value(nullptr) : platform::amf::Value(bundle));
        r51core::Game::setFlashVars(vars);
    }
    [[nodiscard]] std::vector<std::tuple<std::string, double, double>> shows() const {
        std::vector<std::tuple<std::string, double, double>> out;
        if (!real.calls) {
            return out;
        }
        for (const auto& c : *real.calls) {
            if (c.rfind("showZone(", 0) == 0) {
                const std::string args = c.substr(9, c.size() - 10);
                const auto a = args.find(',');
                const auto b = args.find(',', a + 1);
                out.emplace_back(args.substr(0, a), std::stod(args.substr(a + 1, b - a - 1)),
                                 std::stod(args.substr(b + 1)));
            }
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> hides() const {
        std::vector<std::string> out;
        if (!real.calls) {
            return out;
        }
        for (const auto& c : *real.calls) {
            if (c.rfind("hideZone(", 0) == 0) {
                out.push_back(c.substr(9, c.size() - 10));
            }
        }
        return out;
    }
    void clear() {
        if (real.calls) {
            real.calls->clear();
        }
    }
};

class SettingsArtFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        vess::managers::UserSettingsManager::instance().setSettingsPages(pages);
        social = socialtest::SocialNetworksDouble::install();
        // The analytics library as the start-up leaves it, its native side recording.
        analytics = testsupport::RecordingNative::install(analytics::RVTAnalytics::EXTENSION_ID);
        analytics::RVTAnalytics::initialize(std::nullopt, std::nullopt);
        platform::Capabilities::setOs("Linux");
        platform::Capabilities::setManufacturer("Vess desktop");
        r51core::managers::DeviceConfigManager::instance().reset();
        arrive(1, 0);
    }
    // The player's data arrives with these switches.
    static void arrive(int music, int sound) {
        auto p = platform::amf::Value::object();
        p.set("sound_on", sound);
        p.set("music_on", music);
        auto user = platform::amf::Value::object();
        user.set("user_id", 77);
        user.set("playId", "P100042");
        user.set("userProfileVO", p);
        vess::UserState::instance().onUserMeta(user);
    }
    void TearDown() override {
        socialtest::SocialNetworksDouble::uninstall();
        vess::managers::UserSettingsManager::instance().setSettingsPages(nullptr);
        vess::UserState::instance().reset();
        r51core::managers::DeviceConfigManager::instance().reset();
        PopupArtFixture::TearDown();
    }

    // The settings library as the generator writes it, beside the popup libraries.
    void serveSettingsArt() {
        serveArt();
        EXPECT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::settingsLabelBtn()))
            << "the generator writes no settings library";
    }

    // One frame of the game loop: the deferred calls of the next frame, then the loads and layouts.
    void frame() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
        pump();
        validate();
    }
    static void tap(const std::shared_ptr<platform::DisplayObject>& target, double stageX = 0,
                    double stageY = 0) {
        platform::MouseEvent e(platform::MouseEvent::CLICK, true);
        e.stageX = stageX;
        e.stageY = stageY;
        target->dispatchEvent(e);
    }
    static void setAppLocale(const std::string& locale) {
        auto vars = r51core::Game::getFlashVars();
        vars.set("appLocale", locale);
        r51core::Game::setFlashVars(vars);
    }

    // The settings manager and the audio manager the pages change.
    static vess::managers::UserSettingsManager& settingsManager() {
        return vess::managers::UserSettingsManager::instance();
    }
    static vess::audio::AudioManager& audioManager() { return vess::audio::AudioManager::instance(); }
    // The switches the player's profile holds: "sound music".
    static std::string stored() {
        const auto& p = vess::UserState::instance().userProfile();
        return p ? std::to_string(p->sound_on) + " " + std::to_string(p->music_on) : "(none)";
    }
    // The mute flags of sound, music, ambience and voice.
    static std::string mutes() {
        std::string s;
        for (const char* type : {"sound", "music", "ambience", "voice"}) {
            s += audioManager().IsMuted(type) ? 'M' : '-';
        }
        return s;
    }
    // An Android device from now on, with a restricted profile or not.
    void androidDevice(bool restricted) { popuptest::becomeAndroidDevice(device, restricted); }
    static int restrictedNotices() { return popuptest::restrictedNotices(); }

    std::shared_ptr<RecordingPages> pages = std::make_shared<RecordingPages>();
    std::shared_ptr<popuptest::DeviceNative> device = std::make_shared<popuptest::DeviceNative>();
    std::shared_ptr<socialtest::SocialNetworksDouble> social;
    std::shared_ptr<vess::test::RecordingLeaveAppGate> gate =
        std::make_shared<vess::test::RecordingLeaveAppGate>();
    std::shared_ptr<testsupport::RecordingNative> analytics;
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
};

} // namespace settingstest
