#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/buttons/VessButton.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform

namespace r51core::ui {
class CustomTextField;
}

namespace vess::messagecenter::friends::subviews {

// What a picker shows while it has nobody to list and the player has not logged in to Facebook: a
// title and the join clip with the login button (and, once the Facebook-connect tutorial counts as
// played, the reward for connecting). A login shows a spinner until Facebook is ready or the login
// fails; a logged-in player sees an empty view.
class FacebookLoginView final : public vess::ui::UIComponentSprite {
public:
    static constexpr unsigned FACEBOOK = 1;
    static constexpr const char* FB_CONNECT_TUTORIAL = "fb_connect";
    static constexpr const char* LOGIN_FONT = "Arial Unicode MS";

    explicit FacebookLoginView(ConstructionKey key);

    // Turns "login_btn" of the join clip into the login button with `text` on its white label, and
    // widens its background with the label. Null when the clip has no such button.
    static std::shared_ptr<platform::Sprite>
    createFacebookLoginButton(const std::string& text, platform::DisplayObjectContainer* joinClip,
                              vess::ui::VessButton::ClickHandler onClick);

    [[nodiscard]] bool loggedIn() const { return _loggedIn; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return _titleTf; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& joinMc() const { return _joinMc; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& costTf() const { return _costTf; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& labelTf() const { return _labelTf; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& loginBtn() const { return _loginBtn; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& loader() const { return _loader; }

    // Reads Facebook's login again: the offer shows only while not logged in.
    void refresh();

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void onLoginClicked();
    void onLoginOutcome(platform::Event& event);

    std::shared_ptr<platform::MovieClip> _facebookLoginView;
    std::shared_ptr<r51core::ui::CustomTextField> _titleTf;
    std::shared_ptr<platform::DisplayObjectContainer> _joinMc;
    std::shared_ptr<r51core::ui::CustomTextField> _costTf;
    std::shared_ptr<r51core::ui::CustomTextField> _labelTf;
    std::shared_ptr<platform::Sprite> _loginBtn;
    std::shared_ptr<platform::DisplayObject> _loader;
    bool _loggedIn = false;
};

} // namespace vess::messagecenter::friends::subviews
