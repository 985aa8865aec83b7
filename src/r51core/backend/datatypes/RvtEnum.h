#pragma once

namespace r51core::backend::datatypes {

// The names of the launch parameters that carry the outside services' ids and keys, mostly one
// per platform, and the platform-neutral keys of the per-service records the native-extension
// start-up fills from them. The values are launch configuration; none is held here. The texts are
// case-sensitive and not uniform, as the configuration spells them.
struct RvtEnum {
    // The maker's analytics library.
    static constexpr const char* RVT_IOS_API_KEY = "rvt_ios_api_key";
    static constexpr const char* RVT_ANDROID_API_KEY = "rvt_android_api_key";
    static constexpr const char* RVT_API_KEY = "rvt_api_key";
    static constexpr const char* RVT_IOS_SECRET_KEY = "rvt_ios_secret_key";
    static constexpr const char* RVT_ANDROID_SECRET_KEY = "rvt_android_secret_key";
    static constexpr const char* RVT_SECRET_KEY = "rvt_secret_key";
    static constexpr const char* RVT_IOS_BUNDLE_APP_ID = "rvt_ios_bundle_app_id";
    static constexpr const char* RVT_ANDROID_BUNDLE_APP_ID = "rvt_android_bundle_app_id";
    static constexpr const char* RVT_BUNDLE_APP_ID = "rvt_bundle_app_id";
    // Audience measurement.
    static constexpr const char* COM_SCORE_EXTID = "com_score_extid";
    static constexpr const char* COM_SCORE_C2_KEY = "com_score_c2_key";
    static constexpr const char* COM_SCORE_PUBLISHER_KEY = "com_score_publisher_key";
    static constexpr const char* APP_ENV = "appEnv";
    static constexpr const char* APP_NAME = "appName";
    // Ads.
    static constexpr const char* BURSTLY_APP_ID = "burstly_app_id";
    static constexpr const char* BURSTLY_APP_ANDROID_ID = "burstly_app_android_id";
    static constexpr const char* BURSTLY_EXTID = "burstly_extid";
    // Crash reporting.
    static constexpr const char* CRITTERCISM_IOS_APPID = "crittercism_ios_appId";
    static constexpr const char* CRITTERCISM_ANDROID_APPID = "crittercism_android_appId";
    // Install attribution.
    static constexpr const char* KOCHAVA_IOS_APP_ID = "kochava_ios_app_id";
    static constexpr const char* KOCHAVA_ANDROID_APP_ID = "kochava_android_app_id";
    // Offers.
    static constexpr const char* TAPJOY_IOS_APPID = "tapjoy_ios_appId";
    static constexpr const char* TAPJOY_ANDROID_APPID = "tapjoy_android_appId";
    static constexpr const char* TAPJOY_APP_ID = "tapjoy_app_id";
    static constexpr const char* TAPJOY_IOS_SECRETKEY = "tapjoy_ios_secretKey";
    static constexpr const char* TAPJOY_ANDROID_SECRETKEY = "tapjoy_android_secretKey";
    static constexpr const char* TAPJOY_APP_SECRETKEY = "tapjoy_app_secretKey";
};

} // namespace r51core::backend::datatypes
