/*
 * Announces the app to the attribution vendor, either through a short-lived extension object or by
 * one HTTP POST whose query carries the device data. Both ways first need an app id for the
 * running platform, and the HTTP way also needs an acceptable host. The registered flag stops
 * repeated announcements, and the request handle is kept so that a reset can cancel a request
 * under way. Problems end in a trace and do not reach the caller as standard exceptions.
 */
#include "vess/managers/nativeExtensions/KochavaManager.h"

#include <exception>

#include "extensions/device/DeviceInfo.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/device/DeviceNetworkInfo.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/device/mobile/MobileDeviceIdentification.h"
#include "vess/managers/MobileBackendConfigManager.h"
#include "vess/managers/nativeExtensions/KochavaExtension.h"

namespace vess::managers::nativeExtensions {

namespace {

// Prefers the platform error's stack trace and falls back to the plain message when the trace is
// empty or the exception is of another type.
std::string errorStack(const std::exception& e) {
    if (const auto* error = dynamic_cast<const platform::Error*>(&e)) {
        return error->stackTrace().empty() ? std::string(e.what()) : error->stackTrace();
    }
    return e.what();
}

// The runtime's own HTTP user agent: its version and the system it runs on.
std::string runtimeUserAgent() {
    return "VessRuntime/" + platform::Capabilities::version() + " (" + platform::Capabilities::os() + ")";
}

} // namespace

void KochavaManager::initialise(bool useExtension) {
    if (registered_) {
        return;
    }
    try {
        useExtension ? extensionPath() : httpPath();
        // Reached whenever the chosen path returns, also when it skipped the announcement or its
        // request is still under way. Only an exception leaves the flag clear, so that a later
        // call tries again.
        registered_ = true;
    } catch (const std::exception& e) {
        r51core::Game::Trace("some issue while initializing kochava " + errorStack(e));
    }
}

void KochavaManager::extensionPath() {
    // Lives only for this method: its native context is disposed on return, after the start call.
    // The constructor throws where the extension is unavailable, and initialise catches that.
    KochavaExtension extension;
    if (!extension.isSupported()) {
        r51core::Game::Trace("Kochava is not supported for this platform");
        return;
    }
    const bool iOS = r51core::managers::DeviceConfigManager::instance().deviceIsiOS();
    // Only the running platform's id has to be set, although both are passed on below.
    if ((iOS ? IOS_APP_ID : ANDROID_APP_ID).empty()) {
        r51core::Game::Trace("Kochava app id is not configured: attribution skipped");
        return;
    }
    r51core::Game::Trace("KOCHAVA MANAGER BEFORE CALL");
    extension.startAttribution(IOS_APP_ID, ANDROID_APP_ID);
    r51core::Game::Trace("KOCHAVA MANAGER AFTER CALL");
}

bool KochavaManager::isAllowedHost(const std::string& host) {
    if (host.rfind("https://", 0) == 0) {
        return host.size() > 8;
    }
    for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix(loopback);
        if (host.rfind(prefix, 0) == 0 &&
            (host.size() == prefix.size() || host[prefix.size()] == ':' || host[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

std::string KochavaManager::deviceVersion() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool android = device.deviceIsAndroid();
    const auto& version = device.osVersion();
    // Any device that is not Android is labelled iOS, and a missing version gives "unknown" there
    // too.
    return device.getOSGenericType() + "-" + (android ? "Android" : "iOS") + "-" +
           (!android && version ? *version : std::string("unknown"));
}

std::string KochavaManager::startupUrl() const {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool iOS = device.deviceIsiOS();
    if (!iOS && !device.deviceIsAndroid()) {
        return {};
    }
    const auto info = vess::device::mobile::MobileDeviceIdentification::instance()->deviceInfo();
    // A missing identification record or id gives an empty text; the parameter is still sent,
    // without a value.
    const std::string deviceID = info ? (iOS ? info->IOSAdId : info->androidID).value_or("") : std::string();
    const std::string& appID = iOS ? IOS_APP_ID : ANDROID_APP_ID;
    const std::string address = r51core::device::DeviceNetworkInfo::getIPAddress("IPv6").value_or("");
    std::string host = STARTUP_HOST;
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    // Each value is encoded, because the user agent contains spaces and brackets and an "&" inside
    // a value would split the query.
    const auto enc = [](const std::string& v) { return MobileBackendConfigManager::percentEncode(v); };
    return host + "/" + STARTUP_PATH + "?device_id=" + enc(deviceID) + "&app_id=" + enc(appID) +
           "&origination_ip=" + enc(address) + "&device_ua=" + enc(runtimeUserAgent()) +
           "&device_ver=" + enc(deviceVersion());
}

void KochavaManager::httpPath() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool iOS = device.deviceIsiOS();
    if (!iOS && !device.deviceIsAndroid()) {
        return;
    }
    if ((iOS ? IOS_APP_ID : ANDROID_APP_ID).empty()) {
        r51core::Game::Trace("Kochava app id is not configured: attribution skipped");
        return;
    }
    // Tested before the address is built, so the device id is not put into a request for a host
    // that is refused.
    if (!isAllowedHost(STARTUP_HOST)) {
        r51core::Game::Trace("Kochava start-up host is neither https nor the loopback: no request");
        return;
    }
    platform::net::HttpRequest request(startupUrl(), platform::net::HttpMethod::POST);
    platform::net::HttpCallbacks callbacks;
    // The reply is not read and there is no retry: the request only has to arrive.
    callbacks.onComplete = [this](const platform::net::HttpResponse&) {
        // Each of the three outcomes empties the handle, so a finished request is no longer held
        // for reset to cancel.
        request_ = {};
        r51core::Game::Trace("Kochava Initialisation sucessful");
    };
    callbacks.onIOError = [this](const platform::net::HttpError&, const platform::net::HttpResponse&) {
        request_ = {};
        r51core::Game::Trace("Kochava Initialisation failed");
    };
    callbacks.onSecurityError = [this](const platform::net::HttpError&) {
        request_ = {};
        r51core::Game::Trace("Kochava Initialisation failed");
    };
    request_ = platform::net::HttpClient::instance().send(std::move(request), std::move(callbacks));
}

void KochavaManager::reset() {
    // Cancelled before the handle is dropped, since the callbacks point back to this manager. With
    // the flag cleared, the next initialise announces again.
    request_.cancel();
    request_ = {};
    registered_ = false;
}

} // namespace vess::managers::nativeExtensions
