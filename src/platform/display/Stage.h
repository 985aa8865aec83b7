#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

enum class TouchPhase { Begin, Move, End, Cancel };

// The root of the display tree and the entry point of input. The runtime (or a test) makes one
// with std::make_shared; the latest one made that is still alive is Stage::current(), and only that
// one runs the frames. Keep it in an object the runtime owns, not in a static: it unregisters its
// frame handler from MainLoop when destroyed.
//
// Frames. The stage registers a frame handler on MainLoop when it is made. Each frame:
//   1. the pointer's over/out state is checked again at its last position (the tree may have moved
//      under a still pointer);
//   2. "enterFrame" goes to every live display object that listens, on a stage or not, in creation
//      order (a broadcast: each object is the target, with no capture or bubble phase);
//   3. playing MovieClips advance one frame (building their frame's children);
//   4. "frameConstructed" is broadcast; frame scripts of clips that entered a frame run;
//   5. "exitFrame" is broadcast;
//   6. after invalidate(), "render" goes to the listening objects on this stage.
// A listener that throws is reported as an uncaught error; the rest of the frame goes on.
//
// Pointer input (stage coordinates). The target is the topmost visible object under the point:
// children are tried from the top; an object with a scrollRect or mask takes hits only inside it;
// masks take no hits; a sprite with a hitArea takes hits on the hitArea's shape and its children
// none; a container with mouseChildren false is the target for hits on its children; a hit on a
// plain object (Shape, Bitmap) targets its parent; an object with mouseEnabled false lets hits on
// its own drawing through (its children can still be targets). With nothing hit the stage is the
// target.
//   A change of target dispatches, in this order: "mouseOut" on the old target, "rollOut" on each
//   old ancestor (the old target included) that the new target is not inside, innermost first,
//   "rollOver" on each new ancestor that the old target was not inside, outermost first, then
//   "mouseOver" on the new target. Then comes the "mouseMove".
//   Press and release: "mouseDown" on the target; "mouseUp" on the target of the release, then
//   "click" when it is the object that got the press ("doubleClick" in place of the second click
//   when doubleClickEnabled and within 500 ms), else "releaseOutside" on the pressed object when
//   the release is outside it.
//   Touch: with Multitouch in "touchPoint" mode each point gets the touch events, with its own
//   over/out state and "touchTap" when it ends on the object it began on; points end with
//   "touchOut"/"touchRollOut". In every mode the primary point (the first of a contact) also acts
//   as the mouse unless setTouchEmulatesMouse(false) (the desktop runtime must then not feed SDL's
//   synthetic mouse events for touches as well).
//   Zoom gestures are dispatched only in "gesture" mode; the wheel is always "mouseWheel". Ctrl+wheel
//   becoming a zoom gesture is the desktop runtime's choice, not made here.
//   Keys go to the focus when it is on this stage, else to the stage. A "keyDown" of Keyboard::BACK
//   is cancelable; unless prevented, the stage then calls NativeApplication::exit(). A key event
//   whose default is not prevented then gets the focus's keyDefaultAction (typing in a text field).
class Stage : public DisplayObjectContainer {
public:
    static constexpr double DOUBLE_CLICK_MS = 500;

    explicit Stage(int stageWidth = 960, int stageHeight = 640);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The latest stage made that is still alive (the one before it once it is gone), or null.
    [[nodiscard]] static Stage* current();

