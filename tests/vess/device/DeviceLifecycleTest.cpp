/*
 * Takes a device lifecycle to the background, back to the foreground and through an invoke, and
 * compares the ordered host calls, the stage frame rate and the popups with what is expected.
 * Events arrive through direct method calls or, after listen(), through the native application's
 * dispatcher, while the global event manager carries the texture and invoke events. The popup
 * front sits in a shared registry, so the fixture installs it before each test and clears it
 * afterwards. Delayed effects run on virtual time, which a test moves forward by hand.
 */
#include "vess/device/DeviceLifecycle.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/IdlePopupFront.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "r51core/device/IMobileDeviceIdentification.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"

using vess::device::DeviceLifecycle;
using vess::device::DeviceOs;
using Calls = std::vector<std::string>;

namespace {

// Every host command becomes a text in one list, so a single comparison checks the arguments and
// also the order across different methods.
struct RecordingHost : vess::device::IDeviceLifecycleHost {
    Calls calls;
    // The answer the lifecycle gets when it asks about other music; with true, coming back mutes
    // the game instead of restoring its audio settings.
    bool externalMusic = false;
    void setGamePlaying(bool p) override { calls.push_back(p ? "playing" : "not playing"); }
    void hidePausePopup() override { calls.emplace_back("hide pause popup"); }
    void prepareContextRebuild(bool restored) override {
        calls.push_back(restored ? "rebuild, restored" : "rebuild, not restored");
    }
    void setRendering(bool on) override { calls.push_back(on ? "render" : "stop rendering"); }
    void setAudioActive(bool on) override { calls.push_back(on ? "audio active" : "audio inactive"); }
    void muteAll() override { calls.emplace_back("mute"); }
    void restoreAudioSettings() override { calls.emplace_back("restore audio"); }
    [[nodiscard]] bool isExternalMusicPlaying() const override { return externalMusic; }
    void setAudioFocus(bool gained) override { calls.push_back(gained ? "focus" : "abandon focus"); }
};

struct Model : r51core::device::IMobileDeviceIdentification {
    std::string model;
    explicit Model(std::string m) : model(std::move(m)) {}
    [[nodiscard]] std::string deviceUid() const override { return "id"; }
    [[nodiscard]] std::string deviceModel() const override { return model; }
};

struct SplashCounter : backend::seams::IdlePopupFront {
    int splashes = 0;
    void showAndroidSplashPopup() override { ++splashes; }
};

class DeviceLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
    }
    void TearDown() override {
        // The registry outlives the fixture, so without this a later test could still reach this
        // test's counter.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(nullptr);
    }
    void sendFromRuntime(const char* type) {
        platform::Event e(type);
        platform::NativeApplication::instance().dispatchEvent(e);
    }

    testsupport::VirtualTime time;
    platform::Stage stage;
    RecordingHost host;
    std::shared_ptr<SplashCounter> popups = std::make_shared<SplashCounter>();
};

} // namespace

TEST_F(DeviceLifecycleTest, BackgroundAndBackRestoresTheFrameRateThatWasSet) {
    // The rate that has to be remembered: DEACTIVATE replaces it with BACKGROUND_FRAME_RATE and
    // ACTIVATE must bring back this 24.
    stage.setFrameRate(24);
    DeviceLifecycle lifecycle(stage, host, DeviceOs::IOS);
    lifecycle.listen();
    sendFromRuntime(platform::Event::DEACTIVATE);
    EXPECT_DOUBLE_EQ(stage.frameRate(), DeviceLifecycle::BACKGROUND_FRAME_RATE);
    EXPECT_EQ(host.calls, (Calls{"not playing", "abandon focus", "rebuild, restored", "stop rendering",
                                 "audio inactive", "mute"}));
    // Leaves only the calls of the return for the next comparison.
    host.calls.clear();
    sendFromRuntime(platform::Event::ACTIVATE);
    EXPECT_DOUBLE_EQ(stage.frameRate(), 24);
    EXPECT_EQ(host.calls, (Calls{"audio active", "restore audio", "render"}));
}

TEST_F(DeviceLifecycleTest, AndroidComesBackPlayingAndHidesThePausePopupHalfASecondLater) {
    DeviceLifecycle lifecycle(stage, host, DeviceOs::Android);
    lifecycle.deactivate();
    host.calls.clear();
    // Set after deactivate, so it bears on the return alone: "mute" takes the place of "restore
    // audio" in the list below.
    host.externalMusic = true;
    lifecycle.activate();
    EXPECT_EQ(host.calls, (Calls{"audio active", "mute", "render", "playing", "focus"}));
    // The delay is exactly 500 ms: at 499 the last call is still the focus, and one more
    // millisecond hides the popup.
    time.advance(499);
    EXPECT_EQ(host.calls.back(), "focus");
    time.advance(1);
    EXPECT_EQ(host.calls.back(), "hide pause popup");
}

TEST_F(DeviceLifecycleTest, TheTextureReuploadSplashIsSubscribedOnceAndNexusDevicesSkipIt) {
    auto& dcm = r51core::managers::DeviceConfigManager::instance();
    dcm.setMobileDeviceIdentification(std::make_shared<Model>("Nexus 7"));
    DeviceLifecycle lifecycle(stage, host, DeviceOs::Android);
    lifecycle.deactivate();
    // The rebuild is the third call recorded. Android reports it as not restored, where the iOS
    // test expects restored.
    EXPECT_EQ(host.calls[2], "rebuild, not restored");
    lifecycle.activate();
    lifecycle.deactivate(); // a second subscription would show two splashes
    platform::Event started(r51core::events::TextureStateEvent::TEXTURE_UPLOAD_STARTED);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(started);
    EXPECT_EQ(popups->splashes, 1);
    // TearDown resets only the popup front, so the model has to be taken out here or it would stay
    // in the shared manager. The checks above are EXPECTs, which do not leave the test, so this
    // line runs even after one of them fails.
    dcm.setMobileDeviceIdentification(nullptr);
}

TEST_F(DeviceLifecycleTest, InvokeAnnouncesItselfAndRestoresTheAudioAsOnActivate) {
    DeviceLifecycle lifecycle(stage, host, DeviceOs::IOS);
    int invoked = 0;
    // The lambda refers to the local counter. The listener is declared after it and is therefore
    // destroyed first.
    platform::ScopedListener on = r51core::managers::GlobalEventManager::instance().addEventListener(
        DeviceLifecycle::INVOKED, [&](platform::Event&) { ++invoked; });
    lifecycle.invoke();
    EXPECT_EQ(invoked, 1);
    // There is no "render" entry: invoke has only the audio steps in common with activate.
    EXPECT_EQ(host.calls, (Calls{"audio active", "restore audio"}));
}
