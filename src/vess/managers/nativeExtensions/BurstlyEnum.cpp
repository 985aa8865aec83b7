/*
 * Turns an ad zone's base name into the one for the running device: "game_loader" stays as it is
 * on iOS and becomes "goo_game_loader" elsewhere. The platform is asked anew on each call.
 */
#include "vess/managers/nativeExtensions/BurstlyEnum.h"

#include "r51core/managers/DeviceConfigManager.h"

namespace vess::managers::nativeExtensions {

std::string BurstlyEnum::onThisPlatform(const std::string& iosName) {
    if (r51core::managers::DeviceConfigManager::instance().deviceIsiOS()) {
        return iosName;
    }
    // BurstlyInfoManager sorts zones by its own constant for this prefix, so the two must stay
    // equal.
    return ANDROID_PREFIX + iosName;
}

std::string BurstlyEnum::gameLoader() {
    return onThisPlatform("game_loader");
}
std::string BurstlyEnum::newspaperBanner() {
    return onThisPlatform("newspaper_banner");
}
std::string BurstlyEnum::pregameInterstitial() {
    return onThisPlatform("pregame_interstitial");
}
std::string BurstlyEnum::postgameInterstitial() {
    return onThisPlatform("postgame_interstitial");
}
std::string BurstlyEnum::sceneCompleteBanner() {
    return onThisPlatform("scenecomplete_banner");
}
std::string BurstlyEnum::promopageBanner() {
    return onThisPlatform("promopage_banner");
}
std::string BurstlyEnum::xPromoTile() {
    return onThisPlatform("xpromo_tile");
}

} // namespace vess::managers::nativeExtensions
