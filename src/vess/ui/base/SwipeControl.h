#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Trackable.h"
#include "platform/display/Point.h"

namespace vess::ui {

class IScrollableSprite;

// Turns finger drags on a scrollable target into scroll positions: freely (the content stays where
// the finger leaves it, no inertia) or page by page (the release speed picks the page, the target
// animates to it). A press becomes a drag only after 0.045 inch of travel along the axis, so a tap
// still reaches the target's children; during a drag the children take no input.
//
// Holds the target by plain pointer: the target (the container that owns this control) outlives
// it, or is cleared first with setTarget(nullptr).
class SwipeControl : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* X_AXIS = "x";
    static constexpr const char* Y_AXIS = "y";
    static constexpr double MIN_DRAG_INCHES = 0.045;
    static constexpr std::size_t MAX_SAMPLES = 4;
    // Newest first.
    static constexpr std::array<double, MAX_SAMPLES> WEIGHTS = {2, 1.66, 1.33, 1};
    static constexpr double CURRENT_VELOCITY_WEIGHT = 2.33;
    // Inches per second.
    static constexpr double MIN_VELOCITY_PER_PAGE = 5;

    // Throws ArgumentError "Invalid scrollDir" for an empty axis.
    SwipeControl(IScrollableSprite* target, const std::string& scrollDir, bool snapToPage = true);
    ~SwipeControl() override;
    SwipeControl(const SwipeControl&) = delete;
    SwipeControl& operator=(const SwipeControl&) = delete;

    [[nodiscard]] IScrollableSprite* target() const { return target_; }
    // Drops every listener on the old target, then listens for presses on the new one.
    void setTarget(IScrollableSprite* value);
    void dispose();

    [[nodiscard]] bool enabled() const { return enabled_; }
    // Switching off ends a drag under way.
    void setEnabled(bool value);
    [[nodiscard]] double scrollPosOnAxis() const { return scrollPosOnAxis_; }
    // Clamped to [0, maxScrollMag]; a change moves the target.
    void setScrollPosOnAxis(double value);
    [[nodiscard]] double maxScrollMag() const { return maxScrollMag_; }
    void setMaxScrollMag(double value) { maxScrollMag_ = value; }
    [[nodiscard]] const std::string& scrollDir() const { return scrollDir_; }
    [[nodiscard]] bool snapToPage() const { return snapToPage_; }
    // Animates nothing: ends the drag when the position already is `target`.
    void throwTo(double target = std::numeric_limits<double>::quiet_NaN(), double duration = 0.5);

    // Halves round up (towards positive infinity).
    [[nodiscard]] static double roundToPrecision(double number, int precision = 0);
    // `nearest` 0 gives `number` back.
    [[nodiscard]] static double roundDownToNearest(double number, double nearest = 1);
    [[nodiscard]] static double roundUpToNearest(double number, double nearest = 1);
    [[nodiscard]] static double roundToNearest(double number, double nearest = 1);

protected:
    virtual void start(platform::Event& e);
    virtual void update(platform::Event& e);
    virtual void end(platform::Event& e);
    // `velocity` in pixels per millisecond along the axis.
    virtual void throwDir(double velocity);
    virtual void recordCurrentPosition();
    virtual void beginDrag();
    virtual void endDrag();
    [[nodiscard]] virtual double getMax() const;
    // Read at every use: the dots per inch can change (tests set them).
    [[nodiscard]] virtual double pixelsToInches(double pixels) const;
    virtual void drawScroller() {}

    [[nodiscard]] double alongAxis(const platform::Point& p) const { return xAxis_ ? p.x : p.y; }
    void removePressListeners();

    IScrollableSprite* target_ = nullptr;
    std::string scrollDir_;
    bool xAxis_ = false;
    bool snapToPage_ = true;
    bool enabled_ = true;
    bool dragging_ = false;
    int lastSampleTime_ = 0;
    double startScrollPos_ = 0;
    double scrollPosOnAxis_ = 0;
    double maxScrollMag_ = 0;
    double scaleFactor_ = 1;
    // Kept for the control's whole life: nothing is made per frame.
    platform::Point startPoint_;
    platform::Point lastPoint_;
    platform::Point currentPoint_;
    platform::Point lastDelta_;
    platform::Point velocity_;
    std::array<double, MAX_SAMPLES> samples_{};
    std::size_t sampleCount_ = 0;

private:
    platform::ScopedListener press_;
    platform::ScopedListener frame_;
    platform::ScopedListener release_;
    platform::ScopedListener releaseOutside_;
};

} // namespace vess::ui
