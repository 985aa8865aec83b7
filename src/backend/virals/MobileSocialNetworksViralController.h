#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/virals/IViralController.h"

namespace backend::virals {

// The devices' virals: newsfeed virals through the social-network manager, story posts as form
// posts to the virals service ("receiver.php" under the launch parameter "virals_url"), sent only
// while Facebook is logged in and with the player's Facebook id.
//
// The form carries the virals key: a body is never logged, a logged post names its event only.
// Each post is a request of its own, so a post does not cancel the one still in flight.
class MobileSocialNetworksViralController final : public IViralController {
public:
    // Where the posts go when the launch parameters name no virals service.
    static inline std::string defaultViralsUrl = "https://virals.invalid/viralsapi/";
    static constexpr const char* NO_VIRALS_KEY = "virals key not configured on backend";

    // Reads the service address and the virals key from the launch parameters.
    MobileSocialNetworksViralController();

    // The address the posts go to.
    [[nodiscard]] const std::string& requestUrl() const { return url_; }
    // Whether a post has carried the player's identity (it then stays so).
    [[nodiscard]] bool completed() const { return completed_; }
    // The story posts sent to the service.
    [[nodiscard]] int postsSent() const { return postsSent_; }

    void sendDailyBonusViral(const std::string& viralCode, std::uint32_t timestamp) override;
    void xpScoreUpdated(std::int32_t xp) override;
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
    void vazSceneUnlocked(const std::string& sceneName, const std::string& image,
                          const std::string& kingdomName, const std::string& firstName) override;
    void vazLevelReached(const std::string& level, const std::string& image,
                         const std::string& firstName) override;
    void vazKingdomCompleted(const std::string& kingdomName, const std::string& image,
                             const std::string& firstName) override;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The form body: each field URL-encoded, in order, joined with "&".
    [[nodiscard]] static std::string encodeForm(const Fields& fields);
    // The event name with the launch locale's suffix ("play_scene_fr_FR"), unchanged under "en_us";
    // a locale without "_" gives the bare name (logged).
    [[nodiscard]] static std::string eventType(const std::string& eventName);

private:
    void startVAZ(const std::string& eventName, Fields fields);
    void postVAZ(const std::string& eventName, Fields form);

    std::string url_;
    std::optional<std::string> viralsKey_;
    bool completed_ = false;
    bool missingKeyLogged_ = false;
    int postsSent_ = 0;
};

} // namespace backend::virals
