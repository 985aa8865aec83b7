/*
 * Filters tracking events and hands those that pass to the Tracker singleton. initialize() sets
 * Tracker up and makes the one instance, which the static start-up calls and the features then go
 * through. Most operations first call canBeLogged(), which refreshes the throttle and tests the
 * code's priority, and then compare the throttle with the level that mutes their kind. Device info
 * and payments skip both tests. The flag, the throttle and the endpoint are static, while the
 * threshold belongs to the instance.
 */
#include "r51core/backend/managers/TrackerWrapper.h"

#include <cstdlib>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "r51core/Game.h"
#include "r51core/backend/ClientErrorReportManager.h"
#include "r51core/backend/managers/TrackerEventPriorityManager.h"
#include "r51core/managers/ABTestManager.h"
#include "tracker/baseactors/BaseMoney.h"
#include "tracker/baseactors/BasePlayerStats.h"

namespace r51core::backend::managers {

using platform::amf::Value;
using tracker::Tracker;

bool TrackerWrapper::hasBeenInitialize_ = false;
// -1 lies below each muting level, so the throttle holds nothing back until the A/B tests are
// ready.
std::int32_t TrackerWrapper::biLogSetting_ = -1;
std::unique_ptr<TrackerWrapper> TrackerWrapper::instance_;

namespace {

// Built on first use and returned by reference, so that setEndpoint() and forgetProcess()
// overwrite the same string endpoint() reads.
std::string& endpointSetting() {
    static std::string setting = Tracker::DEFAULT_URL_STRING;
    return setting;
}

// The throttle levels: 2 and more mute all but game actions, 4 the tutorial's too, 5 every one.
constexpr std::int32_t MUTE_MOST_ABOVE = 1;

} // namespace

std::int32_t TrackerWrapper::wholeNumberOf(const Value& value) {
    if (value.isNumber()) {
        return value.asInt();
    }
    // Text must be a number as a whole: "3.7" gives 3 and "12 " gives 12, but "12px" gives 0
    // because something other than white space follows the digits.
    if (value.isString()) {
        const std::string& text = value.stringRef();
        const char* begin = text.c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        // strtod leaves end at the start when it finds no number, as with "" or "abc".
        if (end == begin) {
            return 0;
        }
        while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
            ++end;
        }
        // Goes back through Value so that text is cut to a whole number by the same conversion as
        // a real number.
        return *end == '\0' ? Value(number).asInt() : 0;
    }
    return 0;
}

// The wrapper's state lives for the process: a soft restart keeps it, a new process starts without.
void TrackerWrapper::trackProcess() {
    // The static local makes the registration happen once, however often this runs. Both
    // initialize() and setEndpoint() call it, since either may be the first to change the state
    // that the hook clears.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::backend::managers::TrackerWrapper", [] { forgetProcess(); },
        platform::ProcessReset::Scope::Process);
}

void TrackerWrapper::initialize(const std::string& socialNetworkUserId, const std::string& biAppTag,
                                const std::string& networkID, const std::string& appVersion,
                                const std::string& appLocale, const std::string& userFbLanguage,
                                std::uint32_t world, bool hwRenderingSupported) {
    trackProcess();
    if (hasBeenInitialize_) {
        return;
    }
    hasBeenInitialize_ = true;
    // The endpoint is resolved at this point, so setEndpoint() has to come earlier to take effect
    // here. The rendering flag goes out as inverted text: supported hardware rendering gives
    // "false".
    Tracker::getInstance().initialize(socialNetworkUserId, biAppTag, appLocale, userFbLanguage, networkID,
                                      appVersion, world, true, true, endpoint(), "",
                                      hwRenderingSupported ? "false" : "true", "");
    // The constructor is private, which rules out std::make_unique.
    instance_.reset(new TrackerWrapper());
}

void TrackerWrapper::reset() {
    Tracker::getInstance().reset();
}

// Puts each static back to its starting value. The threshold needs no line of its own, as it goes
// with the instance and a new one starts at -1.
void TrackerWrapper::forgetProcess() {
    hasBeenInitialize_ = false;
    biLogSetting_ = -1;
    instance_.reset();
    endpointSetting() = Tracker::DEFAULT_URL_STRING;
}

TrackerWrapper& TrackerWrapper::getTrackerWrapperInstance() {
    // Both are tested because initialize() raises the flag before the instance exists.
    if (!hasBeenInitialize_ || !instance_) {
        throw platform::Error(NOT_INITIALIZED);
    }
    return *instance_;
}

Tracker& TrackerWrapper::getTrackerInstance() {
    if (!hasBeenInitialize_) {
        throw platform::Error(NOT_INITIALIZED);
    }
    return Tracker::getInstance();
}

void TrackerWrapper::setEndpoint(std::string address) {
    trackProcess();
    endpointSetting() = std::move(address);
}

