#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"

namespace vess::vaz {

// The game's story posts: each milestone's picture key becomes the picture's address, the player's
// first name is added, and the viral facade decides whether and how the post leaves the device.
// The level-up and theatre shares go on to the newsfeed manager.
//
// The first name is the player's own Facebook record's, read on first use; a soft restart drops
// it, so that another account's posts never carry the previous player's name.
class VazPostManager : public platform::Singleton<VazPostManager> {
    friend Singleton;

public:
    static constexpr const char* NEWSFEED_IMAGE = "/vrl/";

    // The picture of a key: the CDN base without its last path segment, "/vrl/", the key, ".png".
    [[nodiscard]] static std::string getImageUrl(const std::string& key);

    void vazFinishScene(const std::string& sceneName, const std::string& imageKey);
    void vazCraftCompleted(const std::string& craftName, const std::string& imageKey);
    // The kingdom's title is the island record's of `islandKey`, empty without one.
    void vazCharacterComplete(const std::string& characterName, const std::string& characterKey,
                              const std::string& islandKey);
    void vazStructureUnlocked(const std::string& structureName, const std::string& imageKey,
                              const std::string& kingdomName);
    void vazStructureUpgraded(const std::string& structureName, const std::string& imageKey,
                              const std::string& kingdomName);
    void vazSceneUnlocked(const std::string& sceneName, const std::string& imageKey,
                          const std::string& kingdomName);
    void vazKingdomCompleted(const std::string& kingdomName, const std::string& imageKey);
    void vazUnlockKingdom(const std::string& kingdomName, const std::string& kingdomKey);
    void vazLevelReached(const std::string& level, const std::string& imageKey);

    // The newsfeed shares, through the newsfeed manager.
    void levelup(std::int32_t level, const std::string& imageKey);
    void shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& imageKey);

    // The name the posts carry (read now if not yet).
    [[nodiscard]] const std::string& firstName();
    void reset();

private:
    VazPostManager() = default;

    std::string firstName_;
    bool nameTaken_ = false;
};

} // namespace vess::vaz
