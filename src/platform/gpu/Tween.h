#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/Animatable.h"
#include "platform/gpu/Transitions.h"

namespace platform::gpu {

class DisplayObject;
class Juggler;

// Animates numeric properties of a target over `time` seconds with an easing curve (quadratic
// ease-out by default). Start values are read when the tween starts (after its delay); at that
// moment it takes the same properties of the same target over from any other tween in its
// juggler, which stops animating them.
//
// Display objects have the named properties "x", "y", "scaleX", "scaleY", "scale", "rotation",
// "alpha", "pivotX", "pivotY", "skewX", "skewY"; any other property is given by accessors.
class Tween : public Animatable {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // `target` identifies the tween's object for take-over and removeTweens; it is not owned.
    Tween(const void* target, double time, const std::string& transition = Transitions::EASE_OUT);
    // A display object is held weakly; the tween stops when it is gone.
    Tween(const std::shared_ptr<DisplayObject>& target, double time,
          const std::string& transition = Transitions::EASE_OUT);

    // A named property of the display object target. Throws ArgumentError for an unknown name.
    Tween& animate(const std::string& property, double endValue);
    Tween& animate(const std::string& property, Getter get, Setter set, double endValue);
    // Moves "x" and "y" along a quadratic curve through a control point (both display object
    // properties, or the given accessors).
    Tween& moveAlongCurve(double controlX, double controlY, double endX, double endY);
    Tween& scaleTo(double factor) { return animate("scale", factor); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }

    void setTransition(const std::string& name) { transition_ = Transitions::get(name); }
    void setTransitionFunc(Transitions::Function fn) { transition_ = std::move(fn); }
    void setDelay(double seconds) { delay_ = seconds; }
    // Total runs; 0 repeats forever.
    void setRepeatCount(int n) { repeatCount_ = n; }
    void setRepeatDelay(double seconds) { repeatDelay_ = seconds; }
    // Every other run goes backwards.
    void setReverse(bool on) { reverse_ = on; }
    void setOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void setOnRepeat(std::function<void()> fn) { onRepeat_ = std::move(fn); }
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    [[nodiscard]] bool paused() const { return paused_; }
    // Leaves the properties where they are and removes the tween from its juggler; no onComplete.
    void stop();

    [[nodiscard]] const void* target() const { return target_; }
    [[nodiscard]] double totalTime() const { return time_; }
    [[nodiscard]] double currentTime() const { return current_; }
    [[nodiscard]] bool isComplete() const { return complete_; }
    [[nodiscard]] bool animates(const std::string& property) const;
    // Stops animating a property (another tween took it over).
    void dropProperty(const std::string& property);

    void advanceTime(double seconds) override;

    // Set by the juggler that holds the tween.
    void setJuggler(Juggler* juggler) { juggler_ = juggler; }

private:
    struct Property {
        std::string name;
        Getter get;
        Setter set;
        double start = 0;
        double end = 0;
        // Curves: the other coordinate's property index and the control value.
        bool curve = false;
        double control = 0;
    };
    void start();
    void apply(double ratio);
    [[nodiscard]] bool targetGone() const;

    const void* target_;
    std::weak_ptr<DisplayObject> display_;
    bool hasDisplay_ = false;
    double time_;
    double current_ = 0;
    double delay_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    int runs_ = 0;
    bool reverse_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    Transitions::Function transition_;
    std::vector<Property> properties_;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
    Juggler* juggler_ = nullptr;
};

} // namespace platform::gpu
