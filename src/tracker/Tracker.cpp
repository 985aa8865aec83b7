/*
 * Turns the game's events into tracking lines and hands them to the LogManager. initialize has to
 * come first: it creates the sender, fills the common fields and starts the preloading timer;
 * tracking calls throw until then. Each tracking call collects its own fields and passes them to
 * logLine, which merges them with the common ones. Timed steps come in pairs: the start call
 * stores a time under a key and the end call takes it out, with loads also adding to the byte and
 * time totals. preloadComplete starts the PerformanceDelegate, which calls back into
 * trackPerformance, where those totals are reported.
 */
#include "tracker/Tracker.h"

#include "korvex/sprintf.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "tracker/PerformanceDelegate.h"

namespace tracker {

using baseactors::BaseMoney;
using util::NameValuesContainer;

namespace {

const char* flag(bool engaged) {
    return engaged ? "1" : "0";
}

} // namespace

// The reset hook is registered once, on the first call, by initialising a function-local static.
Tracker& Tracker::getInstance() {
    static Tracker tracker;
    // The common fields, the sender and its queue live for the process; a soft restart only resets
    // the step timers (through the wrapper).
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "tracker::Tracker", [] { tracker.forgetProcess(); }, platform::ProcessReset::Scope::Process);
    return tracker;
}

Tracker::Tracker() = default;
Tracker::~Tracker() = default;

// Puts the tracker back to its state before initialize, which can then run again. Lines still
// queued go with the sender, because its destructor cancels the timer and does not flush.
void Tracker::forgetProcess() {
    // The delegate goes first: it holds a reference to this tracker, and its destructor removes
    // its timer, frame handler and listener.
    delegate_.reset();
    exiting_.reset();
    logManager_.reset();
    initialized_ = false;
    commonFields_ = NameValuesContainer();
    world_ = 1;
    appVersion_.clear();
    screenArea_.clear();
    resolution_.clear();
    gameStartTime_ = 0;
    defaultPlayerStats_ = nullptr;
    gameState_ = nullptr;
    startTimes_.clear();
    totalLoadedBytes_ = 0;
    totalLoadedTime_ = 0;
    stageRef_.reset();
    lastDisplayState_.reset();
}

// Wall-clock milliseconds; the delegate uses it too, so samples and step timings share one clock.
double Tracker::nowMs() const {
    return platform::MainLoop::instance().clock().wallMs();
}

// Guards the use of logManager_, which does not exist before initialize.
void Tracker::requireInitialized() const {
    if (!initialized_) {
        throw platform::Error(NOT_INITIALIZED);
    }
}

void Tracker::initialize(const std::string& userID, const std::string& appString,
                         const std::string& appLocale, const std::string& lang, const std::string& networkID,
                         const std::string& appVersion, std::uint32_t world, bool sendStartInFlash,
                         bool flushOnInterval, const std::string& analyticsURL,
                         const std::string& viewNetworkID, const std::string& screen_area,
                         const std::string& resolution) {
    // A repeated call is ignored with all its arguments; the first values stay until
    // forgetProcess.
    if (initialized_) {
        return;
    }
    // Set this early because trackStepTiming, called further down, checks it.
    initialized_ = true;
    world_ = world;
    logManager_ = std::make_unique<LogManager>(analyticsURL, flushOnInterval);
    commonFields_ = NameValuesContainer();
    appVersion_ = appVersion;
    screenArea_ = screen_area;
    resolution_ = resolution;
    // Without a separate view network both fields carry the same id.
    const std::string viewNetwork = viewNetworkID.empty() ? networkID : viewNetworkID;
    commonFields_.addPair("app", appString);
    commonFields_.addPair("app_locale", appLocale);
    commonFields_.addPair("lang", lang);
    commonFields_.addPair("user_id", userID);
    commonFields_.addPair("network", networkID);
    commonFields_.addPair("view_network", viewNetwork);
    gameStartTime_ = nowMs();
    if (flushOnInterval) {
        // Up to 30 s of lines would be lost with the process: the session's last actions.
        exiting_ = platform::NativeApplication::instance().addEventListener(platform::Event::EXITING,
                                                                            [this](platform::Event&) {
                                                                                // Removing the listener first makes the exit flush
                                                                                // happen once.
                                                                                exiting_.reset();
                                                                                if (logManager_) {
                                                                                    logManager_->flushQue();
                                                                                }
                                                                            });
    }
    if (sendStartInFlash) {
        // An elapsed time of 0 leaves the time field out of this line.
        trackStepTiming(PRELOADING_BLOCK, START_STEP, 0, "default");
    }
    // Ended by preloadComplete. It starts whether or not the start line was sent, so the end can
    // be timed either way.
    startTiming(PRELOADING_BLOCK);
    NameValuesContainer system;
    addSystemFields(system);
    logLine(SYSTEM, system, Value(), false);
}