    // --- size and display
    [[nodiscard]] int stageWidth() const { return stageWidth_; }
    [[nodiscard]] int stageHeight() const { return stageHeight_; }
    // Changes the size and dispatches "resize" (only when it changed).
    void resize(int width, int height);
    // The size of the drawable area when full screen; on desktop the window's drawable size.
    [[nodiscard]] int fullScreenWidth() const { return fullScreenWidth_; }
    [[nodiscard]] int fullScreenHeight() const { return fullScreenHeight_; }
    void setFullScreenSize(int width, int height);
    [[nodiscard]] const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(const std::string& mode) { scaleMode_ = mode; }
    [[nodiscard]] const std::string& align() const { return align_; }
    void setAlign(const std::string& a) { align_ = a; }
    [[nodiscard]] const std::string& quality() const { return quality_; }
    void setQuality(const std::string& q) { quality_ = q; }
    // Background colour, 0xRRGGBB.
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);
    // "normal", "fullScreen" or "fullScreenInteractive"; other values are an ArgumentError (#2008).
    // A change dispatches "fullScreen" and calls the handler the desktop runtime set to apply it.
    [[nodiscard]] const std::string& displayState() const { return displayState_; }
    void setDisplayState(const std::string& state);
    void setDisplayStateHandler(std::function<void(const std::string&)> handler) {
        displayStateHandler_ = std::move(handler);
    }
    // The loader's parameters (empty on desktop).
    [[nodiscard]] const std::map<std::string, std::string>& loaderParameters() const { return parameters_; }
    void setLoaderParameters(std::map<std::string, std::string> p) { parameters_ = std::move(p); }

    // The main loop's frame rate.
    [[nodiscard]] double frameRate() const;
    void setFrameRate(double fps);
    // Asks for a "render" broadcast at the end of the next frame.
    void invalidate() { invalidated_ = true; }

    // --- focus
    [[nodiscard]] std::shared_ptr<InteractiveObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<InteractiveObject>& o) { focus_ = o; }

    // --- input from the runtime (stage coordinates; button 0 left, 1 middle, 2 right)
    void handlePointerDown(double x, double y, int button = 0, unsigned modifiers = 0);
    void handlePointerMove(double x, double y, unsigned modifiers = 0);
    void handlePointerUp(double x, double y, int button = 0, unsigned modifiers = 0);
    // The pointer left the window: out events for everything it was over, then "mouseLeave".
    void handlePointerLeave();
    void handleWheel(double x, double y, int delta, bool ctrl = false, unsigned modifiers = 0);
    void handleTouch(int id, TouchPhase phase, double x, double y, double pressure = 1);
    // Returns false when a listener prevented the event's default.
    bool handleKey(bool down, std::uint32_t keyCode, std::uint32_t charCode = 0, unsigned modifiers = 0);
    // Returns whether an event was dispatched (only in "gesture" mode).
    bool handleZoomGesture(double scaleX, double scaleY, double x, double y, const std::string& phase);
    void setTouchEmulatesMouse(bool v) { touchEmulatesMouse_ = v; }

    // The pointer's last position in stage coordinates.
    [[nodiscard]] Point pointerPosition() const { return pointer_; }
    [[nodiscard]] bool pointerButtonDown() const { return buttonDown_; }
    // The object pointer input at this stage point would target (the stage when nothing else).
    [[nodiscard]] std::shared_ptr<InteractiveObject> hitTarget(double x, double y);
    // The interactive objects the pointer is over, target first, the stage last.
    [[nodiscard]] std::vector<std::shared_ptr<InteractiveObject>> pointerChain() const;

    // Whether the pointer is over a sprite in buttonMode that uses the hand cursor (the desktop
    // runtime switches the system cursor on it).
    [[nodiscard]] bool wantsHandCursor() const;

    // One frame of the pipeline described above; called by the main loop.
    void runFrame();

private:
    using Chain = std::vector<std::weak_ptr<InteractiveObject>>;
    struct TouchState {
        Chain over;
        std::weak_ptr<InteractiveObject> began;
        bool primary = false;
    };

    std::shared_ptr<InteractiveObject> self();
    void updateHover(Chain& chain, const std::shared_ptr<InteractiveObject>& target, unsigned modifiers);
    std::shared_ptr<InteractiveObject> movePointerTo(double x, double y, unsigned modifiers);
    void dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                       unsigned modifiers, const std::shared_ptr<InteractiveObject>& related = nullptr,
                       int delta = 0, bool cancelable = false);
    void dispatchTouch(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                       int id, double x, double y, double pressure,
                       const std::shared_ptr<InteractiveObject>& related = nullptr);
    void broadcast(const char* type, bool onThisStageOnly);

    int stageWidth_;
    int stageHeight_;
    int fullScreenWidth_;
    int fullScreenHeight_;
    std::string scaleMode_ = "showAll";
    std::string align_;
    std::string quality_ = "high";
    std::uint32_t color_ = 0xFFFFFF;
    std::string displayState_ = "normal";
    std::function<void(const std::string&)> displayStateHandler_;
    std::map<std::string, std::string> parameters_;
    bool invalidated_ = false;
    std::weak_ptr<InteractiveObject> focus_;
    MainLoop::TaskId frameHandler_ = 0;

    Point pointer_;
    bool pointerSeen_ = false;
    bool buttonDown_ = false;
    unsigned lastModifiers_ = 0;
    Chain mouseOver_;
    std::weak_ptr<InteractiveObject> pressed_[3];
    std::weak_ptr<InteractiveObject> lastClickTarget_;
    double lastClickAt_ = -1e18;
    std::map<int, TouchState> touches_;
    bool touchEmulatesMouse_ = true;
    // Mouse emulation of a touch point follows only the point that began it.
    int primaryTouch_ = -1;
};

} // namespace platform
