#pragma once

#include <functional>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MouseEvent;
class Rectangle;
class Sprite;
} // namespace platform

namespace vess::ui {

// What a page asks of an arrow that goes at the first tap anywhere (the settings page's).
class IDismissableArrow {
public:
    using ClickHandler = std::function<void(platform::MouseEvent&)>;

    virtual ~IDismissableArrow() = default;
    // The handler runs only for a tap strictly inside the permitted rectangle.
    virtual void addInvisibleSprite(ClickHandler clickHandler) = 0;
    // The target in stage pixels, each time the page lays itself out.
    virtual void updateRect(const platform::Rectangle& permissibleRect) = 0;
    [[nodiscard]] virtual const std::shared_ptr<platform::Sprite>& catcher() const = 0;
    [[nodiscard]] virtual bool catcherShown() const = 0;
};

// Where the toolkit's and the scenes' widgets get the tutorial's pointing arrows. The arrows are
// the tutorial's own widgets, and the tutorial sits above everything it points at, so its wiring
// installs the makers; with none installed nothing is made and the widget goes without an arrow.
class TutorialArrows {
public:
    using Maker = std::function<std::shared_ptr<UIComponentSprite>()>;

    TutorialArrows() = delete;
    // The arrow plays while it is on the stage.
    [[nodiscard]] static std::shared_ptr<UIComponentSprite> make();
    // An arrow that is also an IDismissableArrow.
    [[nodiscard]] static std::shared_ptr<UIComponentSprite> makeDismissable();
    // Empty makers put the default back.
    static void install(Maker arrow, Maker dismissable);
};

} // namespace vess::ui
