#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Trackable.h"
#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
class InteractiveObject;
class Sprite;
class Stage;
} // namespace platform

namespace vess::ui {

// The model and input handling of a scroll bar: moves a bar (the thumb) along a straight track from
// a start to an end point by a fraction 0..1, and announces every move as "moved-ScrollEvent". The
// bar can be dragged, moved by holding the previous or next arrow (distances and speeds in inches),
// sized from the content and view lengths through a renderer, and hidden while idle. It is no
// display object: its owner makes and places the bar, the arrows and the background; lengths and
// points are in the coordinates of the bar's parent, times in seconds.
//
// Holds the bar, the arrows and the background until dispose(); keeps the stage it was made on,
// which must outlive it.
class ScrollBar : public platform::EventDispatcher, public platform::Trackable {
public:
    using Renderer = std::function<void(platform::InteractiveObject& bar, double length)>;
    static constexpr const char* NO_STAGE_ERROR = "Creating new ScrollBar and stage does not exist yet.";
    // Fraction changes below this are ignored.
    static constexpr double MIN_FRACTION_CHANGE = 0.001;

    // Throws NO_STAGE_ERROR without a stage (after the first update).
    ScrollBar(std::shared_ptr<platform::InteractiveObject> bar, double barLength,
              const platform::Point& barStartPoint, const platform::Point& barEndPoint);
    ~ScrollBar() override;
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    [[nodiscard]] const std::shared_ptr<platform::InteractiveObject>& bar() const { return bar_; }
    void setBar(std::shared_ptr<platform::InteractiveObject> value);
    [[nodiscard]] double barLength() const { return barLength_; }
    // Kept within [0, track length].
    void setBarLength(double value);
    [[nodiscard]] const platform::Point& barStartPoint() const { return barStartPoint_; }
    void setBarStartPoint(const platform::Point& value);
    [[nodiscard]] const platform::Point& barEndPoint() const { return barEndPoint_; }
    void setBarEndPoint(const platform::Point& value);
    [[nodiscard]] double barTrackLength() const { return trackVector_.length(); }
    // Moves the end point along the track's direction.
    void setBarTrackLength(double value);
    [[nodiscard]] const Renderer& barRenderer() const { return barRenderer_; }
    // Switches auto-size on.
    void setBarRenderer(Renderer value);
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& barBackground() const {
        return barBackground_;
    }
    void setBarBackground(std::shared_ptr<platform::DisplayObject> value) {
        barBackground_ = std::move(value);
    }
    [[nodiscard]] const std::shared_ptr<platform::InteractiveObject>& buttonPrev() const {
        return buttonPrev_;
    }
    void setButtonPrev(std::shared_ptr<platform::InteractiveObject> value);
    [[nodiscard]] const std::shared_ptr<platform::InteractiveObject>& buttonNext() const {
        return buttonNext_;
    }
    void setButtonNext(std::shared_ptr<platform::InteractiveObject> value);
    [[nodiscard]] double buttonScrollDelay() const { return buttonScrollDelay_; }
    void setButtonScrollDelay(double value);
    [[nodiscard]] double buttonScrollDistance() const { return buttonScrollDistance_; }
    void setButtonScrollDistance(double value);
    [[nodiscard]] double buttonScrollSpeed() const { return buttonScrollSpeed_; }
    void setButtonScrollSpeed(double value);
    [[nodiscard]] int contentLength() const { return contentLength_; }
    // Cut to a whole number by the runtime's int rule (NaN gives 0); negatives count as 0.
    void setContentLength(double value);
    [[nodiscard]] int viewLength() const { return viewLength_; }
    void setViewLength(double value);
    [[nodiscard]] double fraction() const { return fraction_; }
    // NaN is ignored; clamped to 0..1; changes below 0.001 are ignored.
    void setFraction(double value);
    [[nodiscard]] bool autoHideEnabled() const { return autoHideEnabled_; }
    void setAutoHideEnabled(bool value);
    [[nodiscard]] double autoHideDelay() const { return autoHideDelay_; }
    void setAutoHideDelay(double value);
    [[nodiscard]] bool autoSizeEnabled() const { return autoSizeEnabled_; }
    void setAutoSizeEnabled(bool value);
    [[nodiscard]] bool suspendUpdates() const { return suspendUpdates_; }
    // Resuming runs an update.
    void setSuspendUpdates(bool value);
    // Nothing consults it.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    [[nodiscard]] bool isDragging() const { return dragging_; }

