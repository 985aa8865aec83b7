#pragma once

#include "vess/ui/base/scrolling/ScrollBar.h"

namespace vess::ui {

// A scroll bar whose arrow moves (and scrollContent calls) glide: the fraction is tweened with a
// quadratic ease-out on the toolkit's juggler, each step through the fraction setter, so every
// step moves the bar and sends the move event. Drags still set the fraction directly.
class ScrollBarTweened : public ScrollBar {
public:
    using ScrollBar::ScrollBar;
    ~ScrollBarTweened() override;

    bool tweeningEnabled = true;
    [[nodiscard]] double tweenDuration() const { return tweenDuration_; }
    // NaN is ignored, negatives count as 0.
    void setTweenDuration(double seconds);
    [[nodiscard]] double tweenFraction() const { return fraction(); }
    // Starts a tween of the fraction to the value, taking over from a running one.
    void setTweenFraction(double value);

    void scrollContent(int direction, double pixels) override;
    void dispose() override;

private:
    double tweenDuration_ = 0.2;
};

} // namespace vess::ui
