#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/dataStore/VO/FriendInvitesObject.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/messagecenter/ui/views/friends/FriendTile.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {
class TabComponent;
class TileSheet;
} // namespace vess::ui

namespace vess::messagecenter::friends {

// The base of every friend picker of the message centre: people of the player's networks as
// selectable tiles on a paged sheet, a bottom bar with the send button and a select-all toggle, and
// a message area for the invitation limits. Invitations are kept within the rolling allowance the
// device counts, and a play id typed into the community tab's field is invited from here.
//
// A picker sets its kind and its flags in its constructor: the base builds the sheet only once its
// art has arrived, which never happens during the creation that asks for it.
class FriendsBaseTabContent : public MessageCenterBaseTabContent {
public:
    static constexpr std::int32_t INVITE_FRIEND_LIMIT_DEFAULT = 50;
    static constexpr std::int32_t INVITE_FRIEND_LIMIT_DELAY_DEFAULT = 24;
    static constexpr int SHOW_TO_MANY_INVITES_TODAY = 0;
    static constexpr int SHOW_COMMUNITY_LIMIT = 1;
    static constexpr int SHOW_EMPTY = 2;
    static constexpr int SHOW_NO_COMMUNITY_MEMBERS = 3;

    // The picker's kinds.
    static constexpr int TAB_ASK_FRIENDS = 0;
    static constexpr int TAB_COMMUNITY = 1;
    static constexpr int TAB_NETWORK = 2;

    static constexpr const char* FRIENDS_DETAILS_RECEIVED = "friends_details_received";
    static constexpr const char* SEND_BUTTON = "invite_btn";
    static constexpr const char* SELECT_ALL = "selectAll_mc";
    static constexpr const char* LABEL = "label_tf";
    static constexpr const char* SEND_REQUEST_TO_PLAY_IDS = "appRequest.sendRequestToPlayIds";
    static constexpr std::int32_t INVITE_REQUEST_TYPE = 10;
    static constexpr unsigned COMMUNITY_NETWORK = 8;

    explicit FriendsBaseTabContent(ConstructionKey key);

    // Both the tile sheet.
    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& friendTiles() const { return _tileSheet; }
    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& tilesheet() const { return _tileSheet; }
    // The picker tiles the sheet has created so far, in its order.
    [[nodiscard]] std::vector<std::shared_ptr<FriendTile>> createdTiles() const;

    [[nodiscard]] int tabType() const { return _tabType; }
    [[nodiscard]] bool showDefaultFriend() const { return _showDefaultFriend; }
    [[nodiscard]] bool friendsFound() const { return hasFriends; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& bottomBar() const { return _bottomBar; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sendMessageBtn() const { return _sendMessageBtn; }
    [[nodiscard]] const std::shared_ptr<vess::ui::TabComponent>& selectAllBtn() const {
        return _selectAllBtn;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& limitsBodyTF() const {
        return _limitsBodyTF;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& limitsHeaderTF() const {
        return _limitsHeaderTF;
    }
    // The send button takes taps (enabled and not darkened).
    [[nodiscard]] bool sendEnabled() const;

    // The add button's handler of the community tab: invites the play id typed into its field.
    void onAddPlayerByIDClicked(platform::Event* event);
    // The send button's handler.
    void onSendMessageClicked(platform::Event* event);

    // Counts `people` against the allowance, trims the excess from the back and, unless the count is
    // for an invitation by play id, sends the invitation to the rest; gives the rest back.
    std::vector<r51core::social::SocialUserVOPtr>
    countInvites(const std::vector<r51core::social::SocialUserVOPtr>& people, bool byPlayId = false);

    virtual void onSelectAllClicked(platform::Event* event);
    virtual void deselectAllTiles();
    virtual void refreshFriendList(platform::Event* event);
    virtual void refreshUI();
    [[nodiscard]] virtual r51core::dataStore::VO::FriendInvitesObject checkSendAmounts() const;
    virtual void populateLimitsTF(int version, std::int32_t hours = 0, std::int32_t minutes = 0);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    virtual void createUI();
    [[nodiscard]] virtual std::string getSendButtonText() const;
    virtual void initTileSheet();
    [[nodiscard]] virtual std::vector<FriendTileData> getFriendsTileData();
    [[nodiscard]] virtual unsigned getSocialNetwork() const { return 0; }
    virtual void friendTilesUpdated() {}
    virtual void createTileSheet();
    virtual void onFriendTileClicked(const std::shared_ptr<FriendTile>& tile);
    virtual void sendButtonClickedCallBack(platform::Event* event);
    virtual void scrubTilesAndRefreshContent(platform::Event* event, bool disposeSelectedTiles);
    virtual void checkInviteFriendTF();

    [[nodiscard]] std::vector<r51core::social::SocialUserVOPtr> getCurrentFriends() const;
    [[nodiscard]] std::vector<FriendTileData> getInstalledFriendsData();
    [[nodiscard]] std::vector<FriendTileData> getNotInstalledFriendsData();
    [[nodiscard]] std::vector<FriendTileData>
    getTileCreationDataForFriends(const std::vector<r51core::social::SocialUserVOPtr>& friends);
    // The people of the selected created tiles, in the sheet's order.
    [[nodiscard]] std::vector<r51core::social::SocialUserVOPtr> selectedPeople() const;
    // The sheet within the span from `left`, `width` wide: as wide as the whole columns of its tiles
    // that fit there (the span itself until a tile has its size), centred in it.
    void placeTileSheet(double left, double width);

    int _tabType = TAB_ASK_FRIENDS;
    bool _showDefaultFriend = true;
    bool hasFriends = false;
    std::shared_ptr<platform::Sprite> _bottomBar;
    std::shared_ptr<platform::Sprite> _sendMessageBtn;
    std::shared_ptr<vess::ui::TabComponent> _selectAllBtn;
    std::shared_ptr<vess::ui::TileSheet> _tileSheet;
    std::shared_ptr<platform::Sprite> _subcontentHolder;
    std::shared_ptr<r51core::ui::CustomTextField> _limitsHeaderTF;
    std::shared_ptr<r51core::ui::CustomTextField> _limitsBodyTF;
    // Set by the community tab only; inviting by play id does nothing without it.
    std::shared_ptr<platform::TextField> _addFriendId;

private:
    void placeLimitFields(double bodyWidthShare);
    static void showInviteConfirmation(bool success);

    platform::ScopedListener friendsDetails_;
    // The sheet's first page ready: its tiles have their size, so the sheet is placed again.
    platform::ScopedListener sheetReady_;
};

} // namespace vess::messagecenter::friends
