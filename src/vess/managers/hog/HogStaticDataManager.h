#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/StaticDataRequests.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers::hog {

// The static scene data: locations, scenes, their hidden objects and rewards, indexed for the scene
// flow and the features that list or link scenes. Built from the static-data registry in a chain
// (locations, then scenes, then rewards; objects alongside), which the registry may answer inside
// the request: with everything loaded, `initialize` has built every table when it returns.
class HogStaticDataManager final : public platform::Singleton<HogStaticDataManager>, public ISingleton {
    friend Singleton;

public:
    using Scene = std::shared_ptr<backend::VO::SceneVO>;
    using SceneList = std::vector<Scene>;
    using Location = std::shared_ptr<backend::VO::LocationVO>;
    using LocationList = std::vector<Location>;
    using SceneObject = std::shared_ptr<backend::VO::SceneObjectVO>;
    using SceneObjectList = std::vector<SceneObject>;

    static constexpr const char* SCENE_ASSET_PATH = "$CATALOG$/assets/scenes/";

    void initialize() override;
    // Both loaded flags cleared, every table dropped, waiting requests withdrawn.
    void reset() override;
    [[nodiscard]] bool isReady() const override { return initDone(); }
    // Locations and scenes are loaded; rewards and objects may still be on their way.
    [[nodiscard]] bool initDone() const { return locationsLoaded_ && scenesLoaded_; }

    [[nodiscard]] Scene getSceneVO(const std::string& sceneName) const;
    [[nodiscard]] Location getLocationVO(const std::string& location) const;
    // Null when the scene has no object records.
    [[nodiscard]] const SceneObjectList* getSceneObjectsForScene(const std::string& sceneName) const;
    // The island's offered scenes, its buildings in order, sorted by `global_order` (stable).
    [[nodiscard]] SceneList getSceneVOsByIsland(const std::string& islandKey) const;
    [[nodiscard]] bool isSpecialQuestScenePlayable(const backend::VO::SceneVO& sceneVO) const;
    // Null for a building without locations.
    [[nodiscard]] const LocationList* getLocationVOFromBuildings(const std::string& structure_base_key) const;
    [[nodiscard]] const SceneList* getSceneVOsByTheme(const std::string& theme) const;
    // A new empty list for a location not in the table.
    [[nodiscard]] SceneList getSceneVOsFromLocation(const std::string& location_key) const;
    [[nodiscard]] const std::vector<std::string>*
    getSceneFromRewardTypeKey(const std::string& reward_key) const;
    // The module chain from that scene along `transition`; ends at the first name that is no scene,
    // or (logged) at the first name already in the chain.
    [[nodiscard]] SceneList getLSDSceneSequence(const std::string& scene_key) const;
    [[nodiscard]] Scene getActiveT3Scene() const;
    [[nodiscard]] const SceneList& t3SceneArray() const { return t3ScenesArr_; }
    [[nodiscard]] const SceneList& socialScenesArray() const { return socialScenesArr_; }
    [[nodiscard]] const std::map<std::string, std::vector<std::string>>& t3SceneRewards() const {
        return t3SceneRewards_;
    }
    [[nodiscard]] bool isLocationUnlocked(const std::string& locationKey) const;
    [[nodiscard]] static std::string getCompleteSceneURL(const backend::VO::SceneVO& scene);

    HogStaticDataManager(const HogStaticDataManager&) = delete;
    HogStaticDataManager& operator=(const HogStaticDataManager&) = delete;

private:
public:
    explicit HogStaticDataManager(Token);

private:
    using Records = VessXmlStaticDataManager::RecordListPtr;

    void onLocations(const Records& rows);
    void onScenes(const Records& rows);
    void onSceneRewards(const Records& rows);
    void onSceneObjects(const Records& rows);

    std::map<std::string, Scene> scenesDict_;
    std::map<std::string, SceneList> scenesDictByTheme_;
    std::map<std::string, Location> locationsDict_;
    std::map<std::string, LocationList> buildingToLocations_;
    std::map<std::string, std::vector<std::string>> sceneRewardsDict_;
    std::map<std::string, SceneObjectList> sceneObjectDict_;
    SceneList t3ScenesArr_;
    std::map<std::string, std::vector<std::string>> t3SceneRewards_;
    SceneList socialScenesArr_;
    bool locationsLoaded_ = false;
    bool scenesLoaded_ = false;
    // Waiting registry requests by type key, withdrawn by a reset.
    StaticDataRequests requests_;
};

} // namespace vess::managers::hog
