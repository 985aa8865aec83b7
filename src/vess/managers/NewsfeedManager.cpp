/*
 * Adds the picture address, and for scene shares the cached first name, to a share before passing
 * it to ViralInterfaceController.
 */
#include "vess/managers/NewsfeedManager.h"

#include "backend/virals/ViralInterfaceController.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/social/SocialInterfacesManager.h"

namespace vess::managers {

std::string NewsfeedManager::getImageUrl(const std::string& key) {
    const std::string base = r51core::assets::AssetsCatalog::instance().cdnUrl.value_or("");
    // Drop the last segment: for a base ending in /game/assets the pictures lie under /game/vrl/.
    const auto slash = base.rfind('/');
    // For the base "a/b/c" and the key "level_5" this gives "a/b/vrl/level_5.png"; an unset base
    // gives "/vrl/level_5.png".
    return (slash == std::string::npos ? std::string() : base.substr(0, slash)) + "/vrl/" + key + ".png";
}

const std::string& NewsfeedManager::firstName() {
    if (!nameTaken_) {
        // Set before the lookup, so a missing record is not asked for again: the name stays empty
        // until reset().
        nameTaken_ = true;
        if (const auto me = r51core::social::SocialInterfacesManager::instance().getMe(1)) {
            firstName_ = me->name;
        }
    }
    return firstName_;
}

void NewsfeedManager::reset() {
    firstName_.clear();
    nameTaken_ = false;
}

void NewsfeedManager::levelup(std::int32_t level) {
    // A negative level is sent as 0, since the cast alone would wrap -1 to 4294967295.
    backend::virals::ViralInterfaceController::instance().levelUp(
        static_cast<std::uint32_t>(level < 0 ? 0 : level), "", getImageUrl("level_" + std::to_string(level)));
}

void NewsfeedManager::shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& imageKey) {
    backend::virals::ViralInterfaceController::instance().shareT3SceneOnNewsfeed(
        sceneName, "", getImageUrl(imageKey), firstName());
}

} // namespace vess::managers
