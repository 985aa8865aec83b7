#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

namespace platform {
class TextField;
}

namespace vess::ui::popups {
class VessPopup;
}

namespace vess::messagecenter::popups {

// The ask-friends popup's content: the item asked for (a material, a crafting speed-up or social
// ink) above a picker of the installed friends whom the request's limit does not hold back, and a
// send button that sends the request matching the key. The key decides the request, the type only
// filters the friends. With nobody to offer it shows the Facebook invite view when Facebook is
// logged in, else the login view, until a network reports ready.
class RequestFromFriendPopupView final : public friends::FriendsBaseTabContent {
public:
    static constexpr const char* CLOSE_BUTTON = "close_btn";
    static constexpr const char* MATERIALS_IMAGE_PREFIX = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr const char* SPEED_UP_KEY = "social_speedup";
    static constexpr const char* INK_KEY = "ink_social";
    static constexpr unsigned FACEBOOK = 1;

    RequestFromFriendPopupView(ConstructionKey key, double width, double height, std::string materialKey,
                               std::int32_t requestType);

    // The popup that owns this view and that the close button and a send close; held weakly.
    void setParentPopup(const std::shared_ptr<ui::popups::VessPopup>& popup);
    void closeParentPopup();

    // The material's title, or for a key that names no material the speed-up text.
    [[nodiscard]] const std::string& itemTitle() const { return itemTitle_; }
    // The material's image path, or the materials folder's picture named after the key.
    [[nodiscard]] const std::string& itemImage() const { return itemImage_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& description() const { return description_; }
    [[nodiscard]] const std::string& materialKey() const { return materialKey_; }
    [[nodiscard]] std::int32_t requestType() const { return requestType_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& closeButton() const { return closeButton_; }
    // The item panel's clip and the background it stands on, once the art has arrived.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& itemPanel() const { return panel_; }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> background() const {
        return background_ ? background_ : popupClip_;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& facebookLoginView() const {
        return _facebookLoginView;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& facebookInviteView() const {
        return _facebookInviteView;
    }
    [[nodiscard]] double width() const override { return width_; }
    [[nodiscard]] double height() const override { return height_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    [[nodiscard]] std::vector<friends::FriendTileData> getFriendsTileData() override;
    [[nodiscard]] std::string getSendButtonText() const override;
    void sendButtonClickedCallBack(platform::Event* event) override;

private:
    void showEmptyState();
    void onAnyNetworkReady();

    double width_;
    double height_;
    std::string materialKey_;
    std::int32_t requestType_;
    std::weak_ptr<ui::popups::VessPopup> parentPopup_;
    std::string title_;
    std::string description_;
    std::string itemTitle_;
    std::string itemImage_;
    std::shared_ptr<platform::Sprite> popupClip_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::Sprite> panel_;
    std::shared_ptr<platform::Sprite> closeButton_;
    bool panelComplete_ = true;
    std::shared_ptr<platform::DisplayObject> _facebookLoginView;
    std::shared_ptr<platform::DisplayObject> _facebookInviteView;
    platform::ScopedListener readyListener_;
};

} // namespace vess::messagecenter::popups
