/*
 * Turns milestones into viral posts: each vaz method swaps its picture key for an address through
 * getImageUrl, adds the first name and hands the result to the viral facade. levelup and
 * shareT3SceneOnNewsfeed take another path, straight to the newsfeed manager, with neither address
 * nor name added. The cached name and its flag are the state the posts share, so reset has to run
 * when the player changes.
 */
#include "vess/vaz/VazPostManager.h"

#include <vector>

#include "backend/virals/ViralInterfaceController.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/managers/NewsfeedManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace vess::vaz {

namespace {

backend::virals::ViralInterfaceController& virals() {
    return backend::virals::ViralInterfaceController::instance();
}

constexpr unsigned FACEBOOK_BIT = 1;

} // namespace

std::string VazPostManager::getImageUrl(const std::string& key) {
    return managers::NewsfeedManager::getImageUrl(key);
}

// The flag is set before the lookup, so a lookup without a record counts as well: the name then
// stays empty, and no further lookup is made until reset. The result refers to the member itself,
// so a caller that needs the name beyond a reset must copy it.
const std::string& VazPostManager::firstName() {
    if (!nameTaken_) {
        nameTaken_ = true;
        if (const auto me = r51core::social::SocialInterfacesManager::instance().getMe(FACEBOOK_BIT)) {
            firstName_ = me->name;
        }
    }
    return firstName_;
}

// Both go together: with the flag left set, firstName would keep returning the emptied text
// instead of reading the new player's record.
void VazPostManager::reset() {
    firstName_.clear();
    nameTaken_ = false;
}

void VazPostManager::vazFinishScene(const std::string& sceneName, const std::string& imageKey) {
    virals().vazPlayScene(sceneName, getImageUrl(imageKey), firstName());
}

void VazPostManager::vazCraftCompleted(const std::string& craftName, const std::string& imageKey) {
    virals().vazCraftCompleted(craftName, getImageUrl(imageKey), firstName());
}

void VazPostManager::vazCharacterComplete(const std::string& characterName, const std::string& characterKey,
                                          const std::string& islandKey) {
    // The island may be unknown; the post still goes out then, with an empty kingdom title.
    const auto island = managers::islands::UserIslandManager::instance().getIslandInfo(islandKey);
    virals().vazCharacterComplete(characterName, getImageUrl(characterKey),
                                  island ? island->text_title() : "", firstName());
}

void VazPostManager::vazStructureUnlocked(const std::string& structureName, const std::string& imageKey,
                                          const std::string& kingdomName) {
    virals().vazStructureUnlocked(structureName, getImageUrl(imageKey), kingdomName, firstName());
}

void VazPostManager::vazStructureUpgraded(const std::string& structureName, const std::string& imageKey,
                                          const std::string& kingdomName) {
    virals().vazStructureUpgraded(structureName, getImageUrl(imageKey), kingdomName, firstName());
}

void VazPostManager::vazSceneUnlocked(const std::string& sceneName, const std::string& imageKey,
                                      const std::string& kingdomName) {
    virals().vazSceneUnlocked(sceneName, getImageUrl(imageKey), kingdomName, firstName());
}

void VazPostManager::vazKingdomCompleted(const std::string& kingdomName, const std::string& imageKey) {
    virals().vazKingdomCompleted(kingdomName, getImageUrl(imageKey), firstName());
}

void VazPostManager::vazUnlockKingdom(const std::string& kingdomName, const std::string& kingdomKey) {
    virals().vazUnlockKingdom(kingdomName, getImageUrl(kingdomKey), firstName());
}

void VazPostManager::vazLevelReached(const std::string& level, const std::string& imageKey) {
    virals().vazLevelReached(level, getImageUrl(imageKey), firstName());
}

// The picture key is accepted but not used; the level alone goes on.
void VazPostManager::levelup(std::int32_t level, const std::string&) {
    managers::NewsfeedManager::instance().levelup(level);
}

// Passes the picture key as it is, not as an address.
void VazPostManager::shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& imageKey) {
    managers::NewsfeedManager::instance().shareT3SceneOnNewsfeed(sceneName, imageKey);
}

} // namespace vess::vaz