// Builds every line in a fixed order: common fields, tag, the event's own fields, overrides, world
// and extra fields. `tag` must be a valid index into TAGS, as it is not checked. In queue mode
// `flush` sends the whole queue along with this line.
void Tracker::logLine(int tag, const NameValuesContainer& own, const Value& extra_fields, bool flush,
                      const NameValuesContainer* overrides) {
    NameValuesContainer line;
    line.addNVC(&commonFields_);
    line.addByPairs({"tag", TAGS[static_cast<std::size_t>(tag)]});
    line.addNVC(&own);
    if (overrides != nullptr) {
        // Applied once the common and own fields are in place, so an override can reach both;
        // world and the extra fields come later and are not touched by it.
        line.modifyNVC(*overrides);
    }
    line.addByPairs({"world", std::to_string(world_)});
    if (!extra_fields.isNullish()) {
        line.addObject(extra_fields);
    }
    logManager_->log(line.toString(), flush);
}

// With `required`, missing player stats are an error; otherwise the line goes without them.
// `allStats` asks for the full set and falls back to experience and level when that set is empty.
void Tracker::addPlayerStats(NameValuesContainer& into, bool allStats, bool required) const {
    if (defaultPlayerStats_ == nullptr) {
        if (required) {
            throw platform::Error(NO_PLAYER_STATS);
        }
        return;
    }
    if (allStats) {
        const auto fields = defaultPlayerStats_->allStatsFields();
        if (!fields.empty()) {
            for (const auto& [name, value] : fields) {
                into.addPair(name, value);
            }
            // Returns here so that experience and level are not added on top of the full set.
            return;
        }
    }
    into.addByPairs({"exp", static_cast<double>(defaultPlayerStats_->experience), "level",
                     static_cast<double>(defaultPlayerStats_->level)});
}

// Shared by the system line of initialize and by trackExtraSystemInfo, so both report the same
// base fields.
void Tracker::addSystemFields(NameValuesContainer& into) const {
    into.addPair("app_version", appVersion_);
    into.addPair("manufacturer", platform::Capabilities::manufacturer());
    into.addPair("os", platform::Capabilities::os());
    into.addPair("player_type", platform::Capabilities::playerType());
    into.addPair("fp_version", platform::Capabilities::version());
    into.addPair("screen_area", screenArea_);
    into.addPair("resolution", resolution_);
}

// --- lines

void Tracker::trackError(const std::string& reason, const std::string& context, const std::string& message,
                         const Value& extra_fields) {
    requireInitialized();
    logLine(ERROR, NameValuesContainer({"reason", reason, "context", context, "message", message}),
            extra_fields, false);
}

void Tracker::trackGameAction(const std::string& context, const std::string& action, bool allStats,
                              const std::optional<std::string>& itemName, bool engaged,
                              const Value& extra_fields) {
    requireInitialized();
    NameValuesContainer own({"context", context, "action", action});
    // Throws when no player stats are set, before anything is logged.
    addPlayerStats(own, allStats, true);
    if (itemName) {
        own.addByPairs({"item_name", *itemName});
    }
    own.addByPairs({"engaged", flag(engaged)});
    logLine(GAME_ACTION, own, extra_fields, false);
}

void Tracker::trackSocialTag(const std::string& verb, const std::string& object, std::int32_t sentTimestamp,
                             std::int32_t numSent, const std::optional<std::string>& targetUserId,
                             const std::optional<std::string>& targetUserIdNetwork,
                             const Value& extra_fields) {
    requireInitialized();
    NameValuesContainer own({"verb", verb, "object", object, "send_timestamp",
                             static_cast<double>(sentTimestamp), "num_sent", static_cast<double>(numSent)});
    // The network belongs to the target user; without a user id it is left out even when given.
    if (targetUserId) {
        own.addPair("target_user_id", targetUserId);
        own.addPair("target_user_id_network", targetUserIdNetwork);
    }
    logLine(SOCIAL, own, extra_fields, false);
}

void Tracker::trackDeviceInfo(const Value& extra_fields) {
    requireInitialized();
    // This line has no fields of its own: everything specific to it comes from `extra_fields`.
    logLine(DEVICE_INFO, NameValuesContainer(), extra_fields, false);
}

