#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/IslandTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/ui/core/View.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/IIslandTransitions.h"
#include "vess/managers/islands/IMapScreen.h"
#include "vess/managers/islands/IWorldMaps.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::managers::islands {

// The single owner of the islands (the kingdoms of tiers 1 to 4 and the hub "davave") and of the
// map views "world_view" and "game_island_view": it loads the island records, creates the world
// map, tells which islands are unlocked, shown and completed, sends the unlock requests, schedules
// the expiry reminders, remembers the last island visited and runs every switch between the world
// and an island (under the clouds of the transition manager, or at once from the scene view).
class UserIslandManager : public platform::Singleton<UserIslandManager> {
    friend Singleton;

public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;
    using IslandList = std::vector<Island>;
    using Callback = std::function<void(const platform::amf::Value&)>;
    using MapScreen = std::shared_ptr<IMapScreen>;

    static constexpr const char* WORLD_VIEW = "world_view";
    static constexpr const char* GAME_ISLAND_VIEW = "game_island_view";
    static constexpr const char* FRIEND_ISLAND_VIEW = "friend_island_view";
    static constexpr const char* DAVAVE = "davave";
    static constexpr const char* LAST_ISLAND_STORE = "lastIslandVisited";
    static constexpr const char* LAST_ISLAND_FIELD = "kingdom";
    static constexpr const char* REMINDER_TYPE = "island_expiring";
    static constexpr std::int64_t DAY_SECONDS = 86400;
    static constexpr std::int64_t WEEK_SECONDS = 604800;
    static constexpr const char* WORLD_MUSIC = "$CATALOG$/sounds/Music/BV_MUS_MainMenu_Ethereal.mp3";
    static constexpr const char* WORLD_AMBIENCE = "$CATALOG$/sounds/Ambience/BV_AMB_Stratosphere.mp3";

    // Reads the last island visited from local storage.
    void initialize();
    // Island data not ready; the "QUESTS_REDEEMED" listener dropped. The tables stay readable.
    void reset();
    // What a soft restart keeps (the tables until the next start, the held count) goes with the process.
    void forgetProcessState();
    // The world HUD the views switch; none, none is switched. The game root hands in its own at
    // start-up and takes it back before it goes, so the HUD outlives every use; a reset keeps it.
    void setWorldHud(WorldHudAccess* hud) { hud_ = hud; }
    // The clouds the views switch under; without them a switch happens at once. Handed in and taken
    // back by the game root like the HUD, so they outlive every use; a reset keeps them.
    void setTransitions(IIslandTransitions* transitions) { transitions_ = transitions; }
    // The world engine's maps; without them no map is made. Handed in and taken back by the game
    // root like the HUD, so they outlive every use; a reset keeps them.
    void setWorldMaps(IWorldMaps* maps) { maps_ = maps; }
    void setCurrentCityId(std::int32_t cityId, bool switchToWorldOnStart = false);
    [[nodiscard]] std::int32_t currentCityId() const { return currentCityId_; }
    [[nodiscard]] bool islandDataReady() const { return islandDataReady_; }

