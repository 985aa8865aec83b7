#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform
namespace vess::ui {
class ColumnScrollContainer;
}

namespace vess::messagecenter::friends::help {

class FriendsHelpTile;

// The message centre's friends tab: one row per friend with game details, the default friend
// first, and the two buttons that help every friend at once. The tutorial waits for
// "friends_tab_ready" and reads the rows.
class FriendHelpTabContent : public MessageCenterBaseTabContent {
public:
    static constexpr const char* FRIENDS_TAB_READY = "friends_tab_ready";
    static constexpr const char* FILL_ALL_BUTTON = "fill_all_button";
    static constexpr const char* SPEED_ALL_BUTTON = "speed_all_button";

    explicit FriendHelpTabContent(ConstructionKey key);
    ~FriendHelpTabContent() override;

    [[nodiscard]] const std::vector<std::shared_ptr<FriendsHelpTile>>& friendTiles() const {
        return friendTiles_;
    }
    // True when every row of the current display is ready (true without rows).
    [[nodiscard]] bool checkIfReady() const;
    // False, with "friends_tab_ready" sent, when the display has no row.
    bool checkForDefaultFriend();
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& fillAllButton() const { return fillAllButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& speedAllButton() const { return speedAllButton_; }
    [[nodiscard]] bool fillAllEnabled() const { return fillAllEnabled_; }
    [[nodiscard]] bool speedAllEnabled() const { return speedAllEnabled_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void onStage() override;
    void onStageLost() override;

    void displayFriends();
    void removeFriendTiles();
    void refreshFriendList();
    void updateHelpStatus();
    void onFillAll();
    void onSpeedAll();

private:
    void setFillAll(bool on);
    void setSpeedAll(bool on);
    static void dispatchReady();

    std::shared_ptr<platform::MovieClip> holder_;
    std::shared_ptr<platform::Sprite> fillAllButton_;
    std::shared_ptr<platform::Sprite> speedAllButton_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> header_;
    std::shared_ptr<ui::ColumnScrollContainer> column_;
    std::vector<std::shared_ptr<FriendsHelpTile>> friendTiles_;
    std::vector<platform::ScopedListener> tileListeners_;
    std::size_t readyCount_ = 0;
    bool readySentFromLayout_ = false;
    bool fillAllEnabled_ = true;
    bool speedAllEnabled_ = true;
    platform::ScopedListener statusListener_;
    platform::ScopedListener detailsListener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::messagecenter::friends::help