void Tracker::trackPageview(const std::string& context, bool engaged) {
    requireInitialized();
    logLine(PAGEVIEW, NameValuesContainer({"location", context, "engaged", flag(engaged)}), Value(), false);
}

void Tracker::trackNetworkMappingInfo(const std::string& context, const std::string& action, bool engaged,
                                      const Value& extra_fields) {
    requireInitialized();
    logLine(NETWORK_MAPPING_INFO,
            NameValuesContainer({"context", context, "action", action, "engaged", flag(engaged)}),
            extra_fields, false);
}

void Tracker::trackPopup(const std::string& step, const std::string& tracking_code, bool engaged,
                         const Value& extra_fields) {
    requireInitialized();
    logLine(POPUP,
            NameValuesContainer({"tracking_code", tracking_code, "step", step, "engaged", flag(engaged)}),
            extra_fields, false);
}

void Tracker::trackLevelUp(const std::vector<BaseMoney>& allAccounts,
                           const NameValuesContainer* additionalNVC, bool allStats, bool engaged,
                           const Value& extra_fields) {
    requireInitialized();
    NameValuesContainer own;
    addPlayerStats(own, allStats, true);
    for (const auto& account : allAccounts) {
        // One field per account, named after its currency: an account with currency "gold" gives
        // "balance_gold".
        own.addByPairs({"balance_" + account.currency, account.amount});
    }
    own.addNVC(additionalNVC);
    own.addByPairs({"engaged", flag(engaged)});
    logLine(LEVEL_UP, own, extra_fields, false);
}

void Tracker::trackMoneyTransaction(const std::string& type, const BaseMoney& transaction,
                                    const std::string& subtype, double balance, bool allStats, bool engaged,
                                    const Value& extra_fields) {
    requireInitialized();
    NameValuesContainer own({"type", type, "currency", transaction.currency, "amount", transaction.amount,
                             "subtype", transaction.item ? Value(*transaction.item) : Value(nullptr)});
    own.addPair("subtype", subtype);
    // NaN means that the balance is not known and leaves the field out; a balance of 0 is still
    // written.
    if (!std::isnan(balance)) {
        own.addPair("balance", NameValuesContainer::numberText(balance));
    }
    // Stats are optional here, so a transaction can be tracked before the player's stats are set,
    // unlike a game action or a level-up.
    addPlayerStats(own, allStats, false);
    own.addByPairs({"engaged", flag(engaged)});
    logLine(MONEY, own, extra_fields, false);
}

void Tracker::trackStatChange(const std::string& statName, double amount, const std::string& context,
                              const std::string& action, bool engaged, const Value& extra_fields) {
    requireInitialized();
    logLine(USER_STAT_CHANGE,
            NameValuesContainer({"stat_name", statName, "amount", amount, "action", action, "context",
                                 context, "engaged", flag(engaged)}),
            extra_fields, false);
}

// Sends two lines for one click. Both have the same own and extra fields; the second one also gets
// overrides.
void Tracker::trackClickedLink(const std::string& tracking_code, std::int32_t is_new_user,
                               const Value& extra_fields) {
    requireInitialized();
    const NameValuesContainer own(
        {"tracking_code", tracking_code, "is_new_user", std::to_string(is_new_user)});
    logLine(CLICKED_LINK, own, extra_fields, false);
    NameValuesContainer overrides;
    // The overrides carry the real app name as "log_app" and put "click_track" in "app".
    overrides.addByPairs({"log_app", commonFields_.getValueByName("app"), "app", "click_track"});
    logLine(CLICKED_LINK, own, extra_fields, false, &overrides);
}

void Tracker::trackExtraSystemInfo(const Value& record) {
    requireInitialized();
    NameValuesContainer own;
    addSystemFields(own);
    // A record that is not an object adds nothing, and the system fields are still sent.
    if (record.isObject() || record.isTypedObject()) {
        for (const auto& [key, value] : record.properties()) {
            // A null value is passed on as an absent one instead of being converted to text.
            own.addPair(key, value.isNullish() ? std::nullopt : std::optional<std::string>(value.asString()));
        }
    }
    logLine(SYSTEM, own, Value(), false);
}

void Tracker::trackTestImpression(const std::string& test, const std::string& variant, std::uint32_t control,
                                  const Value& extra_fields) {
    requireInitialized();
    logLine(TEST_IMPRESSION,
            NameValuesContainer({"test", test, "variant", variant, "control", static_cast<double>(control)}),
            extra_fields, false);
}

