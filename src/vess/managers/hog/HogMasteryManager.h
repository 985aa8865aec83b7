#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/SceneVO.h"
#include "backend/VO/UserSceneVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "vess/datatypes/hog/SceneRun.h"
#include "vess/managers/ISingleton.h"

namespace vess::managers::hog {

// The player's scene records and what is read off them: the mastery level of a score or a scene, the
// totals handed to the hub, and the display score of a run's current module. The scene flow owns
// the run and calls these with it.
class HogMasteryManager final : public platform::Singleton<HogMasteryManager>, public ISingleton {
    friend Singleton;

public:
    using UserScene = std::shared_ptr<backend::VO::UserSceneVO>;

    // Registers for the start-up data "userScenes"; the start-up data manager's own initialize drops
    // registrations, so this goes after it.
    void initialize() override;
    // Records and registration dropped; the hub keeps the scores it was last given.
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    // Stores every record of `userSceneList` by `sceneName` (a later one replaces an earlier one), then
    // hands the total mastery and the tier-3 count to the hub.
    void onUserScenes(const platform::amf::Value& data);
    // A new record with totals 0 for a scene the player has just unlocked, replacing any of that name.
    void addUnlockedScene(const std::string& sceneName);

    // The level of a score, read off the rule table of that kind of scene on every call.
    [[nodiscard]] static double calculteSceneMasteryLevel(double score, bool isLSDScene,
                                                          bool isSocialScene = false, bool isT3Scene = false);
    // 0 without a record of the scene or a static record of it.
    [[nodiscard]] double getSceneMasteryLevel(const std::string& sceneName) const;
    // The levels of the run's modules 0 to the current one.
    [[nodiscard]] double getSumCurrentMasteryLevel(const datatypes::hog::SceneRun& run) const;
    // Over the given scenes by name, or without a list over every record of the player.
    [[nodiscard]] double
    calculateTotalMastery(const backend::VO::SceneVO::SceneList* sceneVOs = nullptr) const;
    [[nodiscard]] UserScene getUserSceneVOByName(const std::string& sceneName) const;
    [[nodiscard]] const std::map<std::string, UserScene>& userScenes() const { return userScenes_; }

    // Store the value and hand it to the hub as the score of "davave_house" / "davave_theater".
    void totalMastery(double value);
    void t3ScenePlayed(double value);

    // Recomputes the display score of the run's current module and announces it on the scene bus;
    // 0 and no announcement while the module has no finds.
    static std::int32_t updateCurrentScore(const datatypes::hog::SceneRun& run);

    HogMasteryManager(const HogMasteryManager&) = delete;
    HogMasteryManager& operator=(const HogMasteryManager&) = delete;

private:
public:
    explicit HogMasteryManager(Token) {}

private:
    std::map<std::string, UserScene> userScenes_;
    double totalMastery_ = 0.0;
    double t3ScenePlayed_ = 0.0;
    bool isReady_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers::hog
