/*
 * Starts the measurement, SDK and analytics libraries at launch and again on each soft restart.
 * Launch parameters are gathered into a small record, from which each library gets its keys.
 * Measurement is rebuilt on every run, while analytics starts once and is skipped as long as its
 * ready flag is set. Each start catches its own standard exceptions, so one failing library does
 * not keep the next from starting. Attribution is not part of this sequence and has its own entry
 * point.
 */
#include "vess/managers/nativeExtensions/NativeExtensionManager.h"

#include <exception>
#include <optional>
#include <string>

#include "analytics/ComScoreLib.h"
#include "analytics/RVTAnalytics.h"
#include "extensions/OrvaneExtensionContext.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/NativeApplication.h"
#include "r51core/Game.h"
#include "r51core/backend/datatypes/RvtEnum.h"
#include "vess/managers/nativeExtensions/KochavaManager.h"
#include "vxk/VXKManager.h"

namespace vess::managers::nativeExtensions {

using platform::amf::Value;
using r51core::backend::datatypes::RvtEnum;

namespace {

// Gives the stack trace if the exception is a platform error that has one, otherwise its message.
std::string stackOf(const std::exception& e) {
    const auto* error = dynamic_cast<const platform::Error*>(&e);
    return error && !error->stackTrace().empty() ? error->stackTrace() : std::string(e.what());
}

// The launch parameter under `from`, copied into `record` under `to`; an absent one stays absent.
void gather(Value& record, const char* to, const char* from) {
    const Value& value = r51core::Game::getFlashVars().get(from);
    if (!value.isUndefined()) {
        record.set(to, value);
    }
}

// A value that is absent or not a string gives none, whereas an empty string is passed on as it
// is.
std::optional<std::string> textOf(const Value& record, const char* key) {
    const Value& value = record.get(key);
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.asString();
}

} // namespace

NativeExtensionManager::NativeExtensionManager() = default;

NativeExtensionManager::~NativeExtensionManager() = default;

void NativeExtensionManager::initialize() {
    ++runs_;
    startMeasurement();
    touchSdk();
    // A failed start leaves the flag clear, so the next run tries again; after a success the
    // library and its two listeners are not set up twice.
    if (!analyticsReady_) {
        startAnalytics();
    }
}

void NativeExtensionManager::startMeasurement() {
    // The previous run's bridge goes first: left alive, each soft restart would keep one more native
    // context for the rest of the process.
    bridge_.reset();
    Value record = Value::object();
    gather(record, RvtEnum::COM_SCORE_EXTID, RvtEnum::COM_SCORE_EXTID);
    gather(record, RvtEnum::COM_SCORE_C2_KEY, RvtEnum::COM_SCORE_C2_KEY);
    gather(record, RvtEnum::COM_SCORE_PUBLISHER_KEY, RvtEnum::COM_SCORE_PUBLISHER_KEY);
    gather(record, RvtEnum::APP_ENV, RvtEnum::APP_ENV);
    try {
        // Built in a local and moved to the member only after all the calls succeed. If one
        // throws, the half-started bridge is destroyed and the member stays empty.
        auto bridge = std::make_unique<analytics::ComScoreLib>();
        // Without `appEnv` the application name stands alone.
        bridge->setAppName(std::string(APP_NAME) + record.get(RvtEnum::APP_ENV).asString());
        bridge->notifyStart(record.get(RvtEnum::COM_SCORE_C2_KEY).asString(),
                            record.get(RvtEnum::COM_SCORE_PUBLISHER_KEY).asString());
        bridge->setSecure(true);
        bridge_ = std::move(bridge);
    } catch (const std::exception& e) {
        r51core::Game::Trace("some issue while initializing comscore", stackOf(e));
    }
}

void NativeExtensionManager::touchSdk() {
    // The instance is fetched only so that it gets created now; a failure shows up here as a trace
    // instead of at its first real use.
    try {
        (void)vxk::VXKManager::instance();
    } catch (const std::exception& e) {
        r51core::Game::Trace("some issue while initializing VXK:GooglePlus:", stackOf(e));
    }
}

void NativeExtensionManager::startAnalytics() {
    Value record = Value::object();
    // The system's own parameter names are mapped to common ones, so the code below need not know
    // the platform. On any other system the record stays empty and the library is given no key and
    // no secret.
    if (::extensions::OrvaneExtensionContext::isIOS()) {
        gather(record, RvtEnum::RVT_API_KEY, RvtEnum::RVT_IOS_API_KEY);
        gather(record, RvtEnum::RVT_SECRET_KEY, RvtEnum::RVT_IOS_SECRET_KEY);
        gather(record, RvtEnum::RVT_BUNDLE_APP_ID, RvtEnum::RVT_IOS_BUNDLE_APP_ID);
    } else if (::extensions::OrvaneExtensionContext::isAndroid()) {
        gather(record, RvtEnum::RVT_API_KEY, RvtEnum::RVT_ANDROID_API_KEY);
        gather(record, RvtEnum::RVT_SECRET_KEY, RvtEnum::RVT_ANDROID_SECRET_KEY);
        gather(record, RvtEnum::RVT_BUNDLE_APP_ID, RvtEnum::RVT_ANDROID_BUNDLE_APP_ID);
    }
    try {
        analytics::RVTAnalytics::initialize(textOf(record, RvtEnum::RVT_API_KEY),
                                            textOf(record, RvtEnum::RVT_SECRET_KEY));
        analytics::RVTAnalytics::instance().logAnalyticsEventAppStart();
        // Set before the listeners are added: if adding one throws, the library still counts as
        // started and the next run does not start it again.
        analyticsReady_ = true;
        ++analyticsStarts_;
        auto& app = platform::NativeApplication::instance();
        // The returned registration is kept in a member so that reset can release it. The callback
        // captures nothing and checks that the analytics instance still exists, because the event
        // can arrive after it has gone.
        foreground_ = app.addEventListener(platform::Event::ACTIVATE, [](platform::Event&) {
            if (analytics::RVTAnalytics::hasInstance()) {
                analytics::RVTAnalytics::instance().logAnalyticsEventAppForeground();
            }
        });
        background_ = app.addEventListener(platform::Event::DEACTIVATE, [](platform::Event&) {
            if (analytics::RVTAnalytics::hasInstance()) {
                analytics::RVTAnalytics::instance().logAnalyticsEventAppBackground();
            }
        });
    } catch (const std::exception& e) {
        // Only platform errors carry a number; for other exceptions 0 is traced.
        const auto* error = dynamic_cast<const platform::Error*>(&e);
        r51core::Game::Trace("some issue while initializing rvtanalytics");
        r51core::Game::Trace(std::to_string(error ? error->errorID() : 0));
        r51core::Game::Trace(std::string(e.what()));
        r51core::Game::Trace(stackOf(e));
    }
}

// The trace follows whatever the outcome, since the manager catches standard exceptions itself; it
// is no sign that the announcement was made.
void NativeExtensionManager::initializeKochava(bool useExtension) {
    KochavaManager::instance().initialise(useExtension);
    r51core::Game::Trace("Exiting Kochava INitialise function");
}

// Releases the listeners before the ready flag is cleared, so the next initialize, which starts
// analytics again, does not add a second pair beside the old one. Both run counters start from
// zero again.
void NativeExtensionManager::reset() {
    foreground_.reset();
    background_.reset();
    bridge_.reset();
    analyticsReady_ = false;
    runs_ = 0;
    analyticsStarts_ = 0;
}

} // namespace vess::managers::nativeExtensions
