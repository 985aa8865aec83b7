#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "tracker/LogManager.h"
#include "tracker/baseactors/BaseGameState.h"
#include "tracker/baseactors/BaseMoney.h"
#include "tracker/baseactors/BasePlayerStats.h"
#include "tracker/util/NameValuesContainer.h"

namespace platform {
class Stage;
}

namespace tracker {

class PerformanceDelegate;

// Business-intelligence tracking: one line of name=value pairs per event, sent as the query of a
// GET. Every line leads with the common fields fixed by `initialize`, then its tag and its own
// fields, then `world` and the caller's extra fields. The step timers measure named loading
// steps; after the page load, six performance samples follow at growing intervals.
//
// One per process. Every tracking operation requires `initialize` and throws the system's text
// before it; the game reaches them through TrackerWrapper, which asks first.
class Tracker {
public:
    using Value = platform::amf::Value;
    using NameValuesContainer = util::NameValuesContainer;

    // Tags: the index is the constant, the text travels.
    static constexpr int ERROR = 0, GAME_ACTION = 1, PAGEVIEW = 2, POPUP = 3, LEVEL_UP = 4, MONEY = 5,
                         STEP_TIMING = 6, USER_STAT_CHANGE = 7, SEND_MONEY = 8, SEND_SOCIAL_ACTION = 9,
                         PERFORMANCE = 10, SYSTEM = 11, TEST_IMPRESSION = 12, SOCIAL = 13,
                         NETWORK_MAPPING_INFO = 14, CLICKED_LINK = 15, TEST_GOAL = 16, ABTEST = 17,
                         SEND_MESSAGE = 18, AUTHORIZATION = 19, USER_INFO = 20, DEVICE_INFO = 21;
    static constexpr std::array<const char*, 22> TAGS = {
        "error",        "game_action", "pageview",         "popup",        "level_up",
        "money",        "step_timing", "user_stat_change", "send_money",   "send_social_action",
        "performance",  "system",      "test_impression",  "social",       "network_mapping_info",
        "clicked_link", "test_goal",   "abtest",           "send_message", "authorization",
        "user_info",    "device_info"};

    // Step names.
    static constexpr const char* PRELOADING_BLOCK = "page_load";
    static constexpr const char* DATA_LOADING_BLOCK = "dataLoading";
    static constexpr const char* ASSET_LOADING_BLOCK = "assetLoading";
    static constexpr const char* SOCIAL_PLATFORM_CALL_BLOCK_X = "socialPlatformCall_";
    static constexpr const char* START_STEP = "start";
    static constexpr const char* END_STEP = "end";
    static constexpr const char* PASS = "pass";
    static constexpr const char* FAIL = "fail";
    // Texts offered for the popup step.
    static constexpr const char* POPUP_STEP_SHOW = "show";
    static constexpr const char* POPUP_STEP_CONTINUE = "continue";
    static constexpr const char* POPUP_STEP_CANCEL = "cancel";

    // The default endpoint, a build setting: relative, so it is resolved against the game server's
    // base address of the launch configuration (the local game server's "/track/?" on desktop); an
    // absolute address is used as it stands.
    static constexpr const char* DEFAULT_URL_STRING = "track/?";

    static constexpr const char* NOT_INITIALIZED =
        "You must initialize with the initialize function before using Tracker";
    static constexpr const char* NO_PLAYER_STATS =
        "Tracker default playerStats, or passed in playerStats must be instansiated";

    static Tracker& getInstance();

    // Fixes the common fields, makes the sender, sends the page-load start (with sendStartInFlash)
    // and starts its timer, then sends the system line. Once per process: a later call changes
    // nothing.
    void initialize(const std::string& userID, const std::string& appString, const std::string& appLocale,
                    const std::string& lang, const std::string& networkID = {},
                    const std::string& appVersion = {}, std::uint32_t world = 1,
                    bool sendStartInFlash = false, bool flushOnInterval = false,
                    const std::string& analyticsURL = DEFAULT_URL_STRING,
                    const std::string& viewNetworkID = {}, const std::string& screen_area = {},
                    const std::string& resolution = {});
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    [[nodiscard]] std::string analyticsURL() const { return logManager_ ? logManager_->url : std::string(); }
    [[nodiscard]] LogManager* logManager() { return logManager_.get(); }
    [[nodiscard]] const NameValuesContainer& commonFields() const { return commonFields_; }

