#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

namespace platform {
class MovieClip;
}

namespace vess::messagecenter::friends {

// The community sub-tab of the invites tab: the player's own play id with a way
// to change it, an invitation by a typed play id, and strangers of the
// community (drawn by the server) to invite from the sheet, within the shared
// invitation allowance. Once the tab has decided that the player has too many
// community friends or that nobody is left to invite, it shows that message,
// with no tiles, for as long as it lives; the top bar stays usable.
class StrangerFriendsTabContent final : public FriendsBaseTabContent {
public:
    static constexpr const char* TEXT_GROUP = "social";
    static constexpr const char* ALERT_TITLE = "Oops!!!";

    // The device's one-line text input: `callback` gets the text once the player
    // confirms.
    using TextInputDialog =
        std::function<void(const std::string& title, std::function<void(const std::string&)> callback)>;
    // Handed in by the game root (the native dialogs' text input); without one
    // the change button does nothing.
    static void setTextInputDialog(TextInputDialog dialog);

    explicit StrangerFriendsTabContent(ConstructionKey key);

    [[nodiscard]] int showFriendLimitTF() const { return _showFriendLimitTF; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& topBar() const { return topBar_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& myIdTf() const { return myIdTf_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& playIdTf() const { return _addFriendId; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& changeButton() const { return changeButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& addButton() const { return addButton_; }

    // The change button's action: the text dialog, then the checks of the new id.
    void onChangeIdClicked();
    // A confirmed new id: refused with an alert naming the first failed check,
    // else sent.
    void onNewPlayIdEntered(const std::string& text);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    [[nodiscard]] std::vector<FriendTileData> getFriendsTileData() override;
    void friendTilesUpdated() override;
    void sendButtonClickedCallBack(platform::Event* event) override;
    void updateLayout() override;

private:
    void decide(int version);
    void onPlayIdUpdated(platform::Event& event);
    static void showRefusal(const std::string& messageKey);

    int _showFriendLimitTF = SHOW_EMPTY;
    std::shared_ptr<platform::MovieClip> topBar_;
    std::shared_ptr<r51core::ui::CustomTextField> myIdTf_;
    std::shared_ptr<platform::Sprite> changeButton_;
    std::shared_ptr<platform::Sprite> addButton_;
    platform::ScopedListener playIdUpdate_;
};

} // namespace vess::messagecenter::friends
