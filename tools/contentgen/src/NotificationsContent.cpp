// The device notifications' world: a row for each notification key the game schedules, one of each
// blackout kind ("send_after_blackout", "ignore", and a value that leaves the time as asked), the
// inactivity reminder's text with its day count %X%, the rules of the blackout window and the
// reminder's days, and the texts of the system dialogs (consents, the leave-app gate, the text
// input) for when the launch configuration leaves them out.
#include <string>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addNotificationsContent() {
    auto& en = texts_en_;
    auto keep = [&en](const char* group, const char* key, const char* text) {
        en[group].try_emplace(key, text);
    };

    struct Row {
        const char* key;
        const char* blackout;
        const char* text;
    };
    for (const auto& row :
         {Row{"user_inactive", "send_after_blackout", "It's been %X% days! Your kingdoms miss you."},
          Row{"energy_full", "ignore", "Your energy is full!"},
          Row{"island_expiring", "send_anyway", "A kingdom's time is running out!"}}) {
        addRow("DeviceNotificationsVO", obj("DeviceNotificationsVO", {{"key", S(row.key)},
                                                                      {"notification_type", S("local")},
                                                                      {"notification_text", S(row.key)},
                                                                      {"blackout", S(row.blackout)}}));
        keep("notifications", row.key, row.text);
    }

    double id = 5200;
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"blackout_period", "22:00-07:00"},
                                     std::pair<const char*, const char*>{"inactive_days", "3"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S("notifications")},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));

    keep("notifications", "android_push_notification_title", "Push Notifications");
    keep("notifications", "android_push_notification_body",
         "Notifications may include alerts and sounds. These can be configured in settings.");
    keep("notifications", "android_push_notification_yes", "OK");
    keep("notifications", "android_push_notification_no", "Don't Allow");
    keep("notifications", "android_download_consent_title", "Data Advisory");
    keep("notifications", "android_download_consent_body",
         "Some fees may apply when transmitting large amounts of data over network connections. A wireless "
         "connection is recommended.");
    keep("notifications", "android_download_consent_yes", "OK");
    keep("notifications", "android_download_consent_no", "Leave App");
    keep("generic", "FREE_PLAY",
         "This game is free to play, but some items can be bought with real money. You can turn off "
         "purchases in your device's settings.");
    keep("generic", "LEAVE_APP_GATE_MESSAGE",
         "This link will take you out of the game. Do you want to go on?");
    keep("generic", "GIVE_INPUT", "Enter a new name");
    keep("generic", "OKAY", "OK");
    keep("generic", "YES", "Yes");
    keep("generic", "NO", "No");
    keep("social", "YOUR_NEW_ID", "Your new id");
}

} // namespace contentgen
