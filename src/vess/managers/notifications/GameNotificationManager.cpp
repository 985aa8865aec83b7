/*
 * Schedules local notifications and passes the push token to the server. Initialization reads the
 * blackout rule, requests the notification rows, creates the device's provider and checks local
 * storage before it allows scheduling. A request then goes from its key to a row, through the
 * blackout window, to a translated text and finally to the provider under the caller's code. Times
 * are whole seconds since the epoch, while the window is kept in minutes of the local day. The
 * same path serves the inactivity reminder, which is scheduled again at each activation.
 */
#include "vess/managers/notifications/GameNotificationManager.h"

#include <cmath>
#include <regex>

#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "r51core/debug/Profiler.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/notifications/AndroidPushNotificationProvider.h"
#include "vess/managers/notifications/iOSAndroidLocalNotificationProvider.h"

namespace vess::managers::notifications {

namespace {

constexpr int MINUTES_PER_DAY = 1440;

bool manufacturerHas(const char* what) {
    return platform::Capabilities::manufacturer().find(what) != std::string::npos;
}

// The minute of the local day, 0 to 1439.
int localMinute(std::int64_t time, int timezoneOffsetMinutes) {
    const std::int64_t local = time + static_cast<std::int64_t>(timezoneOffsetMinutes) * 60;
    // Rounds down for negative times as well, where plain division would round towards zero: local
    // second -1 gives -60 / 60 = -1, which the next line turns into 1439, or 23:59.
    const std::int64_t minutes = local >= 0 ? local / 60 : (local - 59) / 60;
    return static_cast<int>(((minutes % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY);
}

// The clock takes milliseconds. The offset is asked for the given moment rather than for now, as
// daylight saving may change in between.
int zoneAt(std::int64_t time) {
    return platform::MainLoop::instance().clock().timezoneOffsetMinutes(static_cast<double>(time) * 1000.0);
}

std::int64_t now() {
    return static_cast<std::int64_t>(std::floor(platform::MainLoop::instance().clock().wallMs() / 1000.0));
}

} // namespace

GameNotificationManager::BlackoutWindow GameNotificationManager::parseBlackout(std::string_view rule) {
    static const std::regex pattern(R"((\d\d):(\d\d)-(\d\d):(\d\d))");
    std::match_results<std::string_view::const_iterator> m;
    BlackoutWindow w;
    // A rule without the pattern yields the default window, which is undefined and never matches a
    // time.
    if (!std::regex_search(rule.begin(), rule.end(), m, pattern)) {
        return w;
    }
    const auto num = [&m](int i) { return static_cast<unsigned>(std::stoul(m[i].str())); };
    // "22:00-08:00" becomes start 1320 and end 480.
    w.start = num(1) * 60 + num(2);
    w.end = num(3) * 60 + num(4);
    w.defined = w.start != 0 && w.end != 0 && w.start != w.end;
    return w;
}

bool GameNotificationManager::isInBlackout(const BlackoutWindow& window, std::int64_t time,
                                           int timezoneOffsetMinutes) {
    if (!window.defined) {
        return false;
    }
    const auto m = static_cast<unsigned>(localMinute(time, timezoneOffsetMinutes));
    if (window.start < window.end) {
        // Both ends belong to the window, and the end counts as a whole minute: with an end of
        // 08:00, 08:00:59 is still inside.
        return window.start <= m && m <= window.end;
    }
    // The window passes midnight, so either side is enough: for 1320 to 480, both 23:10 (1390) and
    // 07:00 (420) are inside, and 12:00 (720) is not.
    return m >= window.start || m <= window.end;
}

std::int64_t GameNotificationManager::moveToBlackoutEnd(const BlackoutWindow& window, std::int64_t time,
                                                        int timezoneOffsetMinutes) {
    const auto m = static_cast<std::int64_t>(localMinute(time, timezoneOffsetMinutes));
    const auto end = static_cast<std::int64_t>(window.end);
    // Past the end minute, the next end is tomorrow's: at 23:10 with an end of 08:00 this is 480 +
    // 1440 - 1390 = 530 minutes. At 07:00 it is 480 - 420 = 60.
    const std::int64_t add = m > end ? end + MINUTES_PER_DAY - m : end - m;
    std::int64_t moved = time + add * 60;
    const std::int64_t local = moved + static_cast<std::int64_t>(timezoneOffsetMinutes) * 60;
    // Drops the seconds carried over from the original time, so 23:10:25 lands on 08:00:00 and not
    // 08:00:25. The double remainder keeps the result between 0 and 59 for negative times.
    moved -= ((local % 60) + 60) % 60;
    return moved;
}

void GameNotificationManager::setEnabled(bool value) {
    enabled_ = value;
    if (!value) {
        reset();
    }
}

void GameNotificationManager::initializeLocalNotificationProvider() {
    types_.clear();
    const auto rule = RuleManager::instance().getRule(RULE_GROUP, BLACKOUT_RULE);
    blackout_ = rule ? parseBlackout(*rule) : BlackoutWindow{};

    auto& data = VessXmlStaticDataManager::instance();
    // A request still open from an earlier initialization is withdrawn, or its rows would be
    // delivered as well.
    if (typesPending_) {
        data.removeMe(TYPES, typesRequest_);
    }
    // Set before the request so that a callback run during the call can clear it; set afterwards,
    // the flag would stay true with nothing pending.
    typesPending_ = true;
    typesRequest_ = data.giveMe(TYPES, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
        typesPending_ = false;
        onNotificationsData(VessXmlStaticDataManager::recordsOf<backend::VO::DeviceNotificationsVO>(rows));
    });

    if (provider_) {
        provider_->dispose();
    }
    provider_.reset();
    // On other manufacturers there is no provider, and scheduling and cancelling pass over it.
    if (manufacturerHas("iOS") || manufacturerHas("Android")) {
        provider_ = std::make_unique<iOSAndroidLocalNotificationProvider>();
        provider_->initialize();
    }

    // Without local storage the device cannot keep what was scheduled either.
    scheduling_ = r51core::utils::SharedObjectUtils::getSharedObject(ENABLED_STORE) != nullptr;

    scheduleInactivityNotification();
    // Each return to the front moves the reminder ahead again. The listener captures this object
    // and is dropped in reset.
    activate_ = platform::NativeApplication::instance().addEventListener(
        platform::Event::ACTIVATE, [this](platform::Event&) { scheduleInactivityNotification(); });
}

void GameNotificationManager::initializePushNotificationProvider() {
    IPushNotificationProvider& push = push_ ? *push_ : AndroidPushNotificationProvider::instance();
    push.initialize([this](const std::string& token) { onPushToken(token); },
                    [] {
                        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                                     "Push Notification Registration Failed");
                    });
}

void GameNotificationManager::onPushToken(const std::string& token) {
    // Anything that is not Android is registered as ios. The stored mark below is written without
    // waiting for the server's reply.
    const char* platformName = manufacturerHas("Android") ? "android" : "ios";
    // The reply carries nothing the game uses; a failure is the data manager's general handling.
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::REGISTER_DEVICE_TOKEN, nullptr, nullptr,
        {platform::amf::Value::string(platformName), platform::amf::Value::string(token)});
    (void)r51core::utils::SharedObjectUtils::setSharedObject(ENABLED_STORE, ENABLED_PROPERTY,
                                                             platform::amf::Value::string("true"));
}

