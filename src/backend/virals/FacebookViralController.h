/*
 * Declares the IViralController implementation that forwards each announcement to the host page's
 * bridge. The public methods only choose a key, the fields and two flags; the private static send
 * does the forwarding. The class declares no data members, so one call leaves nothing behind for
 * the next.
 */
#pragma once

#include <string>

#include "backend/virals/IViralController.h"
#include "platform/amf/Value.h"

namespace backend::virals {

// The web build's virals: everything goes to the host page, which posts it on the player's behalf
// (no page here: the bridge does nothing).
class FacebookViralController final : public IViralController {
public:
    // The viral code becomes the key as it is given; the timestamp is accepted for the interface
    // but not sent.
    void sendDailyBonusViral(const std::string& viralCode, std::uint32_t timestamp) override;
    // Not sent at all while the launch parameter "runningLocal" is "Y".
    void xpScoreUpdated(std::int32_t xp) override;
    // Sends the level as a number, where vazLevelReached takes and sends it as text.
    void levelUp(std::uint32_t level, const std::string& landingPage, const std::string& image) override;
    void shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& landingPage,
                                const std::string& image, const std::string& firstName) override;
    void testNewsFeed(const std::string& scene_name, const std::string& image_path) override;
    void vazPlayScene(const std::string& sceneName, const std::string& image,
                      const std::string& firstName) override;
    void vazCharacterComplete(const std::string& characterName, const std::string& image,
                              const std::string& kingdomName, const std::string& firstName) override;
    void vazUnlockKingdom(const std::string& kingdomName, const std::string& image,
                          const std::string& firstName) override;
    void vazCraftCompleted(const std::string& craftName, const std::string& image,
                           const std::string& firstName) override;
    void vazStructureUnlocked(const std::string& locationName, const std::string& image,
                              const std::string& kingdomName, const std::string& firstName) override;
    void vazStructureUpgraded(const std::string& locationName, const std::string& image,
                              const std::string& kingdomName, const std::string& firstName) override;
    // The kingdom name is accepted to fit the interface but left out of the story's fields.
    void vazSceneUnlocked(const std::string& sceneName, const std::string& image,
                          const std::string& kingdomName, const std::string& firstName) override;
    void vazLevelReached(const std::string& level, const std::string& image,
                         const std::string& firstName) override;
    void vazKingdomCompleted(const std::string& kingdomName, const std::string& image,
                             const std::string& firstName) override;

private:
    // Static because it needs nothing from the object. The two flags stand next to each other and
    // are both bool, so swapped arguments would still compile: newsfeed virals pass isVAZ as
    // false, story posts pass it as true.
    static void send(const std::string& key, const platform::amf::Value& values,
                     bool canShowNewsfeedNotification, bool isVAZ);
};

} // namespace backend::virals
