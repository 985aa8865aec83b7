#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace backend::VO {
class LevelTypeVO;
class UserProfileVO;
} // namespace backend::VO

namespace vess::managers {

// What the player-data managers ask of the server layer and of subsystems built later (scene data,
// structures, quests, HUD, settings, audio, popups, the hub sync, links, the tutorial). One hook
// each, with a default that does the least harm; the owning subsystem installs the real one, and
// tests install doubles that record the requests. `reset()` restores the defaults.
class GameDataHooks {
public:
    using Reply = r51core::backend::VO::TransportVOPtr;
    using ReplyCallback = std::function<void(const Reply&)>;
    using ValueHandler = std::function<void(const platform::amf::Value&)>;
    using Mutator = std::function<Reply(const platform::amf::Value& batchReply, const Reply& record)>;

    static GameDataHooks& instance();

    // --- server layer (defaults: the game's data manager and the gateway controller)
    std::function<void(const std::string& command, ReplyCallback onSuccess, ReplyCallback onFailure,
                       std::vector<platform::amf::Value> args)>
        send;
    // A handler for a key of a call's payload.
    std::function<void(const std::string& key, ValueHandler handler)> registerPayloadHandler;
    // A handler and a mutator for a key at a batch reply's top level.
    std::function<void(const std::string& key, ValueHandler handler)> registerBatchHandler;
    std::function<void(const std::string& key, Mutator mutator)> registerPayloadMutator;
    // The blocking refresh popup.
    std::function<void(std::int32_t code, const std::string& header, const std::string& body)>
        showBlockingPopup;
    // (reason, context, message) of a tracked error; (context, action, message) of a game action.
    std::function<void(const std::string&, const std::string&, const std::string&)> trackError;
    std::function<void(const std::string&, const std::string&, const std::string&)> trackGameAction;
    // Loading of a start-up data phase began or ended ("USER_P1_DATA").
    std::function<void(const std::string& phase, bool end)> trackDataLoading;
    std::function<double()> serverTime;

    // --- application shell
    std::function<bool()> isGameFullyLoaded = [] { return false; };
    // Localised text of a group; the key itself until the text store is wired.
    std::function<std::string(const std::string& group, const std::string& key)> getText;
    std::function<bool()> textsLoaded;

    // --- later subsystems
    std::function<void(const std::string& structureKey, std::int32_t level)> upgradeDavaveIslandStructure =
        [](const std::string&, std::int32_t) {};
    // The quest flow's level-up flag (it shows the level-up popup when no dialogue is active).
    std::function<void()> setShowLevelup = [] {};
    std::function<void(std::int32_t level)> notifyHostLevelUp = [](std::int32_t) {};
    std::function<void(std::int32_t gold)> notifyHostGold = [](std::int32_t) {};
    std::function<void(const std::string& tab)> enableHostTab = [](const std::string&) {};
    std::function<void()> restartEnergyTimer = [] {};
    std::function<void(const std::shared_ptr<backend::VO::UserProfileVO>&)> updateSettings =
        [](const std::shared_ptr<backend::VO::UserProfileVO>&) {};
    std::function<void()> restoreAudioSettings = [] {};
    // Popups, through the popup queue.
    std::function<void(std::function<void()> onClose)> showBuyMoreGoldPopup = [](std::function<void()>) {};
    std::function<void(const std::shared_ptr<backend::VO::LevelTypeVO>&)> displayLevelUpPopup =
        [](const std::shared_ptr<backend::VO::LevelTypeVO>&) {};
    std::function<void(const std::string& message, const std::string& button)> showSmallPopup =
        [](const std::string&, const std::string&) {};
    std::function<void()> killActivePopups = [] {};
    // Level of the player's building at a location; none when the scene data does not know the
    // location or the player does not own its building.
    std::function<std::optional<std::int32_t>(const std::string& location)> locationBuildingLevel =
        [](const std::string&) { return std::nullopt; };
    // The hub sync: whether its first update is done, and a one-shot wait for its next update.
    std::function<bool()> hubSyncUpdated = [] { return true; };
    std::function<void(std::function<void()>)> waitForHubSync = [](std::function<void()>) {};
    // Seconds since local midnight.
    std::function<std::int32_t()> localSecondsOfDay;
    // A day flag of the local settings: when due, stores server time + `timeAdjustment` as its time
    // and answers true.
    std::function<bool(const std::string& key, double timeAdjustment)> takeDayFlag;
    std::function<bool()> isFirstTutorialPlayed = [] { return true; };
    std::function<void()> showNewspaperView = [] {};
    std::function<void()> refreshNewspaperRewardTile = [] {};
    // A banner link: (action type, target); false when the target does not exist (so it is known
    // before any popup is closed).
    std::function<bool(const std::string& actionType, const std::string& target)> canFollowLink =
        [](const std::string&, const std::string&) { return true; };
    std::function<void(const std::string& actionType, const std::string& target)> followLink =
        [](const std::string&, const std::string&) {};
    // Material keys used on an island, building by building (structures and scene data), with the
    // filters of `MaterialManager::getLocationMaterials`.
    std::function<std::vector<std::string>(const std::string& kingdomKey, bool ignoreUnlockedScenes,
                                           bool ignoreUnlockedStructures, bool includeRevisits)>
        islandMaterialKeys = [](const std::string&, bool, bool, bool) { return std::vector<std::string>(); };
    std::function<std::string()> appVersion = [] { return std::string(); };
    std::function<std::string()> environmentName = [] { return std::string(); };

    void reset();

private:
    GameDataHooks();
};

} // namespace vess::managers
