#pragma once

#include <memory>
#include <string>

#include "backend/virals/IViralController.h"
#include "platform/core/Singleton.h"

namespace backend::virals {

// The one door of the game's virals: each call goes, unchanged, to the controller of the launch
// network: the device controller under "iOS" and "android", the host-page bridge's under
// "facebook", "tovrin" and "mock"; under any other name (Google Plus among them) it is dropped.
//
// The controllers are made on their first call, not at `initialize`: a launch without the virals
// key (the offline parameters have none) must not stop the start-up, and a network name that
// never posts makes nothing.
class ViralInterfaceController : public platform::Singleton<ViralInterfaceController>,
                                 public IViralController {
    friend Singleton;

public:
    // Keeps the network name; called once per start with the launch parameter "socialNetwork".
    void initialize(const std::string& socialNetwork);
    // Drops the name and both controllers.
    void reset();

    [[nodiscard]] const std::string& socialNetwork() const { return socialNetwork_; }
    // The controller the calls go to now (made if needed), or null when they are dropped.
    [[nodiscard]] IViralController* controller();
    // The story posts the device controller has sent to the virals service since the start.
    [[nodiscard]] int storyPostsSent() const;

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

private:
    ViralInterfaceController() = default;

    std::string socialNetwork_;
    std::unique_ptr<IViralController> mobile_;
    std::unique_ptr<IViralController> web_;
};

} // namespace backend::virals
