#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/scrolling/ScrollBarUI.h"

namespace platform {
class Sprite;
}

namespace vess::ui {

class ScrollBarTweened;
class ScrollContainer;
class ScrollContainerScrollBarMediator;

// The touch devices' scroll bar: a thin, half-transparent bar with round ends along the right edge
// (vertical) or the bottom edge (horizontal) of its container, as long as the visible share of the
// content, hidden while idle and left out when the content exceeds the view by 20 px or less. It
// needs no assets. Its owner adds it to the container's parent (the track's points are in that
// parent's coordinates, the widget stays at (0, 0)) and calls reposition() after its layout.
//
// Holds the container until dispose().
class VessDeviceScrollBar : public ScrollBarUI {
public:
    static constexpr const char* HORZ = "horz";
    static constexpr const char* VERT = "vert";
    static constexpr const char* INVALID_ORIENTATION = "[VessDeviceScrollBar] Invalid orientation: ";
    static constexpr std::uint32_t BAR_COLOR = 0x5A4129;
    static constexpr double BAR_ALPHA = 0.5;
    // Content this much longer than the view, or less, shows no bar.
    static constexpr double MIN_OVERFLOW = 20;

    // Throws INVALID_ORIENTATION followed by the orientation for anything but "vert" and "horz".
    VessDeviceScrollBar(ConstructionKey key, std::shared_ptr<ScrollContainer> scrollContainer,
                        const std::string& orientation = VERT, double offsetLeft = 0, double offsetRight = 0,
                        double offsetTop = 0, double offsetBottom = 0);
    ~VessDeviceScrollBar() override;

    void reposition() override;
    [[nodiscard]] double offsetLeft() const { return offsetLeft_; }
    [[nodiscard]] double offsetRight() const { return offsetRight_; }
    [[nodiscard]] double offsetTop() const { return offsetTop_; }
    [[nodiscard]] double offsetBottom() const { return offsetBottom_; }
    // Divided by the stage's UI scale when applied.
    void setOffsetLeft(double value);
    void setOffsetRight(double value);
    void setOffsetTop(double value);
    void setOffsetBottom(double value);
    [[nodiscard]] const std::shared_ptr<ScrollBarTweened>& scrollBar() const { return scrollBar_; }
    [[nodiscard]] const std::shared_ptr<ScrollContainer>& scrollContainer() const { return container_; }
    // A different container gets a new coupling and a new set-up with the same bar.
    void setScrollContainer(std::shared_ptr<ScrollContainer> value);
    [[nodiscard]] const std::string& orientation() const { return orientation_; }
    [[nodiscard]] int barWidth() const { return barWidth_; }
    // The drawn thumb; a child of this widget only while shown.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& barSprite() const { return bar_; }

    void dispose() override;

protected:
    void constructed() override;

private:
    void setUp();
    void drawBar(double length);
    void handleResize(platform::Event& e);
    [[nodiscard]] bool vertical() const { return orientation_ == VERT; }

    std::shared_ptr<ScrollContainer> container_;
    std::shared_ptr<ScrollBarTweened> scrollBar_;
    std::unique_ptr<ScrollContainerScrollBarMediator> mediator_;
    std::shared_ptr<platform::Sprite> bar_;
    bool repositionBlocked_ = false;
    std::uint32_t barColor_ = BAR_COLOR;
    double barAlpha_ = BAR_ALPHA;
    double offsetLeft_;
    double offsetRight_;
    double offsetTop_;
    double offsetBottom_;
    std::string orientation_;
    int barWidth_ = 10;
    platform::ScopedListener containerResize_;
};

} // namespace vess::ui
