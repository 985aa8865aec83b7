#pragma once

#include <string>

namespace vess::managers::nativeExtensions {

// The ad zones' names on the running platform: the iOS name on iOS devices, the Android name
// ("goo_" in front) everywhere else, desktop builds included.
class BurstlyEnum {
public:
    static constexpr const char* ANDROID_PREFIX = "goo_";

    [[nodiscard]] static std::string gameLoader();
    [[nodiscard]] static std::string newspaperBanner();
    [[nodiscard]] static std::string pregameInterstitial();
    [[nodiscard]] static std::string postgameInterstitial();
    [[nodiscard]] static std::string sceneCompleteBanner();
    [[nodiscard]] static std::string promopageBanner();
    [[nodiscard]] static std::string xPromoTile();

    // `iosName` as the running platform names it.
    [[nodiscard]] static std::string onThisPlatform(const std::string& iosName);
};

} // namespace vess::managers::nativeExtensions
