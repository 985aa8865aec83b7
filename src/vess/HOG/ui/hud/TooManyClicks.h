#pragma once

#include <functional>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::HOG::ui::hud {

// The slow-down panel the input handler shows, inside its blocker, after too many wrong taps: a
// text asking the player to slow down and the seconds left of the block. Built hidden, centred on
// the stage a little below its middle.
class TooManyClicks : public vess::ui::UIComponentSprite {
public:
    // `onReadyCB` runs once, when the panel's art is built.
    TooManyClicks(ConstructionKey key, std::function<void()> onReadyCB);

    void showTooManyClicksSprite();
    // The countdown's field; null before the art is in or when the art lacks it.
    [[nodiscard]] const std::shared_ptr<platform::TextField>& getTimerTxt() const { return timerTxt_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& slowDownText() const { return slowDownTxt_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& panel() const { return panel_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

    std::shared_ptr<platform::Sprite> panel_;
    std::shared_ptr<platform::TextField> slowDownTxt_;
    std::shared_ptr<platform::TextField> timerTxt_;
    std::function<void()> onReadyCB_;
};

} // namespace vess::HOG::ui::hud
