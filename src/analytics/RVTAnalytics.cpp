/*
 * Holds at most one process-wide instance in a slot that `initialize` fills, `instance` reads and
 * `reset` empties, and passes analytics calls from it to a native extension context. Each event
 * method first tests the platform, then goes through `callNative`, which drops the call when there
 * is no context. The constructor needs a context on iOS and Android, where it also starts the
 * library; elsewhere it accepts having none.
 */
#include "analytics/RVTAnalytics.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"

namespace analytics {

using platform::amf::Value;

namespace {
// An absent text reaches the library as null, while a present but empty one stays an empty string,
// so the two remain distinct.
Value textOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value::null();
}
} // namespace

std::unique_ptr<RVTAnalytics>& RVTAnalytics::global() {
    static std::unique_ptr<RVTAnalytics> held;
    // A static initializer runs once, so the reset hook is registered on the first use of the slot
    // and not again on later ones.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "analytics::RVTAnalytics", [] { RVTAnalytics::reset(); }, platform::ProcessReset::Scope::Process);
    return held;
}

// Matches a case-sensitive part of the text, so "Android Linux" counts as a device; a text with
// neither word does not.
bool RVTAnalytics::onDevice() {
    const auto& manufacturer = platform::Capabilities::manufacturer();
    return manufacturer.find("iOS") != std::string::npos || manufacturer.find("Android") != std::string::npos;
}

bool RVTAnalytics::onAndroid() {
    return platform::Capabilities::manufacturer().find("Android") != std::string::npos;
}

void RVTAnalytics::initialize(const std::optional<std::string>& apiKey,
                              const std::optional<std::string>& secret) {
    auto& held = global();
    if (held) {
        throw platform::Error("Can't initialize RVTAnalytics twice!");
    }
    // Made before it is kept: a constructor that throws leaves no instance behind.
    auto made = std::make_unique<RVTAnalytics>(apiKey, secret);
    // The slot is still empty while the constructor runs, so its warning about an existing
    // instance stays silent on this path.
    held = std::move(made);
}

// Not a singleton: the instance is made by initialize, never on first use.
RVTAnalytics& RVTAnalytics::instance() {
    auto& held = global();
    if (!held) {
        throw platform::Error("Forgot to call RVTAnalytics.initialze!");
    }
    // The reference is good only until `reset` destroys the instance, so it should be fetched
    // again rather than kept across a reset.
    return *held;
}

bool RVTAnalytics::hasInstance() {
    return global() != nullptr;
}

void RVTAnalytics::reset() {
    // Destroying the instance disposes its context, and the empty slot lets `initialize` succeed
    // again. With no instance this does nothing.
    global().reset();
}

RVTAnalytics::RVTAnalytics(const std::optional<std::string>& apiKey,
                           const std::optional<std::string>& secret) {
    if (global()) {
        const std::string stars(16, '*');
        platform::trace(stars);
        platform::trace(stars);
        platform::trace(
            "Creating a new RVTAnalytics instance when there is already a global instance available "
            "via RVTAnalytics.instance! ");
        platform::trace(stars);
        platform::trace(stars);
    }
    context_ = platform::ExtensionContext::createExtensionContext(EXTENSION_ID, std::nullopt);
    if (!context_ && onDevice()) {
        throw platform::Error("RVTAnalytics extension is not supported on this platform.");
    }
    // The key and the secret go to the library alone: nothing here writes them anywhere.
    if (onDevice()) {
        callNative("initialize", {textOrNull(apiKey), textOrNull(secret)});
    }
}

RVTAnalytics::~RVTAnalytics() {
    if (context_) {
        context_->dispose();
    }
}

void RVTAnalytics::callNative(const std::string& function, const std::vector<Value>& args) {
    if (context_) {
        (void)context_->call(function, args);
    }
}

void RVTAnalytics::logAnalyticsEvent(const std::string& event) {
    if (onDevice()) {
        callNative("logAnalyticsEvent", {Value(event)});
    }
}

void RVTAnalytics::startAutoEventService() {
    // Android alone gets this call and the four app lifecycle events below; on iOS they return
    // without reaching the library, unlike `logAnalyticsEvent`.
    if (onAndroid()) {
        callNative("startAutoEventService");
    }
}

void RVTAnalytics::logAnalyticsEventAppStart() {
    if (onAndroid()) {
        callNative("logAnalyticsEventAppStart");
    }
}

void RVTAnalytics::logAnalyticsEventAppEnd() {
    if (onAndroid()) {
        callNative("logAnalyticsEventAppEnd");
    }
}

void RVTAnalytics::logAnalyticsEventAppForeground() {
    if (onAndroid()) {
        callNative("logAnalyticsEventAppForeground");
    }
}

void RVTAnalytics::logAnalyticsEventAppBackground() {
    if (onAndroid()) {
        callNative("logAnalyticsEventAppBackground");
    }
}

void RVTAnalytics::logAnalyticsEventWithContext(const std::string& scope, const Value& details) {
    if (!onDevice()) {
        return;
    }
    // Both lists grow in the same callback, which keeps each value at its key's index. Details of
    // level 3 and won true, visited in that order, give ["level", "won"] and ["3", "true"].
    std::vector<Value> keys;
    std::vector<Value> values;
    details.forEachProperty([&](const std::string& key, const Value& value) {
        keys.emplace_back(key);
        values.emplace_back(value.asString());
    });
    callNative("logAnalyticsEventWithContext",
               {Value(scope), Value::array(std::move(keys)), Value::array(std::move(values))});
}

void RVTAnalytics::flushAnalyticsQueue() {
    if (onDevice()) {
        callNative("flushAnalyticsQueue");
    }
}

void RVTAnalytics::showReferralStore(const std::string& appId, const std::string& userId,
                                     const std::string& storeUrl, const std::string& configUrl) {
    // An empty app id is a misconfiguration of the build: the store would open on nothing.
    if (appId.empty()) {
        platform::trace("referral store not shown: no app id");
        return;
    }
    // Only the app id is checked: an empty user id or address is passed on as it stands.
    callNative("showReferralStore", {Value(appId), Value(userId), Value(storeUrl), Value(configUrl)});
}

void RVTAnalytics::hideReferralStore() {
    callNative("hideReferralStore");
}

} // namespace analytics
