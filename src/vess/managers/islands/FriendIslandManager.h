#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/islands/IIslandTransitions.h"
#include "vess/managers/islands/IMapScreen.h"
#include "vess/managers/islands/IWorldMaps.h"

namespace backend::VO {
class CraftingSlotVO;
class IslandTypeVO;
class StructureVO;
class VessUserServerInfoForNeighborsVO;
} // namespace backend::VO
namespace r51core::ui {
class View;
}

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::managers::islands {

// A visit to a friend's hub island and the state of that visit: the clouds close, the friend's hub
// buildings come from the server, the friend's hub map is shown in "friend_island_view" and the
// HUD takes its friend mode, whose back button (the island registry's `returnToMyView`) is the only
// way home. The island registry reads `visitMode` and clears it when it takes the player away; the
// friend's buildings read and clear the two help flags.
class FriendIslandManager : public platform::Singleton<FriendIslandManager> {
    friend Singleton;

public:
    using Friend = std::shared_ptr<const backend::VO::VessUserServerInfoForNeighborsVO>;
    using Structures = std::vector<std::shared_ptr<backend::VO::StructureVO>>;

    static constexpr const char* FRIEND_ISLAND_VIEW = "friend_island_view";
    static constexpr const char* DAVAVE = "davave";
    static constexpr const char* FRIEND_VIEW_LOADED = "friend_view_loaded";

    // Starts a visit. False, with nothing sent, while another transition runs (the clouds would
    // refuse it and leave the reply without a visit) or without a friend.
    bool switchToIslandView(Friend friendRecord);
    // The map of the current or last visit; null before the first shown.
    [[nodiscard]] const std::shared_ptr<IMapScreen>& getIslandMap() const { return activeIslandMap_; }
    // "davave" while the view manager shows "friend_island_view", else none.
    [[nodiscard]] std::optional<std::string> getActiveIsland() const;
    [[nodiscard]] const Structures& currentFriendStructures() const { return currentFriendStructures_; }
    // The friend's user id as the help calls send it; "" without a friend.
    [[nodiscard]] std::string currentFriendUserId() const;

    // A soft restart ends a visit: the island registry must not keep refusing every switch.
    void reset();

    // The game root hands in what sits above the managers, as it does to the island registry, and
    // takes it back before it goes, so each outlives every use; a reset keeps them.
    void setWorldHud(WorldHudAccess* hud) { hud_ = hud; }
    void setTransitions(IIslandTransitions* transitions) { transitions_ = transitions; }
    void setWorldMaps(IWorldMaps* maps) { maps_ = maps; }

    // What the debug console reports: the friends' hubs shown and the helps given since the start.
    [[nodiscard]] std::int32_t visitsShown() const { return visitsShown_; }
    [[nodiscard]] std::int32_t helpsGiven() const { return helpsGiven_; }
    // A friend's building has sent a help (meter or craft).
    void noteHelpGiven() { ++helpsGiven_; }

    // The visit state the island registry and the friend's buildings read and change.
    bool visitMode = false;
    Friend currentFriend;
    bool canAssistMeter = false;
    bool canAssistCraft = false;
    std::shared_ptr<backend::VO::CraftingSlotVO> activeLongestCraft;

    FriendIslandManager(const FriendIslandManager&) = delete;
    FriendIslandManager& operator=(const FriendIslandManager&) = delete;

private:
    FriendIslandManager() = default;

    void finishTransitionToIslandView();
    void onFriendDataReady(const r51core::backend::VO::TransportVOPtr& reply);
    void onFriendDataFailed();
    void onAllLoadedWell();
    void createNewIslandView(const std::shared_ptr<IMapScreen>& map);
    void addIslandViewSounds() const;
    void showFriendIslandHud();
    // Tells the clouds the destination is ready, once a visit: a second call would restart their
    // outro.
    void completeTransition();

    std::shared_ptr<const backend::VO::IslandTypeVO> davave_;
    std::shared_ptr<IMapScreen> activeIslandMap_;
    std::shared_ptr<r51core::ui::View> friendIslandView_;
    Structures currentFriendStructures_;
    bool isTransitionDone_ = false;
    bool isFriendDataLoaded_ = false;
    bool failed_ = false;
    bool completeTold_ = false;
    // The HUD's mode when the visit began: a failed visit leaves the player there.
    std::string modeBefore_;
    std::int32_t visitsShown_ = 0;
    std::int32_t helpsGiven_ = 0;
    // Bumped by every visit and reset: replies and cloud callbacks of an older one change nothing.
    std::uint64_t generation_ = 0;
    WorldHudAccess* hud_ = nullptr;
    IIslandTransitions* transitions_ = nullptr;
    IWorldMaps* maps_ = nullptr;
};

} // namespace vess::managers::islands
