/*
 * Fixes the store names as compile-time text, with no logic or state of its own. A constant may be
 * renamed freely, its text may not. The texts mix lower case, camel case and underscores, so a
 * name cannot be derived from its constant and has to be read here.
 */
#pragma once

#include <string_view>

namespace vess::datatypes {

// Names of the game's local settings stores. Spelt letter for letter as they are stored, typos
// included ("Notifiations", "Downlaod"): renaming one would forget what players already saved.
struct VessSharedObjectEnum {
    static constexpr std::string_view IS_NEW_USER = "isnewuser";
    static constexpr std::string_view SOCIAL_NETWORKS = "socialnetworks";
    static constexpr std::string_view CURRENT_SOCIAL_NETWORK = "current_social_network";
    // The word order differs from the constant's: the stored name ends in "Visited".
    static constexpr std::string_view LAST_VISITED_ISLAND = "lastIslandVisited";
    static constexpr std::string_view SHOW_NEWSPAPER = "show_newspaper";
    static constexpr std::string_view PRELOAD_ASSET_LIST = "preloadAssetList";
    static constexpr std::string_view COMPLETED_QUESTS = "CompletedQuests";
    static constexpr std::string_view IN_APP_PURCHASE_NOTIFIED = "inAppPurchaseNotified";
    // Misspelt here but spelt correctly in the next store, so a search for one does not find the
    // other.
    static constexpr std::string_view ANDROID_NOTIFICATIONS_NOTIFIED = "androidNotifiationsNotified";
    static constexpr std::string_view ANDROID_NOTIFICATIONS_ENABLED = "androidNotificationsEnabled";
    static constexpr std::string_view ANDROID_DOWNLOAD_NOTIFIED = "androidDownlaodNotified";
    static constexpr std::string_view ANDROID_DOWNLOAD_ENABLED = "androidDownloadEnabled";
    // The stored name is the constant's own name in capitals; comparison is case-sensitive.
    static constexpr std::string_view LOCAL_NOTIFICATION_ENABLED = "LOCAL_NOTIFICATION_ENABLED";
    static constexpr std::string_view SHOW_BURSTLY_ADS = "showBurstlyAds";
    static constexpr std::string_view AGE_VERIFIED = "ageVerified";
    static constexpr std::string_view RATE_APP = "rateApp";
    static constexpr std::string_view GAME_UPDATE_POPUP = "gameUpdatePopup";
};

} // namespace vess::datatypes