std::string TrackerWrapper::endpoint() {
    const std::string& setting = endpointSetting();
    // rfind with position 0 matches only at the very start, so this is a prefix test. Before the
    // launch parameters are there, a relative setting is returned as it stands.
    if (setting.rfind("http://", 0) == 0 || setting.rfind("https://", 0) == 0 || !Game::flashVarsInited()) {
        return setting;
    }
    std::string base = Game::getFlashVars().get("baseUrl").asString();
    // Adds the slash only where it is missing: base "host/app" and setting "bi/log" give
    // "host/app/bi/log". An empty base gets none, so the setting stays relative.
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + setting;
}

void TrackerWrapper::trackSystemInfo(const Value& details) {
    if (isInitialized()) {
        getTrackerInstance().trackExtraSystemInfo(details);
    }
}

void TrackerWrapper::trackAppActivation(std::int32_t level, std::int32_t xp) {
    // Without this test the accessor below would throw before initialisation. The link still
    // passes the priority filter, under the code "mobile".
    if (isInitialized()) {
        getTrackerWrapperInstance().trackClickedLink("mobile", level, xp);
    }
}

// --- the filter

bool TrackerWrapper::canBeLogged(const std::string& trackerCode) {
    auto& abTests = r51core::managers::ABTestManager::instance();
    // While the tests are not ready, the last throttle read stays in force.
    if (abTests.isReady()) {
        Value throttle = abTests.getABTestValueByKey(LOGGING_THROTTLE_KEY);
        // The A/B value may come bare or wrapped in an object under "value"; both forms end up as
        // one number. A value that is neither a number nor numeric text becomes 0, which mutes
        // nothing.
        if (throttle.isObject()) {
            throttle = throttle.get("value");
        }
        biLogSetting_ = wholeNumberOf(throttle);
    }
    // -1 marks a threshold not read yet. It is read once and kept, so if the launch parameters are
    // not there at the first filtered call, 0 stays for the life of the instance.
    if (biLogThreshold_ == -1) {
        biLogThreshold_ =
            Game::flashVarsInited() ? wholeNumberOf(Game::getFlashVars().get(THRESHOLD_PARAMETER)) : 0;
    }
    const auto* table = TrackerEventPriorityManager::registered();
    // A code without an entry has priority 1, so a threshold of 0 drops it and a threshold of 1
    // lets it out.
    return table != nullptr && table->getPriority(trackerCode) <= biLogThreshold_;
}

// Changes Tracker's default stats rather than one event, so callers run it just before the event
// that belongs to this level and xp.
void TrackerWrapper::setPlayerStats(std::int32_t level, std::int32_t xp) {
    Tracker::getInstance().setDefaultPlayerStats(
        &tracker::baseactors::BasePlayerStats::getInstance(Value(level).asUint(), xp));
}

// --- operations

void TrackerWrapper::trackPopup(const std::string& step, const std::string& tracking_code, bool engaged,
                                const Value& extra_fields) {
    // The order of the two tests matters: canBeLogged() refreshes biLogSetting_, which the right
    // side then reads. A setting of 1 lets the popup out and 2 mutes it. The other operations with
    // this condition work the same way.
    if (canBeLogged(tracking_code) && biLogSetting_ <= MUTE_MOST_ABOVE) {
        Tracker::getInstance().trackPopup(step, tracking_code, engaged, extra_fields);
    }
}

void TrackerWrapper::trackError(const std::string& reason, const std::string& context,
                                const std::string& message, const Value& extra_fields) {
    // The reason is the code looked up in the priority table; context and message play no part in
    // the filter.
    if (canBeLogged(reason) && biLogSetting_ <= MUTE_MOST_ABOVE) {
        Tracker::getInstance().trackError(reason, context, message, extra_fields);
    }
}

void TrackerWrapper::trackDataLoadingStart(const std::string& stepLabel) {
    // The try also covers canBeLogged(), so an exception while the filter reads its settings is
    // reported instead of stopping the loading step.
    try {
        if (canBeLogged(stepLabel) && biLogSetting_ <= MUTE_MOST_ABOVE) {
            Tracker::getInstance().trackDataLoadingStart(stepLabel);
        }
    } catch (const std::exception& e) {
        ClientErrorReportManager::current().reportError(&e, ClientErrorReportManager::INITIALIZATION_ERROR,
                                                        "TrackerWrapper");
    }
}

void TrackerWrapper::trackDataLoadingEnd(std::uint32_t bytesLoaded, const std::string& stepLabel) {
    try {
        // The default empty label is looked up like any other code and gets priority 1 unless the
        // table lists it.
        if (canBeLogged(stepLabel) && biLogSetting_ <= MUTE_MOST_ABOVE) {
            Tracker::getInstance().trackDataLoadingEnd(bytesLoaded, stepLabel);
        }
    } catch (const std::exception& e) {
        ClientErrorReportManager::current().reportError(&e, ClientErrorReportManager::INITIALIZATION_ERROR,
                                                        "TrackerWrapper");
    }
}

