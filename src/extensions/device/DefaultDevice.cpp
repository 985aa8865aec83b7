/*
 * Implements the device operations for the desktop without a native extension. Most calls only
 * write a trace line and return a fixed answer; the clipboard, the files path, the system details
 * and the user id come from platform services or local code. Callbacks handed to the polling and
 * receiver methods are dropped, so they are not invoked from here. The two free functions at the
 * top are used by the native devices to turn a loosely typed native result into a text or a flag.
 */
#include "extensions/device/DefaultDevice.h"

#include "extensions/device/StubUuid.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/SystemServices.h"
#include "platform/display/Capabilities.h"
#include "platform/storage/FileStore.h"

namespace extensions::device {

// The kind is tested before the reference is read, so null, a number or an object all give "". A
// caller can't tell an empty native text from a result of the wrong kind.
std::string nativeText(const platform::amf::Value& v) {
    return v.isString() ? v.stringRef() : std::string();
}
// The && stops asBool from running on a value that isn't a boolean; a native 1 therefore reads as
// false, not true.
bool nativeFlag(const platform::amf::Value& v) {
    return v.isBoolean() && v.asBool();
}

// The empty lambda declares no injected fields and no post-inject method for this class.
const korvex::injection::TypeDescription& DefaultDevice::describeStatic() {
    return korvex::injection::describe<DefaultDevice>("com.orvane.extensions.device::DefaultDevice",
                                                      [](auto&) {});
}

bool DefaultDevice::checkMediaAvailability() {
    platform::trace("checkMediaAvailability");
    return true;
}

// Joins plain text: a root of "/data/app" gives "/data/app/../Library/Caches". The ".." is left
// unresolved, and the directory is neither checked nor created here.
std::string DefaultDevice::getExternalFilesDir() {
    platform::trace("getExternalFilesDir");
    return platform::FileStore::instance().root(platform::FileRoot::Application).string() +
           "/../Library/Caches";
}

void DefaultDevice::setClipboardString(const std::string& value) {
    platform::trace("setClipboardString");
    platform::SystemServices::setClipboardText(value);
}

void DefaultDevice::initCrittercism(const std::string& appID) {
    platform::trace("initCrittercism with appID [" + appID + "]");
}
void DefaultDevice::throwCrittercismException(const std::string&, const std::string&) {
    platform::trace("Raising Exception");
}
void DefaultDevice::disableCrittercism() {
    platform::trace("disabing Crittercism");
}
void DefaultDevice::enableCrittercism() {
    platform::trace("enabling Crittercism");
}
void DefaultDevice::rateMe(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t, const std::string&, const std::string&, const std::string&) {
    platform::trace("rateMe");
}
void DefaultDevice::significantEventForRate() {
    platform::trace("SignificantEvent");
}

// Builds a new record on each call, so a caller may change its copy freely. The two encrypted iOS
// ids are not set and stay none, which DeviceInfo::toString prints as "null".
std::shared_ptr<DeviceInfo> DefaultDevice::getDeviceInfo() {
    platform::trace("getDeviceInfo");
    auto info = std::make_shared<DeviceInfo>();
    info->androidID = "android id #1";
    info->carrier = "Tovrin's Cell Service";
    info->country = "US";
    info->deviceID = "android id #2";
    info->IMEI = "android id #3";
    info->IOSAdId = "IOS Ad ID";
    // A text, not a boolean, because every field of the record is text.
    info->IOSAdTrackEnabled = "true";
    info->IOSVendorId = "IOS Vendor ID";
    info->language = "en";
    info->model = platform::Capabilities::manufacturer();
    // Reads the model just stored, so this must stay below that assignment.
    info->localizedModel = info->model;
    info->name = "Stub Device Name";
    info->odin = "ODIN #";
    info->openUdid = "this is unique";
    info->platform = platform::Capabilities::os();
    info->systemName = platform::Capabilities::os();
    info->systemVersion = platform::Capabilities::version();
    info->mac = "00:00:00:00:00:00";
    info->rawMac = "00:00:00:00:00:00";
    return info;
}

// A new StubUuid is built for each call, so the id isn't stable even within one run. A caller that
// needs one id must keep the first result.
std::string DefaultDevice::getUserId() {
    platform::trace("getUserId");
    return StubUuid().toString();
}

void DefaultDevice::initMuteSwitch() {
    platform::trace("initMuteSwitch");
}
void DefaultDevice::fullGameMute() {
    platform::trace("fullGameMute");
}
void DefaultDevice::fullGameUnmute() {
    platform::trace("fullGameUnmute");
}
void DefaultDevice::startPollingExternalSoundState(DeviceCallback) {
    platform::trace("startPollingExternalSoundState");
}
void DefaultDevice::startPollingDeviceSilencedState(DeviceCallback) {
    platform::trace("startPollingDeviceSilencedState");
}
bool DefaultDevice::isAndroidRestrictedProfile() {
    platform::trace("isAndroidRestrictedProfile");
    return false;
}
void DefaultDevice::initHeadsetPlug(DeviceCallback) {
    platform::trace("initHeadsetPlug");
}
// Reports that focus was not gained, so callers must be able to go on without it.
bool DefaultDevice::androidAudioGainFocus() {
    platform::trace("androidAudioGainFocus");
    return false;
}
void DefaultDevice::androidAudioAbandonFocus() {
    platform::trace("androidAudioAbandonFocus");
}
void DefaultDevice::batteryStateRegisterReceiver(DeviceCallback) {
    platform::trace("batteryStateRegisterReceiver");
}

} // namespace extensions::device
