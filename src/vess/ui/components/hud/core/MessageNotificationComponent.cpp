/*
 * Shows the number of waiting requests on a clip that it is given, and makes the clip bounce while
 * there is something to show. The constructor subscribes to message and level changes, and both
 * events end in refresh(), which recomputes the whole state from the managers. Events that come
 * before setComponentSkin() has supplied a clip have no effect.
 */
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"

#include <string>

#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/events/UserStateEvent.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/RuleManager.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui::components::hud {

void startBounce(const std::shared_ptr<platform::DisplayObject>& target) {
    if (!target) {
        return;
    }
    // The present y becomes the resting place, so the caller has to put the object there first.
    // From y = 0 and a height of 40 the tween runs to -20 and back.
    const double home = target->y();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(target.get()), 0.5);
    // The accessors hold the target weakly, so an endless tween does not keep a removed object
    // alive.
    std::weak_ptr<platform::DisplayObject> weak = target;
    tween->animate(
        "y",
        [weak] {
            auto t = weak.lock();
            return t ? t->y() : 0.0;
        },
        [weak](double v) {
            if (auto t = weak.lock()) {
                t->setY(v);
            }
        },
        home - target->height() / 2);
    tween->setRepeatCount(0);
    tween->setReverse(true);
    ToolkitJuggler::instance().add(std::move(tween));
}

MessageNotificationComponent::MessageNotificationComponent() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    messages_ = bus.addEventListener(managers::IMessageCenter::MESSAGES_CHANGED,
                                     [this](platform::Event&) { refresh(); });
    level_ =
        bus.addEventListener(events::UserStateEvent::LEVEL_UPDATE, [this](platform::Event&) { refresh(); });
}

MessageNotificationComponent::~MessageNotificationComponent() {
    dispose();
}

void MessageNotificationComponent::setComponentSkin(std::shared_ptr<platform::Sprite> clip) {
    clip_ = std::move(clip);
    label_ =
        clip_ ? std::dynamic_pointer_cast<platform::TextField>(clip_->getChildByName("tf_num")) : nullptr;
    refresh();
}

void MessageNotificationComponent::refresh() {
    if (!clip_) {
        return;
    }
    const auto n = managers::MessageCenterStatus::get().getNumRequest();
    const auto minLevel = managers::RuleManager::instance().getMinLevelToShowMessageNotification();
    if (n == 0 || UserState::instance().level() < minLevel) {
        // A hidden badge must not go on bouncing, so its tween is taken out of the juggler too.
        ToolkitJuggler::instance().removeTweens(clip_.get());
        clip_->setVisible(false);
        return;
    }
    clip_->setVisible(true);
    // Each refresh restarts the bounce from (0, 0). Without the reset, a refresh in mid-air at y =
    // -12 would take -12 as the new resting place, and the badge would climb with every event.
    ToolkitJuggler::instance().removeTweens(clip_.get());
    clip_->setX(0);
    clip_->setY(0);
    startBounce(clip_);
    if (label_) {
        label_->setText(std::to_string(n));
        // Centring follows the new text: a label 16 wide in a clip 40 wide goes to x = 12.
        label_->setX((clip_->width() - label_->width()) / 2);
    }
}

// Also called by the destructor, so it has to bear being run twice. The listeners go first because
// their callbacks hold a bare `this`.
void MessageNotificationComponent::dispose() {
    messages_ = platform::ScopedListener();
    level_ = platform::ScopedListener();
    if (clip_) {
        ToolkitJuggler::instance().removeTweens(clip_.get());
    }
}

} // namespace vess::ui::components::hud
