#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The social feed's posts of the player's progress.
class IVazPosts {
public:
    virtual ~IVazPosts() = default;
    virtual void vazStructureUnlocked(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazStructureUpgraded(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazSceneUnlocked(const std::string& title, const std::string& name,
                                  const std::string& islandTitle) = 0;
    // The level-up story: the level reached and the key of its picture ("level_" and the level).
    virtual void levelup(std::int32_t level, const std::string& imageKey) = 0;
    // A finished craft: the recipe's title and key. Until the feed takes them, nothing is posted.
    virtual void vazCraftCompleted(const std::string& title, const std::string& key) {
        static_cast<void>(title);
        static_cast<void>(key);
    }
    // A crafted character: the recipe's title, its key and its kingdom's key; as above.
    virtual void vazCharacterComplete(const std::string& title, const std::string& key,
                                      const std::string& kingdomKey) {
        static_cast<void>(title);
        static_cast<void>(key);
        static_cast<void>(kingdomKey);
    }
    // The theatre scene's feed post: its localised title and the key of the feed picture. Until the
    // social feed is built nothing is posted.
    virtual void shareT3SceneOnNewsfeed(const std::string& title, const std::string& name) {
        static_cast<void>(title);
        static_cast<void>(name);
    }
    // The scene-finished story. Until the social feed is built nothing is posted.
    virtual void vazFinishScene(const std::string& title, const std::string& sceneName) {
        static_cast<void>(title);
        static_cast<void>(sceneName);
    }
};

} // namespace backend::seams
