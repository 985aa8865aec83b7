#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/DavaveBuildingVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "vess/datatypes/DavaveStructureUpgradeData.h"
#include "vess/datatypes/KingdomProgressData.h"
#include "vess/datatypes/structures/DavaveIslandStructureData.h"
#include "vess/managers/ISingleton.h"

namespace vess::managers {

class SocialMeterController;

// A GPU overlay drawn over a hub building. The overlays sit above the managers; they implement
// this so that the hub island manager can hide or show all of them for a tutorial step.
class IHubBuildingOverlay {
public:
    virtual ~IHubBuildingOverlay() = default;
    // The class the overlay is filed under ("Stage3DBaseWorldObjectOverlay", ...).
    [[nodiscard]] virtual std::string overlayClassName() const = 0;
    virtual void setOverlaysVisibility(bool visible) = 0;
};

// The hub island ("davave"): the scores that other parts of the game report for its six feature
// buildings, the threshold lists that turn a score into the level a building may reach, the HUD
// badge's count, the two lists of the hub house page (upgrade tiles and kingdom progress), the
// hub's social data from the start-up data and the hub sync, and the registry of the hub
// buildings' overlays.
//
// The score table is made once per process and never emptied: a soft restart keeps the scores
// until their sources report again. The overlay registry and `visitedDavave` survive it too.
class DavaveIslandManager : public platform::Singleton<DavaveIslandManager>, public ISingleton {
    friend Singleton;

public:
    static constexpr double MASTERY_STARS_CONST = 0.6;
    static constexpr double KINGDOM_QUEST_CONST = 2;
    static constexpr double CHARACTER_CONST = 4;
    static constexpr double UPGRADE_CONST = 0.6;
    static constexpr std::int32_t BUILDING_UPGRADES = 3;
    static constexpr const char* USER_DAVAVE_KEY = "user_davave";
    static constexpr const char* FRIEND_DAVAVE_KEY = "friend_davave";
    static constexpr const char* UPGRADE_EVENT = "upgrade_event";
    static constexpr const char* DAVAVE_BUILDING_IMAGES_FOLDER = "$CATALOG$/img/davave_buildings/$UISCALE$/";
    static constexpr std::array<std::string_view, 6> DAVAVE_BUILDING_ORDER = {
        "davave_village",  "davave_house",   "davave_social",
        "davave_messages", "davave_theater", "davave_trophy"};

    // What one kingdom's tile is computed from.
    struct KingdomFigures {
        std::int32_t questsTotal = 0;
        std::int32_t questsCompleted = 0;
        std::int32_t buildings = 0;    // "normal" structures
        std::int32_t upgradeSteps = 0; // the sum of (level - 1) over those at level 1 or more
        std::int32_t charactersTotal = 0;
        std::int32_t charactersUnlocked = 0;
        std::int32_t starsTotal = 0;
        std::int32_t starsCurrent = 0;
        bool locked = false;
    };

    // Opens the hub house page; the game root hands in the page (it sits above the managers).
    using PageOpener = std::function<void()>;
    // Hands a building's facepile its pictures; false when the building has no hub controller.
    using FacepileUpdater =
        std::function<bool(const std::string& baseKey, const std::vector<std::string>& urls)>;

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return buildingDataReady_ && hubDataReady_; }
    // Null before `initialize` and after `reset`.
    [[nodiscard]] SocialMeterController* socialMeterController() const {
        return socialMeterController_.get();
    }

    // Scores and upgrades.
    // Stores the score (replacing any earlier one) and sends "upgrade_event" on the global bus,
    // changed or not.
    void upgradeDavaveIslandStructure(const std::string& key, std::int32_t score);
    [[nodiscard]] bool checkIfUpgradeReady(const std::string& key) const;
    // A score at or below the first low end is level 1; else the first pair holding it gives its
    // level; a score past every pair takes the level of the highest pair whose low end it reaches.
    [[nodiscard]] static std::int32_t
    calculateUpgradeEligibleLevel(const std::vector<std::string>& threshold_list, std::int32_t score);
    // The hub's upgrade-ready structures, plus 1 when the social meter can play a scene.
    [[nodiscard]] std::int32_t getDavaveIslandUpdateCount() const;
    [[nodiscard]] const std::map<std::string, datatypes::structures::DavaveIslandStructureData>&
    davaveIslandStructureDict() const {
        return structureData_;
    }
    [[nodiscard]] std::vector<datatypes::DavaveStructureUpgradeData> getDavaveStructureUpgradeData();
    [[nodiscard]] std::vector<datatypes::KingdomProgressData> getKingdomProgressData() const;
    // The tile's percentages from its figures; a kingdom whose weight is 0 shows 0 %.
    [[nodiscard]] static datatypes::KingdomProgressData kingdomProgress(const KingdomFigures& figures);
    // The stored score of a key, none when nothing reported it.
    [[nodiscard]] std::optional<std::int32_t> score(const std::string& key) const;

