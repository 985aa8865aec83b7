#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"

namespace platform {
class EventDispatcher;
class Stage;
} // namespace platform

namespace vess::ui {

// What a swipe control needs of the object it drags: its window, its sizes, its pages and the
// start and end of a scroll. The object is an event dispatcher (a display object in practice):
// the control listens to presses, frames and releases on `scrollDispatcher()`.
class IScrollableSprite {
public:
    virtual ~IScrollableSprite() = default;

    // Children lose pointer input between the two, so a drag is not taken for a tap.
    virtual void beginScroll() = 0;
    virtual void endScroll() = 0;
    [[nodiscard]] virtual const platform::Rectangle& viewBounds() const = 0;
    virtual void setViewBounds(const platform::Rectangle& value) = 0;
    [[nodiscard]] virtual platform::Stage* stage() const = 0;
    [[nodiscard]] virtual double width() const = 0;
    [[nodiscard]] virtual double height() const = 0;
    [[nodiscard]] virtual double explicitWidth() const = 0;
    [[nodiscard]] virtual double explicitHeight() const = 0;
    // The content's size, of which the window shows a part.
    [[nodiscard]] virtual double actualWidth() const = 0;
    [[nodiscard]] virtual double actualHeight() const = 0;
    [[nodiscard]] virtual int numPages() const = 0;
    virtual void gotoPage(unsigned pageNum, std::function<void()> onComplete = nullptr,
                          bool animate = true) = 0;
    virtual void invalidate() = 0;
    [[nodiscard]] virtual double scrollPosOnAxis() const = 0;
    virtual void setScrollPosOnAxis(double value) = 0;
    [[nodiscard]] virtual const std::string& scrollDir() const = 0;
    virtual void setScrollDir(const std::string& value) = 0;
    // The clip window.
    [[nodiscard]] virtual const std::optional<platform::Rectangle>& scrollRect() const = 0;
    virtual void setScrollRect(std::optional<platform::Rectangle> value) = 0;

    [[nodiscard]] virtual platform::EventDispatcher& scrollDispatcher() = 0;
};

} // namespace vess::ui
