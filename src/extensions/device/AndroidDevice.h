/*
 * Declares the Android device on top of NativeDevice. The calls that both native platforms forward
 * the same way are inherited, and the overrides here cover the operations that differ by platform.
 * Status events reach an object through the listener NativeDevice adds after injection, which
 * passes each code and level to onStatus.
 */
#pragma once

#include "extensions/device/NativeDevice.h"

namespace extensions::device {

class AndroidDevice : public NativeDevice {
public:
    AndroidDevice() : NativeDevice("AndroidDevice") {}

    bool checkMediaAvailability() override;
    std::string getExternalFilesDir() override;
    void rateMe(const std::string&, const std::string&, const std::string&, const std::string&,
                const std::string&, const std::string&, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const std::string&, const std::string&, const std::string&) override;
    void significantEventForRate() override;
    // A fixed answer that makes no native call, unlike the iOS device, which asks its native side.
    bool isExternalMusicPlaying() override { return false; }
    bool isGuidedAccessEnabled() override { return false; }
    void initMuteSwitch() override;
    void fullGameMute() override;
    void fullGameUnmute() override;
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

    // Static, so all Android device objects share one slot, and a stored function can outlive the
    // object it was registered through.
    static DeviceCallback _headsetStateChangedCallback;
    static DeviceCallback _batteryStateChangedCallback;

protected:
    void onStatus(const std::string& code, const std::string& level) override;
};

} // namespace extensions::device