    [[nodiscard]] Island getIslandInfo(const std::string& key) const;
    [[nodiscard]] bool isValidIsland(const std::string& key) const { return getIslandInfo(key) != nullptr; }
    [[nodiscard]] const std::map<std::string, Island>& getIslandTypes() const { return islandTypes_; }
    [[nodiscard]] const IslandList& getIslandTypeArray() const { return islandTypeArray_; }
    // The island keys in static-data order (the world map's order).
    [[nodiscard]] std::vector<std::string> islandKeysInDataOrder() const;
    [[nodiscard]] IslandList getIslandTypeVOListByTier(std::int32_t tier) const;
    [[nodiscard]] bool canShowIsland(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> getUnlockedIslandKeyList() const;
    [[nodiscard]] bool ifIslandUnlocked(const std::string& key) const;
    [[nodiscard]] std::int32_t calculateUnlockedIslands() const;
    void checkUnlockedIslands();
    void onUnlockIsland() { checkUnlockedIslands(); }
    [[nodiscard]] bool isIslandCompleted(const std::string& key) const;
    void populateCompletedIslandList();
    void addIslandToCompletedList(const std::string& key) { completedIslandList_.push_back(key); }
    [[nodiscard]] const std::optional<std::string>& getActiveIsland() const { return activeIslandKey_; }
    [[nodiscard]] const MapScreen& activeIslandMap() const { return activeIslandMap_; }
    // The island being shown; none while no island map is active.
    [[nodiscard]] std::optional<std::string> activeIslandMapKey() const {
        return activeIslandMap_ ? activeIslandKey_ : std::nullopt;
    }
    [[nodiscard]] const MapScreen& worldMap() const { return worldMap_; }
    [[nodiscard]] const std::optional<std::string>& getLastIslandVisited() const {
        return lastIslandVisited_;
    }
    [[nodiscard]] const std::string& recentIslandUnlocked() const { return recentUnlockedIslandKey_; }
    void recentIslandUnlocked(std::string key) { recentUnlockedIslandKey_ = std::move(key); }
    [[nodiscard]] std::int32_t heldUnlockedIslandCount() const { return unlockedIslandCount_; }

    // False when nothing was started.
    bool switchToIslandView(const std::optional<std::string>& key = std::nullopt);
    // False when the world is already the current view (or a transition runs).
    bool switchToWorldView();
    void returnToMyView();
    // Throws "islandTypeVO.key is coming null" for a record without key.
    void addIslandViewSounds(const Island& island);
    // Throws "Can't unlock an island without VO data" without a record. False when the player
    // cannot pay (the buy-more-gold popup opens) and nothing was sent.
    bool requestIslandUnlock(const Island& island, Callback onSuccess = nullptr,
                             Callback onFailure = nullptr);
    // The reminders of one island, then of all.
    void updateLocalNotifications(const std::string& key);
    void scheduleLocalNotifications();

    UserIslandManager(const UserIslandManager&) = delete;
    UserIslandManager& operator=(const UserIslandManager&) = delete;

private:
public:
    explicit UserIslandManager(Token) {}

private:
    void forgetAll();
    void onIslandsData(const VessXmlStaticDataManager::RecordListPtr& rows);
    void onWorldReady();
    void onWorldShown();
    void beginIslandLoad();
    void finishTransitionToIslandView();
    void beginWorldLoad();
    void finishTransitionToWorldView();
    void createNewIslandView(const MapScreen& map);
    void writeLastIslandVisited();
    void onQuestsRedeemed(platform::Event& event);
    [[nodiscard]] bool isTransitionActive() const;

    std::int32_t currentCityId_ = 0;
    MapScreen worldMap_;
    std::map<std::string, Island> islandTypes_;
    IslandList islandsInDataOrder_;
    IslandList islandTypeArray_;
    std::map<std::int32_t, IslandList> islandTypeListByTier_;
    MapScreen activeIslandMap_;
    std::optional<std::string> activeIslandKey_;
    std::optional<std::string> lastIslandVisited_;
    std::vector<std::string> completedIslandList_;
    std::shared_ptr<r51core::ui::View> islandView_;
    std::shared_ptr<r51core::ui::View> worldView_;
    std::string recentUnlockedIslandKey_;
    // Never cleared, not even by a soft restart: the hub hears only of a count above the highest.
    std::int32_t unlockedIslandCount_ = 0;
    bool islandDataReady_ = false;
    bool switchToWorldOnStart_ = false;
    platform::ListenerHandle questsRedeemed_;
    VessXmlStaticDataManager::CallbackId islandRequest_ = 0;
    // Bumped by every new start: callbacks of an older one change nothing.
    std::uint64_t generation_ = 0;
    WorldHudAccess* hud_ = nullptr;
    IIslandTransitions* transitions_ = nullptr;
    IWorldMaps* maps_ = nullptr;
};

} // namespace vess::managers::islands
