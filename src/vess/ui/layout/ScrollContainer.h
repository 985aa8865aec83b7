#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/ui/base/IScrollableSprite.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui {

class SwipeControl;

// A layout container that shows its content through a window, the view bounds, moving along one
// axis: moving the scroll position moves the clip window only, and sends "moved-ScrollEvent" with
// the position's share of the scrollable range. A swipe control (enableSwipeAction) drags it.
// A plain scroll container has no layout direction: its users place the children.
//
// While a scroll is under way the children take no pointer input; a transparent fill over the
// window, drawn at each layout while not scrolling, lets a press between children reach it.
class ScrollContainer : public LayoutContainer, public IScrollableSprite {
public:
    static constexpr const char* SCROLL_POLICY_AUTO = "auto";
    static constexpr const char* SCROLL_POLICY_ON = "on";
    static constexpr const char* SCROLL_POLICY_OFF = "off";
    static constexpr const char* X_AXIS = "x";
    static constexpr const char* Y_AXIS = "y";
    // Share of the pixel bounds counted as content size while off the stage.
    static constexpr double OFF_STAGE_SIZE_FACTOR = 0.2;

    ScrollContainer(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                    std::uint32_t alignment = 0, const r51core::ui::Margins* margins = nullptr,
                    const r51core::ui::Padding* padding = nullptr);
    ~ScrollContainer() override;

    // Null until enableSwipeAction.
    [[nodiscard]] SwipeControl* scrollController() const { return swipe_.get(); }
    [[nodiscard]] bool scrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool value);
    [[nodiscard]] bool isScrolling() const { return isScrolling_; }
    // Replaces the swipe control with a new one on the current axis.
    void enableSwipeAction(bool paginated = true);

    // --- IScrollableSprite
    void beginScroll() override;
    void endScroll() override;
    [[nodiscard]] const platform::Rectangle& viewBounds() const override { return viewBounds_; }
    // With dimensions it becomes the clip window, its origin the content offset.
    void setViewBounds(const platform::Rectangle& value) override;
    [[nodiscard]] platform::Stage* stage() const override { return LayoutContainer::stage(); }
    [[nodiscard]] double width() const override { return LayoutContainer::width(); }
    [[nodiscard]] double height() const override { return LayoutContainer::height(); }
    [[nodiscard]] double explicitWidth() const override { return LayoutContainer::explicitWidth(); }
    [[nodiscard]] double explicitHeight() const override { return LayoutContainer::explicitHeight(); }
    // The whole content's size (not only the window's): its stage pixel bounds, read when asked.
    [[nodiscard]] double actualWidth() const override;
    [[nodiscard]] double actualHeight() const override;
    [[nodiscard]] int numPages() const override { return 1; }
    // Mended: there is nothing to page to, so the completion runs at once; a page-mode drag on a
    // plain container would otherwise never end and leave its children without input.
    void gotoPage(unsigned pageNum, std::function<void()> onComplete = nullptr, bool animate = true) override;
    void invalidate() override { LayoutContainer::invalidate(); }
    [[nodiscard]] double scrollPosOnAxis() const override;
    // Not clamped here (the swipe control clamps).
    void setScrollPosOnAxis(double value) override;
    [[nodiscard]] const std::string& scrollDir() const override { return scrollDir_; }
    void setScrollDir(const std::string& value) override { scrollDir_ = value; }
    [[nodiscard]] const std::optional<platform::Rectangle>& scrollRect() const override {
        return LayoutContainer::scrollRect();
    }
    void setScrollRect(std::optional<platform::Rectangle> value) override {
        LayoutContainer::setScrollRect(std::move(value));
    }
    [[nodiscard]] platform::EventDispatcher& scrollDispatcher() override { return *this; }

    void dispose() override;

protected:
    bool draw() override;
    void dimensionsRefreshed(bool performInvalidation = false, bool dispatchAnEvent = false,
                             bool eventBubbles = false) override;
    // The window's size from the explicit size, or the measured one when there is none.
    virtual void updateBounds();
    virtual void drawScroller();
    virtual void clearScroller();
    void applyViewBounds();
    // Whole-pixel stage bounds of all the content, times the size factor and the scale ratio.
    [[nodiscard]] platform::Rectangle contentPixelBounds() const;

    std::string scrollDir_ = X_AXIS;
    platform::Rectangle viewBounds_;
    bool isScrolling_ = false;
    bool savedMouseChildren_ = false;
    bool scrollEnabled_ = true;
    std::unique_ptr<SwipeControl> swipe_;
};

} // namespace vess::ui