    // Places the bar for the fraction and dispatches the move event.
    void update();
    void updateBarSize();
    // By a number of content pixels; direction -1 or +1.
    virtual void scrollContent(int direction, double pixels);
    virtual void dispose();

    // t = (track . point) / (track . track), clamped to 0..1 when constrained.
    virtual void closestPointOnTrackToPoint(const platform::Point& point, platform::Point& pointOnTrack,
                                            bool constrainToTrack = true) const;

protected:
    virtual void handleBarMouseDown(platform::Event& event);
    virtual void handleBarMove(platform::Event& event);
    virtual void handleBarMouseUp(platform::Event& event);

    // The runtime clock in seconds.
    [[nodiscard]] static double now();
    // Whole dots per inch, read at each use.
    [[nodiscard]] static int screenDpi();

private:
    void listenForInput(const std::shared_ptr<platform::InteractiveObject>& object,
                        platform::ScopedListener& slot, void (ScrollBar::*handler)(platform::Event&));
    void handleArrowDown(platform::Event& event);
    void handleArrowUp(platform::Event& event);
    void arrowFrame(platform::Event& event);
    void startAutoHideCheck();
    void autoHideCheck(platform::Event& event);
    void showDragCover();
    void updateTrack();

    std::shared_ptr<platform::InteractiveObject> bar_;
    double barLength_ = 0;
    bool barLengthDirty_ = true;
    bool snapToPixel_ = true;
    bool autoSizeEnabled_ = false;
    double fraction_ = 0;
    int contentLength_ = 0;
    int viewLength_ = 0;
    bool autoHideEnabled_ = false;
    double autoHideDelay_ = 0.65;
    double lastMoveTime_ = 0;
    bool enabled_ = true;
    std::shared_ptr<platform::DisplayObject> barBackground_;
    std::shared_ptr<platform::InteractiveObject> buttonPrev_;
    std::shared_ptr<platform::InteractiveObject> buttonNext_;
    double pressFraction_ = 0;
    double pressTime_ = 0;
    platform::Point pressPoint_;
    std::shared_ptr<platform::Sprite> dragCover_;
    bool dragging_ = false;
    Renderer barRenderer_;
    bool suspendUpdates_ = false;
    bool prevHeld_ = false;
    bool nextHeld_ = false;
    double lastFrameTime_ = 0;
    double buttonScrollDistance_ = 0.25;
    double buttonScrollSpeed_ = 3;
    double buttonScrollDelay_ = 0.35;
    // Plain pointer: the stage outlives the scroll bar.
    platform::Stage* stage_ = nullptr;
    platform::Point trackVector_;
    platform::Point barStartPoint_;
    platform::Point barEndPoint_;
    // Scratch points of the drag: a pointer move allocates nothing.
    platform::Point scratchPointer_;
    platform::Point scratchPress_;
    platform::Point scratchOnTrack_;

    platform::ScopedListener barDown_;
    platform::ScopedListener prevDown_;
    platform::ScopedListener nextDown_;
    platform::ScopedListener dragMoveCapture_, dragMoveBubble_, dragUpCapture_, dragUpBubble_;
    platform::ScopedListener arrowUpCapture_, arrowUpBubble_, arrowFrame_;
    platform::ScopedListener autoHideFrame_;
};

} // namespace vess::ui
