/*
 * Passes the sign-in check and progress reports on to the SDK's manager, testing isInstantiated
 * before touching instance; while there is no manager, a report is dropped.
 */
#include "vess/achievements/SdkGooglePlayAchievements.h"

#include "vxk/VXKManager.h"

namespace vess::achievements {

bool SdkGooglePlayAchievements::authenicated() const {
    return vxk::VXKManager::isInstantiated() && vxk::VXKManager::instance()->authenicated();
}

void SdkGooglePlayAchievements::submitAchievement(const std::string& googleKey, std::int64_t percent) {
    if (!vxk::VXKManager::isInstantiated()) {
        return;
    }
    vxk::VXKManager::instance()->submitAchievement(googleKey, static_cast<double>(percent));
}

} // namespace vess::achievements
