#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The story posts of the player's progress and the newsfeed shares, as the buildings, scenes,
// crafts and popups name them: titles and the keys of their pictures. The game's implementation
// answers every one; the posts with a body here are those a caller's test double may leave out.
class IVazPosts {
public:
    virtual ~IVazPosts() = default;
    virtual void vazStructureUnlocked(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazStructureUpgraded(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazSceneUnlocked(const std::string& title, const std::string& name,
                                  const std::string& islandTitle) = 0;
    // The level-up share: the level reached and the key of its picture ("level_" and the level).
    virtual void levelup(std::int32_t level, const std::string& imageKey) = 0;
    // A collected craft: the recipe's title and key.
    virtual void vazCraftCompleted(const std::string& title, const std::string& key) {
        static_cast<void>(title);
        static_cast<void>(key);
    }
    // A crafted character: the recipe's title, its key and its kingdom's key.
    virtual void vazCharacterComplete(const std::string& title, const std::string& key,
                                      const std::string& kingdomKey) {
        static_cast<void>(title);
        static_cast<void>(key);
        static_cast<void>(kingdomKey);
    }
    // The theatre scene's share: its localised title and the key of its picture.
    virtual void shareT3SceneOnNewsfeed(const std::string& title, const std::string& name) {
        static_cast<void>(title);
        static_cast<void>(name);
    }
    // A first completion of a kingdom: its title and key.
    virtual void vazKingdomCompleted(const std::string& title, const std::string& key) {
        static_cast<void>(title);
        static_cast<void>(key);
    }
    // The end of a scene's module: the first module's title and name.
    virtual void vazFinishScene(const std::string& title, const std::string& sceneName) {
        static_cast<void>(title);
        static_cast<void>(sceneName);
    }
};

} // namespace backend::seams