// --- steps

void Tracker::trackStepTiming(const std::string& context, const std::string& location, double elapsed,
                              const std::string& pathName, const std::string& result,
                              const Value& extra_fields) {
    requireInitialized();
    NameValuesContainer own(
        {"context", context, "location", location, "path_name", pathName, "result", result});
    // `elapsed` is in seconds and the field in milliseconds: 1.5 gives 1500. Zero or less means
    // that nothing was measured, as for start steps, and the field is left out.
    if (elapsed > 0) {
        own.addPair("elapsed_time_ms", NameValuesContainer::numberText(elapsed * 1000));
    }
    // Steps flush at once, which in queue mode also sends the lines waiting before them.
    logLine(STEP_TIMING, own, extra_fields, true);
}

// One running timer per key: a second start throws instead of overwriting the first time, which
// would shorten the measured span.
void Tracker::startTiming(const std::string& key) {
    if (startTimes_.count(key) != 0) {
        throw platform::Error("Timing as already started for " + key);
    }
    startTimes_[key] = nowMs();
}

// Gives seconds and uses up the timer. The key can then be started again, while a second end
// without a new start throws.
double Tracker::getElapsedTime(const std::string& key) {
    auto it = startTimes_.find(key);
    if (it == startTimes_.end()) {
        throw platform::Error("Key does not exists");
    }
    const double elapsed = (nowMs() - it->second) / 1000;
    startTimes_.erase(it);
    return elapsed;
}

void Tracker::addLoaded(std::uint32_t bytes, double elapsed) {
    // A load of zero bytes adds no time either, so it does not lower the network speed computed
    // from the totals.
    if (bytes > 0) {
        totalLoadedBytes_ += bytes;
        totalLoadedTime_ += elapsed;
    }
}

void Tracker::trackDataLoadingStart(const std::string& stepLabel) {
    requireInitialized();
    // Starting the timer comes first: if the label is already running it throws, and no second
    // start line goes out.
    startTiming(DATA_LOADING_BLOCK + stepLabel);
    trackStepTiming(PRELOADING_BLOCK, std::string(DATA_LOADING_BLOCK) + "_" + stepLabel + "_start");
}

void Tracker::trackDataLoadingEnd(std::uint32_t bytesLoaded, const std::string& stepLabel) {
    requireInitialized();
    // The label must be the one given at the start, since it forms the timer key. The key joins
    // block and label directly; the underscore appears in the reported location alone.
    const double elapsed = getElapsedTime(DATA_LOADING_BLOCK + stepLabel);
    addLoaded(bytesLoaded, elapsed);
    trackStepTiming(PRELOADING_BLOCK, std::string(DATA_LOADING_BLOCK) + "_" + stepLabel + "_end", elapsed);
}

void Tracker::trackAssetLoadingStart(const std::string& stepLabel) {
    requireInitialized();
    startTiming(ASSET_LOADING_BLOCK + stepLabel);
    trackStepTiming(PRELOADING_BLOCK, std::string(ASSET_LOADING_BLOCK) + "_" + stepLabel + "_start");
}

void Tracker::trackAssetLoadingEnd(std::uint32_t bytesLoaded, const std::string& stepLabel) {
    requireInitialized();
    const double elapsed = getElapsedTime(ASSET_LOADING_BLOCK + stepLabel);
    // Data, asset and runtime loads add to the same totals, so the reported speed is an average
    // over all of them.
    addLoaded(bytesLoaded, elapsed);
    trackStepTiming(PRELOADING_BLOCK, std::string(ASSET_LOADING_BLOCK) + "_" + stepLabel + "_end", elapsed);
}

void Tracker::trackRuntimeLoadStepStart(const std::string& blockName, const std::string& location) {
    requireInitialized();
    // The location alone is the key, without the block name, so two blocks cannot time the same
    // location at the same time.
    startTiming(location);
    trackStepTiming(blockName, location + "_start");
}

void Tracker::trackRuntimeLoadStepEnd(std::uint32_t bytesLoaded, const std::string& blockName,
                                      const std::string& location) {
    requireInitialized();
    // Throws for a location that was not started, before the totals change or a line is sent.
    const double elapsed = getElapsedTime(location);
    addLoaded(bytesLoaded, elapsed);
    trackStepTiming(blockName, location + "_end", elapsed);
}

