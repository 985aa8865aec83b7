#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
} // namespace platform

namespace vess::tutorial::ui {
class TutorialArrow;
}

namespace vess::ui::popups {

// The hub button's highlight as the idle hint's show-me flow needs it until the tutorial's own is
// built: a nearly invisible cover over the screen with a round hole on the button (radius a third
// of its larger side), the button glowing and an arrow at the hole's left. Taps outside the hole
// do nothing; a tap inside ends the highlight and calls `onInside`. It also ends, calling `onEnded`
// only, on the back key, when the button leaves the stage, or when the map view switches away from
// the world map: a cover left up there would swallow every tap.
class HubButtonHighlight : public std::enable_shared_from_this<HubButtonHighlight> {
public:
    static constexpr double COVER_ALPHA = 0.01;

    // `layer` holds the cover (the stage itself when null); both it and the button are held weakly.
    HubButtonHighlight(std::shared_ptr<platform::DisplayObject> button,
                       std::shared_ptr<platform::DisplayObjectContainer> layer,
                       std::function<void()> onInside, std::function<void()> onEnded);
    ~HubButtonHighlight();
    HubButtonHighlight(const HubButtonHighlight&) = delete;
    HubButtonHighlight& operator=(const HubButtonHighlight&) = delete;

    // False, with nothing shown, when the button or the layer is not on a stage.
    bool show();
    // Takes everything down; `onEnded` runs once, unless the tap inside ended it.
    void end();
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& cover() const { return cover_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& hole() const { return hole_; }

private:
    void takeDown();

    std::weak_ptr<platform::DisplayObject> button_;
    std::weak_ptr<platform::DisplayObjectContainer> layer_;
    std::function<void()> onInside_;
    std::function<void()> onEnded_;
    bool active_ = false;
    std::shared_ptr<platform::Sprite> cover_;
    std::shared_ptr<platform::Sprite> hole_;
    std::shared_ptr<tutorial::ui::TutorialArrow> arrow_;
    platform::ScopedListener holeTap_;
    platform::ScopedListener keys_;
    platform::ScopedListener buttonGone_;
    platform::ScopedListener viewSwitched_;
};

} // namespace vess::ui::popups