    void launchDavaveHousePopup();
    void setHousePageOpener(PageOpener opener) { housePageOpener_ = std::move(opener); }
    // The social meter's page, opened by the meter building after a tap.
    void showSocialMeterView();
    void setSocialMeterPageOpener(PageOpener opener) { socialMeterPageOpener_ = std::move(opener); }

    // Social data.
    void setNextSocialSceneInfo(const std::string& name, std::uint32_t secondsLeft);
    [[nodiscard]] const std::string& getNextSocialScene() const { return nextSocialScene_; }
    // Whole seconds by the device clock, never below 0.
    [[nodiscard]] std::uint32_t getSocialSceneTimeLeft() const;
    // Item type keys of an inventory list: "ink_social" among them tells the message centre once.
    void updateSocialInkInfo(const std::vector<std::string>& itemTypeKeys);
    [[nodiscard]] const std::vector<std::string>& craftHelpers() const { return craftHelpers_; }
    void setCraftHelpers(std::vector<std::string> userIds) { craftHelpers_ = std::move(userIds); }
    [[nodiscard]] const std::vector<std::string>& socialHelpers() const { return socialHelpers_; }
    void setSocialHelpers(std::vector<std::string> userIds) { socialHelpers_ = std::move(userIds); }
    void updateFacepileData(const std::vector<std::string>& pictureUrls, const std::string& key);
    void setFacepileUpdater(FacepileUpdater updater) { facepileUpdater_ = std::move(updater); }
    [[nodiscard]] bool visitedDavave() const { return visitedDavave_; }
    void setVisitedDavave(bool visited) { visitedDavave_ = visited; }

    // Overlays of hub buildings, by class.
    void registerOverlay(const std::shared_ptr<IHubBuildingOverlay>& overlay);
    void deregisterOverlay(const std::shared_ptr<IHubBuildingOverlay>& overlay);
    void hideAllOverlays();
    void showAllOverlays();
    // How many overlays each class has filed.
    [[nodiscard]] std::map<std::string, std::size_t> registeredOverlayCounts() const;

    // The hub record of the start-up data ("davaveIsland"), as it arrives.
    void onHubData(const platform::amf::Value& data);
    // The building rows, as they arrive.
    void onBuildingRows(const std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>>& rows);

    // What a soft restart keeps (scores, overlays, the visit mark) goes with the process.
    void forgetProcessState();

    DavaveIslandManager(const DavaveIslandManager&) = delete;
    DavaveIslandManager& operator=(const DavaveIslandManager&) = delete;
    ~DavaveIslandManager() override;

private:
public:
    explicit DavaveIslandManager(Token);

private:
    [[nodiscard]] std::int32_t villageScore() const;
    [[nodiscard]] std::int32_t currentLevel(const std::string& baseKey, bool& found) const;
    [[nodiscard]] KingdomFigures figuresOf(const std::string& islandKey, bool locked) const;
    void setOverlaysVisibility(bool visible);

    bool initialized_ = false;
    bool buildingDataReady_ = false;
    bool hubDataReady_ = false;
    std::uint64_t rowsRequest_ = 0;
    std::uint64_t hubDataRequest_ = 0;
    std::map<std::string, std::int32_t> scores_;
    std::map<std::string, std::shared_ptr<backend::VO::DavaveBuildingVO>> rows_;
    std::map<std::string, datatypes::structures::DavaveIslandStructureData> structureData_;
    std::vector<std::string> craftHelpers_;
    std::vector<std::string> socialHelpers_;
    std::string nextSocialScene_;
    std::uint32_t socialSceneTimeLeft_ = 0;
    std::uint32_t socialSceneCheckpoint_ = 0;
    bool visitedDavave_ = false;
    std::unique_ptr<SocialMeterController> socialMeterController_;
    std::map<std::string, std::vector<std::shared_ptr<IHubBuildingOverlay>>> overlays_;
    PageOpener housePageOpener_;
    PageOpener socialMeterPageOpener_;
    FacepileUpdater facepileUpdater_;
};

} // namespace vess::managers
