#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::friendladder {

class FriendTile;
class FriendsPanelView;

// The friends ladder's model and controller, on the HUD layer beside the world HUD: the installed
// friends of every network, the default friend first and the others by level, capped, with invite
// tiles between them, handed to its sliding view; it announces when the friends' tiles are ready.
class FriendsPanel
    : public platform::Singleton<FriendsPanel, platform::ProcessReset::Scope::Start, platform::RemadeShared>,
      public ui::VessUIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.friendladder::FriendsPanel";
    static constexpr int INVITE_TILE_THRESHOLD = 3;
    static constexpr const char* FRIENDS_PANEL_READY = "friends_panel_ready";
    static constexpr std::size_t MAX_NO_OF_FRIENDS = 500;

    // A friend entry as the list orders it: the friend, and its level when known.
    struct Entry {
        r51core::social::SocialUserVOPtr person;
        std::optional<double> level;
    };

    [[nodiscard]] static std::shared_ptr<FriendsPanel> makeInstance(Token token);
    static void resetInstance();

    FriendsPanel(ConstructionKey key, Token);
    ~FriendsPanel() override;

    [[nodiscard]] const std::shared_ptr<FriendsPanelView>& panelView() const { return view_; }
    void showMe();
    void hideMe();
    void refreshList();
    [[nodiscard]] bool checkIfReady() const { return noOfFriends_ == noOfFriendsReady_; }
    bool checkIsDefaultFriendReady();
    void getNoOfFriends();
    void reset() { dispose(); }
    void dispose() override;

    // None before the first build.
    [[nodiscard]] const std::optional<std::vector<Entry>>& friendTilesData() const {
        return friendTilesData_;
    }
    [[nodiscard]] std::int32_t noOfFriends() const { return noOfFriends_; }
    [[nodiscard]] std::int32_t noOfFriendsReady() const { return noOfFriendsReady_; }

    // The pure steps of a build, shared by the panel and its tests.
    static void orderAndCap(std::vector<Entry>& list);
    // The sheet's records: friend entries with an invite entry after every three when there are
    // more than three, padded with invite entries to three. Null person: an invite entry.
    [[nodiscard]] static std::vector<r51core::social::SocialUserVOPtr>
    withInviteTiles(const std::vector<Entry>& list);

protected:
    void tileReady();
    void onClickedCB(const std::shared_ptr<FriendTile>& tile);

private:
    void handToView();

    std::shared_ptr<FriendsPanelView> view_;
    std::optional<std::vector<Entry>> friendTilesData_;
    std::int32_t noOfFriends_ = 0;
    std::int32_t noOfFriendsReady_ = 0;
    platform::ScopedListener detailsListener_;
    platform::ScopedListener tileReadyListener_;
    bool disposing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::friendladder
