/*
 * Declares the iOS device, which adds to NativeDevice the operations that iOS answers in its own
 * way. Sound and silence notices take two routes: a callback given to a polling method, and the
 * dispatcher from events(). The callbacks are static while the dispatcher belongs to one object,
 * so any iOS device that receives a status calls the shared callback but notifies only its own
 * listeners.
 */
#pragma once

#include "extensions/device/NativeDevice.h"

namespace extensions::device {

class IOSDevice : public NativeDevice {
public:
    // Both the code compared in onStatus and the type of the resulting event, so a change here
    // affects the native side and the listeners alike.
    static constexpr const char* EXTERNAL_SOUND_PLAYING = "EXTERNAL_SOUND_PLAYING_TRUE";
    static constexpr const char* EXTERNAL_SOUND_NOT_PLAYING = "EXTERNAL_SOUND_PLAYING_FALSE";

    IOSDevice() : NativeDevice("IOSDevice") {}

    // Always true, with no native call.
    bool checkMediaAvailability() override { return true; }
    std::string getExternalFilesDir() override;
    void rateMe(const std::string& appID, const std::string& title, const std::string& message,
                const std::string& cancelButtonLabel, const std::string& rateButtonLabel,
                const std::string& rateLaterButtonLabel, std::int32_t timeBeforeRemindingDays,
                std::int32_t significantEventsUntilPrompt, std::int32_t launchesUntilPrompt,
                std::int32_t daysUntilPrompt, const std::string& leaveAppMessage,
                const std::string& leaveAppNo, const std::string& leaveAppYes) override;
    void significantEventForRate() override;
    bool isExternalMusicPlaying() override;
    bool isGuidedAccessEnabled() override;
    void initMuteSwitch() override;
    void fullGameMute() override;
    void fullGameUnmute() override;
    // Calling this without an argument removes the stored callback, yet still starts the polling.
    void startPollingExternalSoundState(DeviceCallback callback = nullptr) override;
    void startPollingDeviceSilencedState(DeviceCallback callback = nullptr) override;
    bool isAndroidRestrictedProfile() override;
    void initHeadsetPlug(DeviceCallback callback = nullptr) override;
    bool androidAudioGainFocus() override;
    void androidAudioAbandonFocus() override;
    void batteryStateRegisterReceiver(DeviceCallback callback = nullptr) override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

    // Class-wide slots: the last registration, from any device object, replaces the earlier one.
    static DeviceCallback _externalSoundCallback;
    // A stored function is not cleared when a device is destroyed, so whatever it captures must
    // stay valid until it is replaced.
    static DeviceCallback _deviceSilencedCallback;

protected:
    // Called by the listener that NativeDevice adds after injection.
    void onStatus(const std::string& code, const std::string& level) override;
};

} // namespace extensions::device
