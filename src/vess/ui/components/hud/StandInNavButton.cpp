/*
 * Draws a plain labelled box and runs the action it was given on a click. Every click goes through
 * tap(), which checks the button's own flag, the running transition and the presence of an action
 * first.
 */
#include "vess/ui/components/hud/StandInNavButton.h"

#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::ui::components::hud {

namespace {
constexpr double WIDTH = 96;
constexpr double HEIGHT = 40;
} // namespace

StandInNavButton::StandInNavButton(ConstructionKey key, std::string label, std::function<void()> action)
    : UIComponentSprite(key), label_(std::move(label)), action_(std::move(action)) {
    graphics()->beginFill(0x3A5A8C, 0.9);
    graphics()->drawRoundRect(0, 0, WIDTH, HEIGHT, 12, 12);
    graphics()->endFill();
    auto text = std::make_shared<platform::TextField>();
    text->setText(label_);
    text->setTextColor(0xFFFFFF);
    // The label keeps 4 units clear at the left, right and bottom: 96 - 8 = 88 wide from x 4, 40 -
    // 12 = 28 high from y 8.
    text->setWidth(WIDTH - 8);
    text->setHeight(HEIGHT - 12);
    text->setX(4);
    text->setY(8);
    text->setMouseEnabled(false);
    platform::DisplayObjectContainer::addChild(text);
    setButtonMode(true);
    click_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { tap(); });
}

void StandInNavButton::setEnabled(bool value) {
    enabled_ = value;
    setMouseEnabled(value);
}

void StandInNavButton::tap() {
    if (!enabled_ || transitions::TransitionManager::instance().isTransitionActive() || !action_) {
        return;
    }
    // Runs a copy, so the callable stays alive even if the action destroys this button or replaces
    // action_.
    auto action = action_;
    action();
}

} // namespace vess::ui::components::hud
