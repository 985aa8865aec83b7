/*
 * Implements the device calls on Android by invoking native functions by name and converting their
 * results to flags or text. Features without Android support only trace a message. Asynchronous
 * changes come back through onStatus(), which hands headset and battery events to the registered
 * callback first and then to the listeners of events_; media events go to the listeners only.
 */
#include "extensions/device/AndroidDevice.h"

#include "extensions/device/MediaStatusEvent.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"

namespace extensions::device {

using platform::amf::Value;

// Static, so shared by all instances: a later registration replaces the earlier callback,
// whichever object made it.
DeviceCallback AndroidDevice::_headsetStateChangedCallback;
DeviceCallback AndroidDevice::_batteryStateChangedCallback;

const korvex::injection::TypeDescription& AndroidDevice::describeStatic() {
    return korvex::injection::describe<AndroidDevice>("com.orvane.extensions.device::AndroidDevice",
                                                      [](auto& d) { d.template extends<NativeDevice>(); });
}

bool AndroidDevice::checkMediaAvailability() {
    return nativeFlag(native("checkMediaAvailability"));
}
std::string AndroidDevice::getExternalFilesDir() {
    return nativeText(native("getExternalFilesDir"));
}
void AndroidDevice::rateMe(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t, const std::string&, const std::string&, const std::string&) {
    platform::trace("rateMe is unsupported on Android at this time");
}
void AndroidDevice::significantEventForRate() {
    platform::trace("Rate Me is unsupported on Android. Sifnificant event not handled.");
}

void AndroidDevice::initMuteSwitch() {
    platform::trace("initMuteSwitch is unsupported on Android at this time");
}
void AndroidDevice::fullGameMute() {
    platform::trace("fullGameMute is unsupported on Android at this time");
}
void AndroidDevice::fullGameUnmute() {
    platform::trace("fullGameUnmute is unsupported on Android at this time");
}
// The callback is discarded here and will never be called, so callers must not wait for a first
// state.
void AndroidDevice::startPollingExternalSoundState(DeviceCallback) {
    platform::trace("startPollingExternalSoundState is unsupported on Android at this time");
}
void AndroidDevice::startPollingDeviceSilencedState(DeviceCallback) {
    platform::trace("startPollingDeviceSilencedState is unsupported on Android at this time");
}
// The profile counts as restricted exactly when the native side reports no browser available.
bool AndroidDevice::isAndroidRestrictedProfile() {
    return !nativeFlag(native("isBrowserAvailable"));
}
void AndroidDevice::initHeadsetPlug(DeviceCallback callback) {
    // Stored before the native call, so a status raised during registration already finds its
    // callback.
    _headsetStateChangedCallback = std::move(callback);
    native("initHeadsetPlug");
}
bool AndroidDevice::androidAudioGainFocus() {
    return nativeFlag(native("audioGainFocus"));
}
void AndroidDevice::androidAudioAbandonFocus() {
    native("audioAbandonFocus");
}
void AndroidDevice::batteryStateRegisterReceiver(DeviceCallback callback) {
    _batteryStateChangedCallback = std::move(callback);
    native("batteryStateRegisterReceiver");
}

void AndroidDevice::onStatus(const std::string& code, const std::string& level) {
    if (code == MediaStatusEvent::STATUS_RECEIVED) {
        // The event carries the availability asked for now, through a second native call, not the
        // level that came with the status.
        MediaStatusEvent event(MediaStatusEvent::STATUS_RECEIVED, checkMediaAvailability());
        events_.dispatchEvent(event);
        return;
    }
    if (code == MediaStatusEvent::MOCK_STATUS_RECEIVED) {
        MediaStatusEvent event(MediaStatusEvent::MOCK_STATUS_RECEIVED, false);
        events_.dispatchEvent(event);
        return;
    }
    DeviceCallback* slot = nullptr;
    if (code == "Action.HeadsetUnplugReceived") {
        slot = &_headsetStateChangedCallback;
    } else if (code == "Action.BatteryChargingReceived" || code == "Action.LowBatteryReceived") {
        // Both battery codes share one callback, which must look at the event's code to tell
        // charging from low battery.
        slot = &_batteryStateChangedCallback;
    } else {
        return;
    }
    DeviceStatusEvent event(code, code, level);
    if (*slot) {
        // Runs a copy, so a callback that registers a replacement does not destroy the function
        // object while it is executing.
        auto callback = *slot;
        callback(event);
    }
    // Listeners get a fresh event, untouched by whatever the callback did to the first, and they
    // get it even when no callback is registered.
    DeviceStatusEvent again(code, code, level);
    events_.dispatchEvent(again);
}

} // namespace extensions::device
