#pragma once

#include <cstdint>
#include <memory>

#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/ui/tiles/TileWithDivider.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::messagecenter::friends::help {

// One row of the friends tab: a friend who plays, with name, level and the fill-meter and
// speed-craft buttons the friend's help status allows. A help changes the shared status record in
// place and gives it back after a failure; the button stays disabled while its call runs.
class FriendsHelpTile : public ui::TileWithDivider {
public:
    using Details = std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO>;
    static constexpr const char* FILL_BUTTON = "fill_button";
    static constexpr const char* SPEED_BUTTON = "speed_button";
    static constexpr double DIVIDER_GAP = 10;

    explicit FriendsHelpTile(ConstructionKey key);
    ~FriendsHelpTile() override;

    // The friend's social record and game details.
    void render(r51core::social::SocialUserVOPtr friendSocialData, Details friendUserData);

    // Public: the tutorial calls it without a tap.
    void onFillMeter();
    void onSpeedCraft();
    void setButtonsActive(bool speedCraftActive, bool fillMeterActive);
    // 0 without details.
    [[nodiscard]] std::int32_t userID() const;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& fillButton() const { return fillButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& speedButton() const { return speedButton_; }
    [[nodiscard]] const r51core::social::SocialUserVOPtr& friendSocialData() const {
        return friendSocialData_;
    }
    [[nodiscard]] const Details& friendUserData() const { return friendUserData_; }
    [[nodiscard]] bool isFillMeterBtnActive() const { return fillMeterActive_; }
    [[nodiscard]] bool isSpeedCraftActive() const { return speedCraftActive_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameField() const {
        return nameField_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& levelField() const {
        return levelField_;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void setFillActive(bool on);
    void setSpeedActive(bool on);
    void onFillSuccess(const r51core::backend::VO::TransportVOPtr& reply);
    void onFillFailure();
    void onSpeedSuccess(const r51core::backend::VO::TransportVOPtr& reply);
    void onSpeedFailure();

    r51core::social::SocialUserVOPtr friendSocialData_;
    Details friendUserData_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> fillButton_;
    std::shared_ptr<platform::Sprite> speedButton_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<r51core::ui::CustomTextField> nameField_;
    std::shared_ptr<r51core::ui::CustomTextField> levelField_;
    bool fillMeterActive_ = false;
    bool speedCraftActive_ = false;
    // Replies and picture loads reach the row only while it lives and is not disposed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::messagecenter::friends::help
