#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace vess::ui {

class ScrollBar;
class ScrollContainer;
class ScrollEvent;

// Couples a scroll container and a scroll bar both ways: scrolling the container moves the bar,
// moving the bar scrolls the container. Each side's echo arrives while the setter that caused it
// runs, with that side's flag on, and is dropped: no move goes round more than once.
//
// Holds both until dispose().
class ScrollContainerScrollBarMediator {
public:
    static constexpr const char* INVALID_ARGUMENTS = "Expecting valid ScrollContainer and ScrollBar.";

    // Throws INVALID_ARGUMENTS when either is missing.
    ScrollContainerScrollBarMediator(std::shared_ptr<ScrollContainer> scrollContainer,
                                     std::shared_ptr<ScrollBar> scrollBar);
    ScrollContainerScrollBarMediator(const ScrollContainerScrollBarMediator&) = delete;
    ScrollContainerScrollBarMediator& operator=(const ScrollContainerScrollBarMediator&) = delete;

    // The bar's content and view lengths from the container, along its scroll axis.
    void updateMeasurements();
    void handleScrollBarMoved(ScrollEvent& event);
    [[nodiscard]] const std::shared_ptr<ScrollBar>& scrollBar() const { return scrollBar_; }
    [[nodiscard]] const std::shared_ptr<ScrollContainer>& scrollContainer() const { return scrollContainer_; }
    void dispose();

private:
    void handleContainerMoved(ScrollEvent& event);

    std::shared_ptr<ScrollContainer> scrollContainer_;
    std::shared_ptr<ScrollBar> scrollBar_;
    bool ignoreBarMoves_ = false;
    bool ignoreContainerMoves_ = false;
    platform::ScopedListener containerMoved_;
    platform::ScopedListener barMoved_;
};

} // namespace vess::ui