void TrackerWrapper::trackSocialTag(const std::string& eventKey, const std::string& verb,
                                    const std::string& object, std::int32_t sentTimestamp,
                                    std::int32_t numSent, const std::optional<std::string>& targetUserId,
                                    const std::optional<std::string>& targetUserIdNetwork,
                                    const Value& extra_fields) {
    // eventKey serves the filter only and is not passed on to Tracker.
    if (canBeLogged(eventKey) && biLogSetting_ <= MUTE_MOST_ABOVE) {
        Tracker::getInstance().trackSocialTag(verb, object, sentTimestamp, numSent, targetUserId,
                                              targetUserIdNetwork, extra_fields);
    }
}

void TrackerWrapper::trackGameAction(const std::string& context, const std::string& action,
                                     std::int32_t level, std::int32_t xp, bool allStats,
                                     const std::optional<std::string>& itemName, bool engaged,
                                     const Value& extra_fields, bool tutorial) {
    if (!canBeLogged(action)) {
        return;
    }
    // Game actions outlast the other throttled kinds: at 3 all of them go out, at 4 only those
    // outside the tutorial, at 5 none.
    const bool unmuted = biLogSetting_ <= 3 || (biLogSetting_ == 4 && !tutorial);
    if (unmuted) {
        // Set only once the action has passed, so a dropped action leaves the default stats
        // untouched.
        setPlayerStats(level, xp);
        Tracker::getInstance().trackGameAction(context, action, allStats, itemName, engaged, extra_fields);
    }
}

void TrackerWrapper::trackDeviceInfo(const Value& extra_fields) {
    Tracker::getInstance().trackDeviceInfo(extra_fields);
}

void TrackerWrapper::trackClickedLink(const std::string& tracking_code, std::int32_t, std::int32_t,
                                      std::int32_t is_new_user, const Value& extra_fields) {
    // Only the priority decides here; no throttle level mutes a clicked link. The level and xp
    // parameters are unnamed and have no effect.
    if (canBeLogged(tracking_code)) {
        Tracker::getInstance().trackClickedLink(tracking_code, is_new_user, extra_fields);
    }
}

void TrackerWrapper::trackNetworkMappingInfo(const std::string& context, const std::string& action,
                                             bool engaged, const Value& extra_fields) {
    if (canBeLogged(action)) {
        Tracker::getInstance().trackNetworkMappingInfo(context, action, engaged, extra_fields);
    }
}

void TrackerWrapper::trackPageview(const std::string& context, bool engaged) {
    if (canBeLogged(context) && biLogSetting_ <= MUTE_MOST_ABOVE) {
        Tracker::getInstance().trackPageview(context, engaged);
    }
}

void TrackerWrapper::trackLevelUp(const std::string& context, std::int32_t level, std::int32_t xp,
                                  const tracker::util::NameValuesContainer* additionalNVC,
                                  const Value& extra_fields) {
    // The context is used for the filter alone. Level and xp reach Tracker through the default
    // stats set below.
    if (canBeLogged(context) && biLogSetting_ <= MUTE_MOST_ABOVE) {
        setPlayerStats(level, xp);
        Tracker::getInstance().trackLevelUp({}, additionalNVC, false, true, extra_fields);
    }
}

void TrackerWrapper::trackAuthorization(const std::string& context, std::int32_t level, std::int32_t xp,
                                        const std::string& step, const std::string& type) {
    Value extra = Value::object();
    extra.set("step", step);
    extra.set("type", type);
    // The action is empty, so the priority is looked up under "" and not under the context. The
    // tutorial flag keeps its default of false, so throttle level 4 still lets the event out.
    trackGameAction(context, "", level, xp, false, std::nullopt, true, extra);
}

void TrackerWrapper::trackSocialNetworkMappingInfo(const std::string& context, const std::string& action,
                                                   std::int32_t, const std::string& socialNetworkType,
                                                   const std::string& socialNetworkId, std::int32_t,
                                                   std::int32_t) {
    Value extra = Value::object();
    extra.set("secondary_network", socialNetworkType);
    extra.set("secondary_user_id", socialNetworkId);
    // Filtered by action, on priority alone. The user id, level and xp parameters are unnamed and
    // are not sent.
    trackNetworkMappingInfo(context, action, true, extra);
}

void TrackerWrapper::trackPayment(const std::string& type, const std::string& currency, double amount,
                                  const std::string& subtype, std::int32_t level, std::int32_t xp,
                                  double balance) {
    // No filter applies, so a payment goes out at any threshold or throttle. A balance the caller
    // leaves out is passed on as NaN.
    auto& money = tracker::baseactors::BaseMoney::getInstance(currency, amount, subtype);
    setPlayerStats(level, xp);
    Tracker::getInstance().trackMoneyTransaction(type, money, subtype, balance, false, false);
}

} // namespace r51core::backend::managers
