/*
 * Offers the device operations as plain methods that forward to whichever implementation was
 * chosen for the platform. Each call goes through device(), which finds the implementation anew
 * and throws when there is none, so any forwarding method can throw platform::Error. No results
 * are cached or changed on the way. Operations without a forwarder, such as rateMe and the
 * events() dispatcher, are reached through device() itself.
 */
#pragma once

#include <memory>
#include <string>

#include "extensions/OrvaneExtensionContext.h"
#include "extensions/device/IDevice.h"

namespace extensions::device {

// The wrapper of the device extension: one set of device operations, run by the implementation
// for the running platform (DefaultDevice on desktop).
class DeviceContext : public OrvaneExtensionContext {
public:
    // Passed to the base constructor as the id of the extension.
    static constexpr const char* EXTENSION_ID = "com.orvane.extensions.device";

    explicit DeviceContext(std::shared_ptr<korvex::KorvexHub> rootHub = nullptr);

    // Returns a reference without ownership; it must not be kept beyond the life of the
    // implementation.
    [[nodiscard]] IDevice& device();

    std::string getExternalFilesDir() { return device().getExternalFilesDir(); }
    bool checkMediaAvailability() { return device().checkMediaAvailability(); }
    void setClipboardString(const std::string& value) { device().setClipboardString(value); }
    void initCrittercism(const std::string& appID) { device().initCrittercism(appID); }
    // Forwards under a different name: the interface calls this throwCrittercismException. On the
    // desktop it only writes a trace line and throws no C++ exception.
    void throwException(const std::string& name, const std::string& message) {
        device().throwCrittercismException(name, message);
    }
    void disableCrittercism() { device().disableCrittercism(); }
    void enableCrittercism() { device().enableCrittercism(); }
    void significantEventForRate() { device().significantEventForRate(); }
    // May be null: the native devices return none when the native result isn't an object.
    std::shared_ptr<DeviceInfo> getDeviceInfo() { return device().getDeviceInfo(); }
    std::string getUserId() { return device().getUserId(); }
    bool isExtenalMusicPlaying() { return device().isExternalMusicPlaying(); }
    void initMuteSwitch() { device().initMuteSwitch(); }
    bool isGuidedAccessEnabled() { return device().isGuidedAccessEnabled(); }
    // Leaving out the callback still forwards an empty one, which on iOS clears the callback
    // registered before.
    void startPollingExternalSoundState(DeviceCallback cb = nullptr) {
        device().startPollingExternalSoundState(cb);
    }
    void startPollingDeviceSilencedState(DeviceCallback cb = nullptr) {
        device().startPollingDeviceSilencedState(cb);
    }
    bool isAndroidRestrictedProfile() { return device().isAndroidRestrictedProfile(); }
    void initHeadsetPlug(DeviceCallback cb = nullptr) { device().initHeadsetPlug(cb); }
    bool androidAudioGainFocus() { return device().androidAudioGainFocus(); }
    void androidAudioAbandonFocus() { device().androidAudioAbandonFocus(); }
    void batteryStateRegisterReceiver(DeviceCallback cb = nullptr) {
        device().batteryStateRegisterReceiver(cb);
    }
    void fullGameMute() { device().fullGameMute(); }
    void fullGameUnmute() { device().fullGameUnmute(); }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace extensions::device
