/*
 * Declares a friends tab that gives its base no people to list, so what it has to show comes from
 * its own login views. One state value, Login at the start, says which step the player is at.
 * Outside code can read that state and the views through const getters, while the methods that
 * show or hide views are protected or private.
 */
#pragma once

#include <memory>

#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::messagecenter::friends {

// The Google Play sub-tab of the invites tab: it lists nobody; it offers the
// login to Google Play while the player is not logged in, a spinner while the
// login runs, and says so once logged in.
class GooglePlayFriendsTabContent final : public FriendsBaseTabContent {
public:
    // The id that getSocialNetwork reports for this tab. It differs from the 1 and the 8 that the
    // gift and community pickers use for their networks.
    static constexpr unsigned GOOGLE_PLAY = 128;

    enum class State { Login, LoggingIn, LoggedIn };

    explicit GooglePlayFriendsTabContent(ConstructionKey key);

    [[nodiscard]] State state() const { return state_; }
    // This getter and those below return a reference to the member itself, so it follows later
    // changes of that member; copy the pointer to keep the object beyond them.
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& loginView() const { return loginView_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& joinMc() const { return joinMc_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& loggedInTf() const {
        return loggedInTf_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& loginBtn() const { return loginBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& loader() const { return loader_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    [[nodiscard]] std::vector<FriendTileData> getFriendsTileData() override { return {}; }
    [[nodiscard]] unsigned getSocialNetwork() const override { return GOOGLE_PLAY; }
    void updateLayout() override;

    void showLoginAssets();
    void hideLoginAssets();
    void showLoggedInAssets();

private:
    void onLoginClicked();
    void onLoginOutcome(platform::Event& event);
    void hideFriendList();

    State state_ = State::Login;
    std::shared_ptr<platform::MovieClip> loginView_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    std::shared_ptr<platform::DisplayObjectContainer> joinMc_;
    std::shared_ptr<r51core::ui::CustomTextField> loggedInTf_;
    std::shared_ptr<platform::Sprite> loginBtn_;
    std::shared_ptr<platform::DisplayObject> loader_;
    // Declared after the views, so on destruction both listeners go before the view pointers above
    // are released.
    platform::ScopedListener authenticated_;
    platform::ScopedListener failed_;
};

} // namespace vess::messagecenter::friends
