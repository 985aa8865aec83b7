#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "vess/ui/components/hud/core/IHudMenuTargets.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace platform {
class Sprite;
}

namespace vess::ui::components::hud {

class CraftButton;
class MessageNotificationComponent;

// The HUD's bottom-right buttons: play (the scene selector), social (the message centre, with the
// badge of waiting messages) and craft (the workshop). The HUD shows and hides them per view mode;
// a hidden button keeps its place in the row.
class MenuComponent : public UIComponentSprite, public IHudMenuTargets {
public:
    static constexpr const char* SOCIAL_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenSocial.mp3";
    static constexpr const char* PLAY_SOUND = "$CATALOG$/sounds/UI/BV_UI_ClickPlay.mp3";
    static constexpr const char* MESSAGES_PAGE = "message_center_category_messages";
    static constexpr const char* GIFTS_PAGE = "message_center_category_gifts";
    static constexpr const char* INVITES_PAGE = "message_center_category_invites";

    explicit MenuComponent(ConstructionKey key);
    ~MenuComponent() override;

    // Nothing before the button exists.
    void setPlayButtonVisibility(bool visible);
    void setCraftButtonVisibility(bool visible);
    void setSocialButtonVisibility(bool visible);
    [[nodiscard]] platform::Point craftButtonCoordinates() const override;
    // Opens the message centre on its first page.
    void showFriendLadder();
    void showSceneSelector();

    [[nodiscard]] const std::shared_ptr<CraftButton>& craftButton() const { return craftButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& socialBtn() const { return socialBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playBtn() const { return playBtn_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& buttonRow() const { return row_; }
    [[nodiscard]] const MessageNotificationComponent* messageBadge() const { return badge_.get(); }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<platform::Sprite> playBtn_;
    std::shared_ptr<platform::Sprite> socialBtn_;
    std::shared_ptr<platform::Sprite> playHit_;
    std::shared_ptr<platform::Sprite> socialHit_;
    std::shared_ptr<CraftButton> craftButton_;
    std::shared_ptr<RowContainer> row_;
    std::unique_ptr<MessageNotificationComponent> badge_;
};

} // namespace vess::ui::components::hud
