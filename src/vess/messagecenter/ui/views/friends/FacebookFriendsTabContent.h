#pragma once

#include <memory>

#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

namespace vess::messagecenter::friends::subviews {
class FacebookInviteView;
class FacebookLoginView;
} // namespace vess::messagecenter::friends::subviews

namespace vess::messagecenter::friends {

// The Facebook sub-tab of the invites tab: never a friend sheet or a send
// button; the login view while the player is not logged in to Facebook, then
// the invite view, whose button opens Facebook's own friend selector.
class FacebookFriendsTabContent final : public FriendsBaseTabContent {
public:
    static constexpr unsigned FACEBOOK = 1;

    explicit FacebookFriendsTabContent(ConstructionKey key);

    [[nodiscard]] bool loggedIn() const { return _loggedIn; }
    [[nodiscard]] const std::shared_ptr<subviews::FacebookLoginView>& loginView() const { return loginView_; }
    [[nodiscard]] const std::shared_ptr<subviews::FacebookInviteView>& inviteView() const {
        return inviteView_;
    }

    void dispose() override;

protected:
    void constructed() override;
    [[nodiscard]] std::vector<FriendTileData> getFriendsTileData() override { return {}; }
    [[nodiscard]] unsigned getSocialNetwork() const override { return FACEBOOK; }
    void initTileSheet() override;
    void updateLayout() override;

private:
    void showLoginView();
    void showInviteView();
    void onFacebookEvent(platform::Event& event);

    bool _loggedIn = false;
    std::shared_ptr<subviews::FacebookLoginView> loginView_;
    std::shared_ptr<subviews::FacebookInviteView> inviteView_;
};

} // namespace vess::messagecenter::friends
