#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui::components::hud {

// The count of waiting messages on a small bouncing badge (the HUD's social button and the message
// centre's tab both use it). Hidden while nothing waits or the player is below the rule
// "min_level_show_message_notice".
class MessageNotificationComponent {
public:
    MessageNotificationComponent();
    ~MessageNotificationComponent();
    MessageNotificationComponent(const MessageNotificationComponent&) = delete;
    MessageNotificationComponent& operator=(const MessageNotificationComponent&) = delete;

    // `clip` holds the text field "tf_num"; shows the current count at once.
    void setComponentSkin(std::shared_ptr<platform::Sprite> clip);
    void refresh();
    void dispose();

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& clip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& label() const { return label_; }

private:
    std::shared_ptr<platform::Sprite> clip_;
    std::shared_ptr<platform::TextField> label_;
    platform::ScopedListener messages_;
    platform::ScopedListener level_;
};

// An endless bounce: up by half the object's height in 0.5 s and down again, until its tweens are
// removed from the toolkit's juggler.
void startBounce(const std::shared_ptr<platform::DisplayObject>& target);

} // namespace vess::ui::components::hud
