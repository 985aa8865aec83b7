#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "tracker/Tracker.h"

namespace r51core::backend::managers {

// The game's one entry to business-intelligence tracking. The start-up initialises it once per
// process from the launch configuration; features then ask `isInitialized`, take the instance and
// call a typed operation. An event is dropped when its code's priority is above the launch
// parameter `biLogThreshold`, or when the A/B value "logging_throttle" mutes its kind; the rest
// goes to Tracker.
class TrackerWrapper {
public:
    using Value = platform::amf::Value;

    // Error reasons.
    static constexpr const char* ERROR_RESOURCE_LOAD = "RESOURCE_LOAD_FAILURE";
    static constexpr const char* ERROR_EMPTY_PAYLOAD = "EMPTY_PAYLOAD";
    static constexpr const char* ERROR_NET_CONTROLLER_GENERAL = "GENERAL_NET_FAILURE";
    static constexpr const char* ERROR_NET_CONTROLLER_ASYNC = "ASYNC_NET_FAILURE";
    static constexpr const char* ERROR_NET_CONTROLLER_IO = "IO_NET_FAILURE";
    static constexpr const char* ERROR_NET_CONTROLLER_NET_STATUS = "BAD_STATUS_NET_FAILURE";
    static constexpr const char* ERROR_NET_CONTROLLER_SECURITY = "SECURITY_NET_FAILURE";
    static constexpr const char* ERROR_REPORT_ERROR = "REPORT_ERROR";

    static constexpr const char* NOT_INITIALIZED = "Tracker is not initialized.";
    // The A/B key of the throttle and the launch parameter of the threshold.
    static constexpr const char* LOGGING_THROTTLE_KEY = "logging_throttle";
    static constexpr const char* THRESHOLD_PARAMETER = "biLogThreshold";

    // --- once per process
    // The first call initialises the tracker (queue mode, page-load start on, the endpoint
    // setting); later calls do nothing.
    static void initialize(const std::string& socialNetworkUserId, const std::string& biAppTag,
                           const std::string& networkID, const std::string& appVersion,
                           const std::string& appLocale, const std::string& userFbLanguage,
                           std::uint32_t world, bool hwRenderingSupported = false);
    [[nodiscard]] static bool isInitialized() { return hasBeenInitialize_; }
    // The step timers only; allowed before initialisation. Every (re)start sequence begins with it.
    static void reset();
    // Throw "Tracker is not initialized." before initialisation.
    [[nodiscard]] static TrackerWrapper& getTrackerWrapperInstance();
    [[nodiscard]] static tracker::Tracker& getTrackerInstance();

    // --- the start-up's calls
    // The start-up's system line with its details, when tracking is initialised.
    static void trackSystemInfo(const Value& details);
    // Every activation of the application: the clicked link "mobile", when tracking is initialised.
    static void trackAppActivation(std::int32_t level, std::int32_t xp);

    // The endpoint setting: an absolute address, or one relative to the launch configuration's
    // `baseUrl` (by default Tracker::DEFAULT_URL_STRING). Read when the tracker is initialised.
    static void setEndpoint(std::string endpoint);
    [[nodiscard]] static std::string endpoint();

    // --- filtered operations (Value() for no extra fields)
    void trackPopup(const std::string& step, const std::string& tracking_code, bool engaged = false,
                    const Value& extra_fields = Value());
    void trackError(const std::string& reason, const std::string& context, const std::string& message = {},
                    const Value& extra_fields = Value());
    // These two never throw: what goes wrong is reported to the error reporter (305).
    void trackDataLoadingStart(const std::string& stepLabel = {});
    void trackDataLoadingEnd(std::uint32_t bytesLoaded = 0, const std::string& stepLabel = {});
    void trackSocialTag(const std::string& eventKey, const std::string& verb, const std::string& object,
                        std::int32_t sentTimestamp, std::int32_t numSent = 1,
                        const std::optional<std::string>& targetUserId = std::nullopt,
                        const std::optional<std::string>& targetUserIdNetwork = std::nullopt,
                        const Value& extra_fields = Value());
    void trackGameAction(const std::string& context, const std::string& action, std::int32_t level,
                         std::int32_t xp, bool allStats = false,
                         const std::optional<std::string>& itemName = std::nullopt, bool engaged = true,
                         const Value& extra_fields = Value(), bool tutorial = false);
    void trackDeviceInfo(const Value& extra_fields);
    void trackClickedLink(const std::string& tracking_code, std::int32_t level, std::int32_t xp,
                          std::int32_t is_new_user = 0, const Value& extra_fields = Value());
    void trackNetworkMappingInfo(const std::string& context, const std::string& action, bool engaged = true,
                                 const Value& extra_fields = Value());
    void trackPageview(const std::string& context, bool engaged = false);
    void trackLevelUp(const std::string& context, std::int32_t level, std::int32_t xp,
                      const tracker::util::NameValuesContainer* additionalNVC,
                      const Value& extra_fields = Value());
    void trackAuthorization(const std::string& context, std::int32_t level, std::int32_t xp,
                            const std::string& step, const std::string& type);
    void trackSocialNetworkMappingInfo(const std::string& context, const std::string& action,
                                       std::int32_t userId, const std::string& socialNetworkType,
                                       const std::string& socialNetworkId, std::int32_t level,
                                       std::int32_t xp);
    void trackPayment(const std::string& type, const std::string& currency, double amount,
                      const std::string& subtype, std::int32_t level, std::int32_t xp,
                      double balance = std::numeric_limits<double>::quiet_NaN());

    // The filter's state: the throttle last read from the A/B tests (-1 until they were ready),
    // and the threshold read from the launch parameters (-1 until the first filtered call).
    [[nodiscard]] static std::int32_t biLogSetting() { return biLogSetting_; }
    [[nodiscard]] std::int32_t biLogThreshold() const { return biLogThreshold_; }

    // A whole number read as the runtime does: a number or a text holding one gives its whole part,
    // anything else 0.
    [[nodiscard]] static std::int32_t wholeNumberOf(const Value& value);

private:
    TrackerWrapper() = default;
    static void trackProcess();
    static void forgetProcess();
    [[nodiscard]] bool canBeLogged(const std::string& trackerCode);
    static void setPlayerStats(std::int32_t level, std::int32_t xp);

    static bool hasBeenInitialize_;
    static std::int32_t biLogSetting_;
    static std::unique_ptr<TrackerWrapper> instance_;
    std::int32_t biLogThreshold_ = -1;
};

} // namespace r51core::backend::managers
