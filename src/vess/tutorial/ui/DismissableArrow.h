#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Rectangle.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/ui/base/TutorialArrows.h"

namespace platform {
class MouseEvent;
class Sprite;
} // namespace platform
namespace r51core::ui {
class UIComponent;
}

namespace vess::tutorial::ui {

// An arrow that goes at the first tap anywhere: an invisible catcher above the popups takes that
// tap, calls the handler only when it lay strictly inside the permitted rectangle (stage pixels),
// and then leaves with the arrow hidden. It switches no input off: the catcher alone stops the tap.
class DismissableArrow : public TutorialArrow, public vess::ui::IDismissableArrow {
public:
    using ClickHandler = vess::ui::IDismissableArrow::ClickHandler;

    explicit DismissableArrow(ConstructionKey key);
    ~DismissableArrow() override;

    [[nodiscard]] static std::shared_ptr<DismissableArrow> make() { return create<DismissableArrow>(); }

    void addInvisibleSprite(ClickHandler clickHandler) override;
    // The caller's target in stage pixels, each time it lays itself out.
    void updateRect(const platform::Rectangle& permissibleRect) override {
        _permissibleRect = permissibleRect;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& catcher() const override { return _blankSprite; }
    [[nodiscard]] bool catcherShown() const override;

    void dispose() override;

private:
    void onCatcherClick(platform::MouseEvent& event);
    void takeCatcherOff();
    void takeCatcherDown();

    std::shared_ptr<platform::Sprite> _blankSprite;
    std::shared_ptr<r51core::ui::UIComponent> _blankSpriteComponent;
    std::optional<platform::Rectangle> _permissibleRect;
    ClickHandler _clickHandler;
    platform::ScopedListener catcherClick_;
};

} // namespace vess::tutorial::ui
