#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/DeviceNotificationsVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/notifications/ILocalNotificationProvider.h"
#include "vess/managers/notifications/IPushNotificationProvider.h"

namespace vess::managers::notifications {

// The device notifications shown while the game is not in front. Features schedule by a code of
// their own and a notification key; the key's static-data row gives the body text and what the
// daily blackout window does to a fire time inside it. Also keeps the inactivity reminder N days
// ahead of the last time the game came to the front, and sends the push token to the server.
//
// Nothing runs without the player's consent: `enabled` is set by the start-up's consents before the
// main managers start, and stays for the life of the process.
class GameNotificationManager final : public platform::Singleton<GameNotificationManager> {
    friend Singleton;

public:
    static constexpr const char* TYPES = "DeviceNotificationsVO";
    static constexpr const char* TEXT_GROUP = "notifications";
    static constexpr const char* RULE_GROUP = "notifications";
    static constexpr const char* BLACKOUT_RULE = "blackout_period";
    static constexpr const char* INACTIVE_DAYS_RULE = "inactive_days";
    static constexpr const char* USER_INACTIVE = "user_inactive";
    static constexpr const char* IGNORE = "ignore";
    static constexpr const char* SEND_AFTER_BLACKOUT = "send_after_blackout";
    static constexpr const char* ENABLED_STORE = "LOCAL_NOTIFICATION_ENABLED";
    static constexpr const char* ENABLED_PROPERTY = "local_notification_enabled";
    static constexpr const char* ENERGY_FULL = "energy_full";
    static constexpr const char* CRAFTING_COMPLETE = "crafting_complete";
    static constexpr const char* ISLAND_EXPIRING = "island_expiring";

    // Minutes after local midnight; defined only for a window of some length that neither starts
    // nor ends at 00:00.
    struct BlackoutWindow {
        bool defined = false;
        unsigned start = 0;
        unsigned end = 0;
    };
    // The first "hh:mm-hh:mm" anywhere in the rule's text.
    [[nodiscard]] static BlackoutWindow parseBlackout(std::string_view rule);
    // `time` in seconds since the epoch, read in the zone `timezoneOffsetMinutes` east of UTC.
    [[nodiscard]] static bool isInBlackout(const BlackoutWindow& window, std::int64_t time,
                                           int timezoneOffsetMinutes);
    // The window's end minute at or after `time`, with seconds 0.
    [[nodiscard]] static std::int64_t moveToBlackoutEnd(const BlackoutWindow& window, std::int64_t time,
                                                        int timezoneOffsetMinutes);

    [[nodiscard]] bool enabled() const { return enabled_; }
    // False also resets the manager.
    void setEnabled(bool value);

    void initializeLocalNotificationProvider();
    void initializePushNotificationProvider();

    // `sendTime` in seconds since the epoch; `replaceString` an object of text variables.
    void scheduleLocalNotification(const std::string& code, const std::string& key, std::int64_t sendTime,
                                   const platform::amf::Value& data = {},
                                   const platform::amf::Value& replaceString = {});
    void cancelLocalNotification(const std::string& code);
    // Null before the first initialisation; after a reset, the released one.
    [[nodiscard]] ILocalNotificationProvider* getLocalNotificationProvider() const { return provider_.get(); }
    void scheduleInactivityNotification();
    void onNotificationsData(const std::vector<std::shared_ptr<backend::VO::DeviceNotificationsVO>>& rows);

    // The soft restart's: scheduling off, types and activate listener dropped, provider released.
    // Cancels nothing already scheduled and keeps `enabled`.
    void reset();
    // A new process: not enabled, no provider.
    void forgetProcessState();

    [[nodiscard]] const BlackoutWindow& blackout() const { return blackout_; }
    [[nodiscard]] bool schedulingOn() const { return scheduling_; }

    // Where the push registration goes; the device's by default. `provider` must outlive its use.
    void setPushProvider(IPushNotificationProvider* provider) { push_ = provider; }

private:
    GameNotificationManager() = default;
    void onPushToken(const std::string& token);

    bool enabled_ = false;
    bool scheduling_ = false;
    std::map<std::string, std::shared_ptr<backend::VO::DeviceNotificationsVO>, std::less<>> types_;
    BlackoutWindow blackout_;
    std::unique_ptr<ILocalNotificationProvider> provider_;
    std::uint64_t typesRequest_ = 0;
    bool typesPending_ = false;
    platform::ScopedListener activate_;
    IPushNotificationProvider* push_ = nullptr;
};

} // namespace vess::managers::notifications