void GameNotificationManager::scheduleLocalNotification(const std::string& code, const std::string& key,
                                                        std::int64_t sendTime,
                                                        const platform::amf::Value& data,
                                                        const platform::amf::Value& replaceString) {
    if (!scheduling_) {
        return;
    }
    // An unknown key returns before the cancel below, so a notification already scheduled under
    // this code stays in place.
    const auto row = types_.find(key);
    if (row == types_.end()) {
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     "scheduleLocalNotification - unknown notification key " + key);
        return;
    }
    // The older notification goes before the blackout rule is applied, so a request that is then
    // ignored still removes its predecessor.
    if (provider_) {
        provider_->cancel(code);
    }
    std::int64_t fireTime = sendTime;
    const int zone = zoneAt(sendTime);
    if (isInBlackout(blackout_, sendTime, zone)) {
        // A row with any other text here, or none, lets the notification fire at its original time
        // inside the window.
        const auto& rule = backend::VO::textOf(row->second->blackout);
        if (rule == IGNORE) {
            return;
        }
        if (rule == SEND_AFTER_BLACKOUT) {
            fireTime = moveToBlackoutEnd(blackout_, sendTime, zone);
        }
    }
    ILocalNotificationProvider::Request request;
    request.body = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        backend::VO::textOf(row->second->notification_text), TEXT_GROUP, replaceString);
    request.fireTime = fireTime;
    request.actionData = data;
    request.removeWhenSelected = true;
    if (provider_) {
        provider_->send(code, request);
    }
}

void GameNotificationManager::cancelLocalNotification(const std::string& code) {
    if (provider_) {
        provider_->cancel(code);
    }
}

void GameNotificationManager::scheduleInactivityNotification() {
    const auto days = RuleManager::instance().getRule(RULE_GROUP, INACTIVE_DAYS_RULE);
    // A missing or unreadable rule leaves 0 days, which makes the fire time the present moment.
    std::int64_t n = 0;
    if (days) {
        try {
            n = std::stoll(*days);
        } catch (const std::exception&) {
            n = 0;
        }
    }
    auto variables = platform::amf::Value::object();
    // Fills the X variable of the reminder's text with the number of days.
    variables.set("X", platform::amf::Value::integer(static_cast<std::int32_t>(n)));
    // The same constant serves as code and key, so each call replaces the reminder before it. With
    // 3 days the fire time is now plus 259200 seconds.
    scheduleLocalNotification(USER_INACTIVE, USER_INACTIVE, now() + n * 86400, {}, variables);
}

void GameNotificationManager::onNotificationsData(
    const std::vector<std::shared_ptr<backend::VO::DeviceNotificationsVO>>& rows) {
    r51core::debug::Profiler::enter("onNotificationsData");
    for (const auto& row : rows) {
        if (row) {
            // Of two rows with the same key the later one wins. Rows are shared, so the map keeps
            // them alive after the list is gone.
            types_[backend::VO::textOf(row->key)] = row;
        }
    }
    r51core::debug::Profiler::exit("onNotificationsData");
    r51core::debug::Profiler::report();
}

void GameNotificationManager::reset() {
    scheduling_ = false;
    types_.clear();
    // The callback captures this object and would refill the types just cleared.
    if (typesPending_) {
        VessXmlStaticDataManager::instance().removeMe(TYPES, typesRequest_);
        typesPending_ = false;
    }
    activate_ = platform::ScopedListener();
    if (provider_) {
        // The provider is disposed but the pointer is kept; the next initialization replaces it.
        provider_->dispose();
    }
}

void GameNotificationManager::forgetProcessState() {
    enabled_ = false;
    provider_.reset();
    blackout_ = {};
    // Only the pointer is dropped, as the push provider belongs to whoever set it; registration
    // then goes to the device's own again.
    push_ = nullptr;
}

} // namespace vess::managers::notifications
