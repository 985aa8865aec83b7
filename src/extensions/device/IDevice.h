/*
 * Defines the contract that the desktop, iOS and Android devices fulfil, so that DeviceContext can
 * forward calls without knowing the platform. Results come back directly, while later changes of
 * state are reported through a DeviceCallback or the events() dispatcher. An operation that means
 * nothing on a platform still has to be implemented there, usually as a trace line or a fixed
 * answer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "extensions/device/DeviceInfo.h"
#include "korvex/injection/Injectable.h"
#include "platform/core/EventDispatcher.h"

namespace extensions::device {

// A callback for device notices; it receives the new event.
using DeviceCallback = std::function<void(platform::Event& event)>;

// The device operations, run by one of three implementations (desktop, iOS, Android).
class IDevice : public korvex::injection::Injectable {
public:
    // The desktop and iOS devices answer true without checking anything.
    virtual bool checkMediaAvailability() = 0;
    virtual std::string getExternalFilesDir() = 0;
    virtual void setClipboardString(const std::string& value) = 0;
    virtual void initCrittercism(const std::string& appID) = 0;
    virtual void throwCrittercismException(const std::string& errName, const std::string& errReason) = 0;
    virtual void disableCrittercism() = 0;
    virtual void enableCrittercism() = 0;
    // Six texts, four numbers and three texts, all told apart by position only; swapping two
    // neighbours of one type compiles without an error.
    virtual void rateMe(const std::string& appID, const std::string& title, const std::string& message,
                        const std::string& cancelButtonLabel, const std::string& rateButtonLabel,
                        const std::string& rateLaterButtonLabel, std::int32_t timeBeforeRemindingDays,
                        std::int32_t significantEventsUntilPrompt, std::int32_t launchesUntilPrompt,
                        std::int32_t daysUntilPrompt, const std::string& leaveAppMessage,
                        const std::string& leaveAppNo, const std::string& leaveAppYes) = 0;
    virtual void significantEventForRate() = 0;
    // Callers must test for null, which the native devices return for a result that isn't an
    // object.
    virtual std::shared_ptr<DeviceInfo> getDeviceInfo() = 0;
    // Empty when a native device gets a result that isn't text; the desktop device makes a new id
    // on every call.
    virtual std::string getUserId() = 0;
    virtual bool isExternalMusicPlaying() = 0;
    virtual bool isGuidedAccessEnabled() = 0;
    virtual void initMuteSwitch() = 0;
    virtual void fullGameMute() = 0;
    virtual void fullGameUnmute() = 0;
    // Default arguments are taken from the static type of the call, not the running object, so the
    // overrides repeat nullptr to behave the same through either type.
    virtual void startPollingExternalSoundState(DeviceCallback callback = nullptr) = 0;
    virtual void startPollingDeviceSilencedState(DeviceCallback callback = nullptr) = 0;
    virtual bool isAndroidRestrictedProfile() = 0;
    virtual void initHeadsetPlug(DeviceCallback callback = nullptr) = 0;
    virtual bool androidAudioGainFocus() = 0;
    virtual void androidAudioAbandonFocus() = 0;
    virtual void batteryStateRegisterReceiver(DeviceCallback callback = nullptr) = 0;
    // The native devices return a member, so for them the reference is valid only while the device
    // lives.
    [[nodiscard]] virtual platform::EventDispatcher& events() = 0;
};

// Reads a native result: a text, or none for a value of another kind.
[[nodiscard]] std::string nativeText(const platform::amf::Value& v);
// A flag, false for a value of another kind.
[[nodiscard]] bool nativeFlag(const platform::amf::Value& v);

} // namespace extensions::device
