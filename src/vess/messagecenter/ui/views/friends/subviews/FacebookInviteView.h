#pragma once

#include <functional>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::messagecenter::friends::subviews {

// What a picker shows when the player is logged in to Facebook but has nobody to list: a
// description and an invite button that opens Facebook's own friend selector. Invitations sent this
// way do not count against the pickers' allowance.
class FacebookInviteView final : public vess::ui::UIComponentSprite {
public:
    static constexpr unsigned FACEBOOK = 1;
    static constexpr std::int32_t INVITE_REQUEST = 10;
    static constexpr const char* INVITE_ACTION = "invite";

    // Without `onInvite` the button asks the message centre for Facebook's friend selector.
    explicit FacebookInviteView(ConstructionKey key, std::function<void()> onInvite = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& socialFaceBookTop() const {
        return _socialFaceBookTop;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& inviteBtn() const { return _inviteBtn; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void onInviteClicked();

    std::shared_ptr<platform::MovieClip> _socialFaceBookTop;
    std::shared_ptr<platform::Sprite> _inviteBtn;
    std::function<void()> _onInvite;
};

} // namespace vess::messagecenter::friends::subviews
