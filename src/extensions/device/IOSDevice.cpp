/*
 * Implements the iOS device by forwarding calls to the native side by name, with fixed answers for
 * the Android-only operations. The polling methods store a callback in a static slot and then
 * start the native polling. Native notices come back as status codes in onStatus, which calls the
 * matching slot and then dispatches an event of the same type on the device's own dispatcher.
 */
#include "extensions/device/IOSDevice.h"

#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"

namespace extensions::device {

using platform::amf::Value;

DeviceCallback IOSDevice::_externalSoundCallback;
DeviceCallback IOSDevice::_deviceSilencedCallback;

// Names NativeDevice as the base, where the injected context and the post-inject subscription are
// declared; calls through native() depend on that context.
const korvex::injection::TypeDescription& IOSDevice::describeStatic() {
    return korvex::injection::describe<IOSDevice>("com.orvane.extensions.device::IOSDevice",
                                                  [](auto& d) { d.template extends<NativeDevice>(); });
}

// Worked out locally from the application root, with no native call.
std::string IOSDevice::getExternalFilesDir() {
    return platform::FileStore::instance().root(platform::FileRoot::Application).string() +
           "/../Library/Caches";
}
void IOSDevice::rateMe(const std::string& appID, const std::string& title, const std::string& message,
                       const std::string& cancelButtonLabel, const std::string& rateButtonLabel,
                       const std::string& rateLaterButtonLabel, std::int32_t timeBeforeRemindingDays,
                       std::int32_t significantEventsUntilPrompt, std::int32_t launchesUntilPrompt,
                       std::int32_t daysUntilPrompt, const std::string& leaveAppMessage,
                       const std::string& leaveAppNo, const std::string& leaveAppYes) {
    // The order of this list must match the parameters the native function expects. The four day
    // and count values are passed as numbers, not as text.
    native("rateMe", {Value(appID), Value(title), Value(message), Value(cancelButtonLabel),
                      Value(rateButtonLabel), Value(rateLaterButtonLabel), Value(timeBeforeRemindingDays),
                      Value(significantEventsUntilPrompt), Value(launchesUntilPrompt), Value(daysUntilPrompt),
                      Value(leaveAppMessage), Value(leaveAppNo), Value(leaveAppYes)});
}
void IOSDevice::significantEventForRate() {
    native("significantEventForRate");
}

bool IOSDevice::isExternalMusicPlaying() {
    // A result that isn't a boolean counts as "not playing".
    return nativeFlag(native("isExternalMusicPlaying"));
}
bool IOSDevice::isGuidedAccessEnabled() {
    return nativeFlag(native("isGuidedAccessEnabled"));
}
void IOSDevice::initMuteSwitch() {
    native("initMuteSwitch");
}
void IOSDevice::fullGameMute() {
    native("fullGameMute");
}
void IOSDevice::fullGameUnmute() {
    native("fullGameUnmute");
}
void IOSDevice::startPollingExternalSoundState(DeviceCallback callback) {
    // Stored before the native call, so a status raised during that call already finds the new
    // callback. An empty callback clears the slot.
    _externalSoundCallback = std::move(callback);
    native("startPollingExternalSoundState");
}
void IOSDevice::startPollingDeviceSilencedState(DeviceCallback callback) {
    _deviceSilencedCallback = std::move(callback);
    native("startPollingDeviceSilencedState");
}
bool IOSDevice::isAndroidRestrictedProfile() {
    platform::trace("isAndroidRestrictedProfile");
    return false;
}
// The callback is dropped, so no headset notice comes from this call.
void IOSDevice::initHeadsetPlug(DeviceCallback) {
    platform::trace("initHeadsetPlug");
}
bool IOSDevice::androidAudioGainFocus() {
    platform::trace("androidAudioGainFocus");
    return false;
}
void IOSDevice::androidAudioAbandonFocus() {
    platform::trace("androidAudioAbandonFocus");
}
void IOSDevice::batteryStateRegisterReceiver(DeviceCallback) {
    platform::trace("batteryStateRegisterReceiver");
}

// Two codes share each slot, one per state, so a callback must read the event type to learn which
// state holds. For example, "DEVICE_IS_SILENCED" picks _deviceSilencedCallback and becomes the
// event type. An unknown code ends here with no callback and no event, and the level is ignored.
void IOSDevice::onStatus(const std::string& code, const std::string&) {
    DeviceCallback* slot = nullptr;
    if (code == EXTERNAL_SOUND_PLAYING || code == EXTERNAL_SOUND_NOT_PLAYING) {
        slot = &_externalSoundCallback;
    } else if (code == "DEVICE_IS_SILENCED" || code == "DEVICE_IS_NOT_SILENCED") {
        slot = &_deviceSilencedCallback;
    } else {
        return;
    }
    platform::Event event(code, true, false);
    if (*slot) {
        // Called through a copy because the callback may register a new one, which would replace
        // the function in the slot while it is still running.
        auto callback = *slot;
        callback(event);
    }
    // A second event, so nothing the callback did to the first carries over to the listeners. It
    // is dispatched even when the slot is empty.
    platform::Event again(code, true, false);
    events_.dispatchEvent(again);
}

} // namespace extensions::device
