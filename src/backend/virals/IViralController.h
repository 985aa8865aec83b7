#pragma once

#include <cstdint>
#include <string>

namespace backend::virals {

// What the game announces of the player's play: newsfeed virals, built from viral templates and
// sent through the social networks, and story posts, sent to the virals service. The callers pass
// the texts, the picture address and the player's first name.
class IViralController {
public:
    virtual ~IViralController() = default;

    // --- newsfeed virals
    virtual void sendDailyBonusViral(const std::string& viralCode, std::uint32_t timestamp) = 0;
    virtual void xpScoreUpdated(std::int32_t xp) = 0;
    virtual void levelUp(std::uint32_t level, const std::string& landingPage, const std::string& image) = 0;
    virtual void shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& landingPage,
                                        const std::string& image, const std::string& firstName) = 0;
    virtual void testNewsFeed(const std::string& scene_name, const std::string& image_path) = 0;

    // --- story posts
    virtual void vazPlayScene(const std::string& sceneName, const std::string& image,
                              const std::string& firstName) = 0;
    virtual void vazCharacterComplete(const std::string& characterName, const std::string& image,
                                      const std::string& kingdomName, const std::string& firstName) = 0;
    virtual void vazUnlockKingdom(const std::string& kingdomName, const std::string& image,
                                  const std::string& firstName) = 0;
    virtual void vazCraftCompleted(const std::string& craftName, const std::string& image,
                                   const std::string& firstName) = 0;
    virtual void vazStructureUnlocked(const std::string& locationName, const std::string& image,
                                      const std::string& kingdomName, const std::string& firstName) = 0;
    virtual void vazStructureUpgraded(const std::string& locationName, const std::string& image,
                                      const std::string& kingdomName, const std::string& firstName) = 0;
    virtual void vazSceneUnlocked(const std::string& sceneName, const std::string& image,
                                  const std::string& kingdomName, const std::string& firstName) = 0;
    virtual void vazLevelReached(const std::string& level, const std::string& image,
                                 const std::string& firstName) = 0;
    virtual void vazKingdomCompleted(const std::string& kingdomName, const std::string& image,
                                     const std::string& firstName) = 0;
};

} // namespace backend::virals