    // --- lines (Value() for no extra fields)
    void trackError(const std::string& reason, const std::string& context, const std::string& message = {},
                    const Value& extra_fields = Value());
    void trackGameAction(const std::string& context, const std::string& action, bool allStats = false,
                         const std::optional<std::string>& itemName = std::nullopt, bool engaged = false,
                         const Value& extra_fields = Value());
    void trackSocialTag(const std::string& verb, const std::string& object, std::int32_t sentTimestamp,
                        std::int32_t numSent = 1,
                        const std::optional<std::string>& targetUserId = std::nullopt,
                        const std::optional<std::string>& targetUserIdNetwork = std::nullopt,
                        const Value& extra_fields = Value());
    void trackDeviceInfo(const Value& extra_fields);
    void trackPageview(const std::string& context, bool engaged = false);
    void trackNetworkMappingInfo(const std::string& context, const std::string& action = {},
                                 bool engaged = false, const Value& extra_fields = Value());
    void trackPopup(const std::string& step, const std::string& tracking_code, bool engaged = false,
                    const Value& extra_fields = Value());
    void trackLevelUp(const std::vector<baseactors::BaseMoney>& allAccounts,
                      const NameValuesContainer* additionalNVC = nullptr, bool allStats = false,
                      bool engaged = false, const Value& extra_fields = Value());
    void trackMoneyTransaction(const std::string& type, const baseactors::BaseMoney& transaction,
                               const std::string& subtype = {},
                               double balance = std::numeric_limits<double>::quiet_NaN(),
                               bool allStats = false, bool engaged = false,
                               const Value& extra_fields = Value());
    void trackStatChange(const std::string& statName, double amount, const std::string& context = {},
                         const std::string& action = {}, bool engaged = false,
                         const Value& extra_fields = Value());
    // The line, then its click-tracking copy under the app "click_track".
    void trackClickedLink(const std::string& tracking_code, std::int32_t is_new_user = 0,
                          const Value& extra_fields = Value());
    void trackExtraSystemInfo(const Value& record);
    void trackTestImpression(const std::string& test, const std::string& variant, std::uint32_t control,
                             const Value& extra_fields = Value());

    // --- steps: each start and end is a step_timing line, sent at once
    void trackStepTiming(const std::string& context, const std::string& location, double elapsed = 0,
                         const std::string& pathName = {}, const std::string& result = {},
                         const Value& extra_fields = Value());
    void trackDataLoadingStart(const std::string& stepLabel = {});
    void trackDataLoadingEnd(std::uint32_t bytesLoaded = 0, const std::string& stepLabel = {});
    void trackAssetLoadingStart(const std::string& stepLabel = {});
    void trackAssetLoadingEnd(std::uint32_t bytesLoaded = 0, const std::string& stepLabel = {});
    void trackRuntimeLoadStepStart(const std::string& blockName, const std::string& location);
    void trackRuntimeLoadStepEnd(std::uint32_t bytesLoaded, const std::string& blockName,
                                 const std::string& location);
    void trackSocialCallRequest(const std::string& label);
    void trackSocialCallResponse(const std::string& label);
    void trackPageLoadStep(const std::string& location);
    // Ends the page-load step and starts the performance samples.
    void preloadComplete();
    void onPreloadingComplete(platform::Event&) { preloadComplete(); }
    // Has the samples carry the stage's display state and the delegate take an extra sample at
    // each full-screen change. It needs the running monitor, so it comes after preloadComplete;
    // before, it throws. The stage is held weakly: a stage gone ends the field.
    void enableDisplayStateCheck(const std::shared_ptr<platform::Stage>& stage);
    // Forgets every running step; nothing else. Allowed before initialisation.
    void reset() { startTimes_.clear(); }

    // --- shared state
    [[nodiscard]] baseactors::BasePlayerStats* defaultPlayerStats() const { return defaultPlayerStats_; }
    void setDefaultPlayerStats(baseactors::BasePlayerStats* stats) { defaultPlayerStats_ = stats; }
    [[nodiscard]] baseactors::BaseGameState* gameState() const { return gameState_; }
    void setGameState(baseactors::BaseGameState* state) { gameState_ = state; }
    [[nodiscard]] std::uint32_t totalLoadedBytes() const { return totalLoadedBytes_; }
    [[nodiscard]] double totalLoadedTime() const { return totalLoadedTime_; }
    [[nodiscard]] bool hasStep(const std::string& key) const { return startTimes_.count(key) != 0; }
    [[nodiscard]] const PerformanceDelegate* performanceDelegate() const { return delegate_.get(); }

    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker();

protected:
    void startPerformanceMonitor();
    void stopPerformanceMonitor();

private:
    friend class PerformanceDelegate;
    Tracker();
    void forgetProcess();

    void requireInitialized() const;
    // Puts the common fields, the tag, the own pairs, the overrides, `world` and the extra fields
    // together and hands the rendered line to the sender.
    void logLine(int tag, const NameValuesContainer& own, const Value& extra_fields, bool flush,
                 const NameValuesContainer* overrides = nullptr);
    void addPlayerStats(NameValuesContainer& into, bool allStats, bool required) const;
    void addSystemFields(NameValuesContainer& into) const;
    void startTiming(const std::string& key);
    double getElapsedTime(const std::string& key);
    void addLoaded(std::uint32_t bytes, double elapsed);
    [[nodiscard]] double nowMs() const;
    // Sent by the delegate only.
    void trackPerformance(double fps, double memoryUsed);

    bool initialized_ = false;
    NameValuesContainer commonFields_;
    std::uint32_t world_ = 1;
    std::string appVersion_;
    std::string screenArea_;
    std::string resolution_;
    double gameStartTime_ = 0;
    std::unique_ptr<LogManager> logManager_;
    platform::ScopedListener exiting_;
    baseactors::BasePlayerStats* defaultPlayerStats_ = nullptr; // shared records: live for the process
    baseactors::BaseGameState* gameState_ = nullptr;
    std::map<std::string, double> startTimes_;
    std::uint32_t totalLoadedBytes_ = 0;
    double totalLoadedTime_ = 0;
    std::unique_ptr<PerformanceDelegate> delegate_;
    std::weak_ptr<platform::Stage> stageRef_;
    std::optional<std::string> lastDisplayState_; // set once the check is enabled
};

} // namespace tracker
