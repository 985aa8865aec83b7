#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

namespace vess::messagecenter::friends {

// The friend picker of the gifts tab: the installed friends of every network whom the gift limit
// does not hold back. Its send button announces "EventSendButtonClicked" on the picker (the gifts
// tab sends the gift), then the picker clears its choice and the message centre closes. With nobody
// to offer it shows the Facebook invite view when Facebook is logged in, else the login view.
class SendGiftTabContent : public FriendsBaseTabContent {
public:
    static constexpr const char* Event_Send_Button_Clicked = "EventSendButtonClicked";
    static constexpr std::int32_t GIFT_REQUEST_TYPE = 11;
    static constexpr unsigned FACEBOOK = 1;

    explicit SendGiftTabContent(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sendButton() const { return _sendMessageBtn; }
    // The friends of the chosen tiles in the sheet's order; their tiles are switched off.
    [[nodiscard]] std::vector<r51core::social::SocialUserVOPtr> getSelectedFriends();

    [[nodiscard]] bool loggedIn() const { return _loggedIn; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& facebookLoginView() const {
        return _facebookLoginView;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& facebookInviteView() const {
        return _facebookInviteView;
    }
    // Which of the three states the last refresh showed.
    [[nodiscard]] bool showsList() const;
    [[nodiscard]] bool showsLoginView() const;
    [[nodiscard]] bool showsInviteView() const;

    void refreshUI() override;
    void dispose() override;

protected:
    void createUI() override;
    void updateLayout() override;
    [[nodiscard]] std::vector<FriendTileData> getFriendsTileData() override;
    [[nodiscard]] std::string getSendButtonText() const override;
    void sendButtonClickedCallBack(platform::Event* event) override;

private:
    void onReady(int sn);
    void onLoginFailed(int sn);
    void listenForLogin(bool on);
    void showSubview(std::shared_ptr<platform::DisplayObject>& view, bool invite);

    bool _loggedIn = false;
    std::shared_ptr<platform::DisplayObject> _facebookLoginView;
    std::shared_ptr<platform::DisplayObject> _facebookInviteView;
    platform::ScopedListener readyListener_;
    platform::ScopedListener failedListener_;
};

} // namespace vess::messagecenter::friends