void Tracker::trackSocialCallRequest(const std::string& label) {
    requireInitialized();
    // The label becomes part of the context, so each kind of call is its own block with a start
    // and an end step. A second request with the same label has to wait for the response to the
    // first, or startTiming throws.
    const std::string key = SOCIAL_PLATFORM_CALL_BLOCK_X + label;
    startTiming(key);
    trackStepTiming(key, START_STEP);
}

void Tracker::trackSocialCallResponse(const std::string& label) {
    requireInitialized();
    const std::string key = SOCIAL_PLATFORM_CALL_BLOCK_X + label;
    // No bytes are added here, so social calls stay out of the network speed.
    const double elapsed = getElapsedTime(key);
    trackStepTiming(key, END_STEP, elapsed);
}

void Tracker::trackPageLoadStep(const std::string& location) {
    // A single point in the preloading, without a timer or an elapsed time; trackStepTiming checks
    // the initialisation.
    trackStepTiming(PRELOADING_BLOCK, location);
}

void Tracker::preloadComplete() {
    requireInitialized();
    // Takes out the timer started in initialize. A second call throws here, before another end
    // line or monitor start.
    const double elapsed = getElapsedTime(PRELOADING_BLOCK);
    trackStepTiming(PRELOADING_BLOCK, END_STEP, elapsed, "default");
    startPerformanceMonitor();
}

// The delegate is created on first use and kept, so the monitor can run again once its schedule
// has ended or it was stopped.
void Tracker::startPerformanceMonitor() {
    if (!delegate_) {
        delegate_ = std::make_unique<PerformanceDelegate>(*this);
    }
    if (delegate_->running()) {
        throw platform::Error("Can not start performance monitor while it is already running.");
    }
    // Minutes between samples, not since the start: the samples fall 0.5, 1.5, 3.5, 7.5, 15.5 and
    // 31.5 minutes after this call.
    delegate_->startPM({0.5, 1, 2, 4, 8, 16});
}

void Tracker::enableDisplayStateCheck(const std::shared_ptr<platform::Stage>& stage) {
    // Needs an earlier startPerformanceMonitor, which creates the delegate that listens to the
    // stage.
    if (!delegate_ || !stage) {
        throw platform::Error("The display state check needs the performance monitor and a stage.");
    }
    stageRef_ = stage;
    // Stored before the listener is set, so the first full-screen change finds the state that held
    // until then.
    lastDisplayState_ = stage->displayState();
    delegate_->watchDisplayState(*stage);
}

void Tracker::stopPerformanceMonitor() {
    if (delegate_) {
        delegate_->stopPM();
    }
}

// Called by the delegate for scheduled samples and for full-screen changes.
void Tracker::trackPerformance(double fps, double memoryUsed) {
    requireInitialized();
    auto& own = NameValuesContainer::getInstance(
        {"fps", korvex::sprintf("%.2f", fps), "memory_used", korvex::sprintf("%.3f", memoryUsed)});
    // With nothing loaded this is 0 / 0, a NaN, and the field is left out below. Example: 2048000
    // bytes in 4 seconds give 512000 * 0.9765625 = 500000.
    const double speed = static_cast<double>(totalLoadedBytes_) / totalLoadedTime_ * 0.9765625;
    if (!std::isnan(speed)) {
        own.addPair("network_speed", korvex::sprintf("%.2f", speed));
    }
    // In milliseconds, while the loading time further down is in seconds.
    own.addPair("time_since_start", NameValuesContainer::numberText(nowMs() - gameStartTime_));
    // Stats are optional, so samples taken before the player is known still go out.
    addPlayerStats(own, false, false);
    if (gameState_ != nullptr) {
        own.addPair("mode", gameState_->screen);
    }
    if (totalLoadedBytes_ > 0) {
        own.addByPairs({"loaded_bytes", static_cast<double>(totalLoadedBytes_)});
    }
    if (totalLoadedTime_ > 0) {
        own.addByPairs({"loading_time", totalLoadedTime_});
    }
    // Reports the remembered state first and then reads the current one for the next sample. A
    // sample caused by a full-screen change thus names the mode in which its frames were counted.
    if (lastDisplayState_) {
        own.addPair("display_state", *lastDisplayState_);
        // The stage is not kept alive from here; once it is gone, the last known state goes on
        // being reported.
        if (auto stage = stageRef_.lock()) {
            lastDisplayState_ = stage->displayState();
        }
    }
    // Flushes, so in queue mode each sample also sends the lines waiting in the queue.
    logLine(PERFORMANCE, own, Value::object(), true);
}

} // namespace tracker
