/*
 * Turns raw pointer, touch, gesture and key input into events on the display tree, and runs the
 * steps of a frame. Pointer input first stores the position, then finds a target by a top-down
 * search, then moves the hover chain, and only then dispatches its own event, since the dispatch
 * reads the stored position and button state. Hover chains, presses and touch points hold objects
 * weakly, so listeners may drop objects between events. Mouse and touch share one crossing
 * routine, each with its own stored chain. The primary touch point can be replayed through the
 * mouse handlers.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TransformGestureEvent.h"

namespace platform {

namespace {

// Live stages in order of making; the last is the current one.
std::vector<Stage*>& stages() {
    static auto* all = new std::vector<Stage*>(); // never destroyed: a stage held by a static may outlive it
    return *all;
}

// A shared_ptr to an interactive object, or a non-owning one when it is not held by a shared_ptr
// (a stage made on the stack in a test).
std::shared_ptr<InteractiveObject> sharedInteractive(InteractiveObject* o) {
    if (o == nullptr) {
        return nullptr;
    }
    // Shares ownership with the existing holders, so the object stays alive while its event is
    // dispatched.
    if (auto s = o->weak_from_this().lock()) {
        return std::static_pointer_cast<InteractiveObject>(s);
    }
    // An aliasing shared_ptr with an empty owner: get() returns `o`, but nothing is kept alive or
    // deleted through it.
    return std::shared_ptr<InteractiveObject>(std::shared_ptr<void>(), o);
}

// Tests the object's own drawing without its children; `local` must be in the object's own
// coordinates.
bool hitsOwnGraphics(const DisplayObject& o, const Point& local) {
    const Graphics* g = o.graphics();
    return g != nullptr && !g->empty() && g->hitTest(local.x, local.y);
}

// The interactive target among the children of `c` at the global point, or null. `plainHit` is set
// when the topmost object hit is a plain (non-interactive) one, whose hit belongs to `c`.
InteractiveObject* targetAmong(const DisplayObjectContainer& c, const Point& g, bool& plainHit) {
    plainHit = false;
    const auto& kids = c.children();
    // Later children are drawn on top, so walking backwards meets the topmost one first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& ch = **it;
        // Skipping here drops the whole subtree, so children of a hidden or clipped container are
        // not tried either.
        if (!ch.visible() || ch.isMask() || !ch.passesClip(g)) {
            continue;
        }
        if (auto* sp = dynamic_cast<Sprite*>(&ch)) {
            // This comes before the container branch because a hitArea replaces both the sprite's
            // drawing and its children as the hit shape.
            if (auto area = sp->hitArea()) {
                if (area->hitsContent(area->globalToLocal(g), false)) {
                    if (sp->mouseEnabled()) {
                        return sp;
                    }
                }
                // Reached on a miss and also on a hit with mouseEnabled off; either way the search
                // goes on with the siblings below, not with this sprite's children.
                continue;
            }
        }
        if (auto* cc = dynamic_cast<DisplayObjectContainer*>(&ch)) {
            Point local = cc->globalToLocal(g);
            // With mouseChildren off the children count only as shape: a hit on one of them yields
            // the container itself, or nothing if mouseEnabled is off too.
            if (!cc->mouseChildren()) {
                if (cc->mouseEnabled() && cc->hitsContent(local, true)) {
                    return cc;
                }
                continue;
            }
            bool childPlain = false;
            if (InteractiveObject* t = targetAmong(*cc, g, childPlain)) {
                return t;
            }
            // A plain hit inside the container counts as a hit on the container. For a Shape in
            // sprite A, the inner call returns null with childPlain true, and A becomes the
            // target. If A has mouseEnabled off, the hit is not passed up to A's parent; siblings
            // under A are tried instead.
            if (childPlain || hitsOwnGraphics(*cc, local)) {
                if (cc->mouseEnabled()) {
                    return cc;
                }
            }
            continue;
        }
        if (auto* io = dynamic_cast<InteractiveObject*>(&ch)) {
            if (io->mouseEnabled() && io->hitsContent(io->globalToLocal(g), true)) {
                return io;
            }
            continue;
        }
        if (ch.hitsContent(ch.globalToLocal(g), true)) {
            // Ends the search at this level: a plain object covers the siblings below it, and the
            // caller decides whether `c` takes the hit.
            plainHit = true;
            return nullptr;
        }
    }
    return nullptr;
}

// Strong pointers to the entries still alive, in the same order. Dead entries are left out, so the
// first result need not be the chain's first entry.
std::vector<std::shared_ptr<InteractiveObject>>
lock(const std::vector<std::weak_ptr<InteractiveObject>>& chain) {
    std::vector<std::shared_ptr<InteractiveObject>> out;
    for (const auto& w : chain) {
        if (auto s = w.lock()) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

// The target followed by its ancestors up to the root, innermost first. A null target gives an
// empty chain, which crossTo treats as being over nothing.
std::vector<std::shared_ptr<InteractiveObject>> chainOf(const std::shared_ptr<InteractiveObject>& target) {
    std::vector<std::shared_ptr<InteractiveObject>> out;
    if (!target) {
        return out;
    }
    out.push_back(target);
    for (DisplayObjectContainer* p = target->parent(); p != nullptr; p = p->parent()) {
        out.push_back(sharedInteractive(p));
    }
    return out;
}

// Compares addresses, so owning and non-owning pointers to the same object match.
bool inChain(const std::vector<std::shared_ptr<InteractiveObject>>& chain, const InteractiveObject* o) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.get() == o; });
}

// The order of the values matters: they index the event name tables in updateHover and
// handleTouch.
enum class Crossing { Out, RollOut, RollOver, Over };

// Moves an over state to a new target and reports the crossings in the runtime's order: out from
// the old target, roll-out from each old ancestor the new target is not inside (innermost first),
// roll-over on each new ancestor the old target was not inside (outermost first), over on the new
// target. `send(object, crossing, related)`.
template <class Send>
void crossTo(std::vector<std::weak_ptr<InteractiveObject>>& stored,
             const std::shared_ptr<InteractiveObject>& target, Send&& send) {
    // Locked before `stored` is overwritten, so the old objects stay alive until each has had its
    // events.
    auto oldChain = lock(stored);
    // Taken from the stored front rather than from oldChain: if the old target has died, oldChain
    // starts with an ancestor, which must not get the Out meant for the target.
    std::shared_ptr<InteractiveObject> old = stored.empty() ? nullptr : stored.front().lock();
    if (old == target && !stored.empty()) {
        return;
    }
    auto newChain = chainOf(target);
    // Stored before anything is sent, so a listener that causes another hover update starts from
    // the new chain and does not repeat these crossings.
    stored.assign(newChain.begin(), newChain.end());
    if (old) {
        send(old, Crossing::Out, target);
    }
    // Moving from A to B, both inside P, the chains are A, P, stage and B, P, stage. A gets Out
    // and RollOut, B gets RollOver and Over, and P and the stage, being in both chains, get no
    // roll events.
    for (const auto& o : oldChain) {
        if (!inChain(newChain, o.get())) {
            send(o, Crossing::RollOut, target);
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!inChain(oldChain, it->get())) {
            send(*it, Crossing::RollOver, old);
        }
    }
    if (target) {
        send(target, Crossing::Over, old);
    }
}

// Works for any event type with these three flags; commandKey is left to the callers.
template <class E> void setModifiers(E& e, unsigned m) {
    e.ctrlKey = (m & Keyboard::MOD_CTRL) != 0;
    e.altKey = (m & Keyboard::MOD_ALT) != 0;
    e.shiftKey = (m & Keyboard::MOD_SHIFT) != 0;
}

} // namespace

Stage::Stage(int w, int h) : stageWidth_(w), stageHeight_(h), fullScreenWidth_(w), fullScreenHeight_(h) {
    stages().push_back(this);
    // The handler captures a bare `this`, so it must be removed before the stage is gone; the
    // destructor does that.
    frameHandler_ = MainLoop::instance().addFrameHandler(FramePhase::Events, [this] { runFrame(); });
}

Stage::~Stage() {
    MainLoop::instance().removeFrameHandler(frameHandler_);
    // Erases by value, wherever the stage stands in the list; if it was the last, the one made
    // before it becomes current.
    std::erase(stages(), this);
}

Stage* Stage::current() {
    return stages().empty() ? nullptr : stages().back();
}

std::shared_ptr<InteractiveObject> Stage::self() {
    return sharedInteractive(this);
}

void Stage::resize(int width, int height) {
    // Without this check, a repeated report of the same size would redraw and dispatch again.
    if (width == stageWidth_ && height == stageHeight_) {
        return;
    }
    stageWidth_ = width;
    stageHeight_ = height;
    invalidateRender();
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setFullScreenSize(int width, int height) {
    fullScreenWidth_ = width;
    fullScreenHeight_ = height;
}

void Stage::setColor(std::uint32_t c) {
    // Keeps the low 24 bits, so 0xFF112233 is stored as 0x112233.
    color_ = c & 0xFFFFFF;
    invalidateRender();
}

void Stage::setDisplayState(const std::string& state) {
    // Checked before anything changes, so a rejected value leaves the state as it was.
    if (state != "normal" && state != "fullScreen" && state != "fullScreenInteractive") {
        throw ArgumentError("Error #2008: Parameter displayState must be one of the accepted values.", 2008);
    }
    if (state == displayState_) {
        return;
    }
    // Set before the handler runs, so a handler that sets the same state again returns at the
    // check above instead of recursing.
    displayState_ = state;
    if (displayStateHandler_) {
        displayStateHandler_(state);
    }
    dispatchEvent(Event(Event::FULLSCREEN, true));
}

double Stage::frameRate() const {
    return MainLoop::instance().frameRate();
}
void Stage::setFrameRate(double fps) {
    MainLoop::instance().setFrameRate(fps);
}

// ---- frames

void Stage::broadcast(const char* type, bool onThisStageOnly) {
    for (const auto& o : DisplayObject::liveObjectsListeningTo(type)) {
        // A listener earlier in this broadcast may have removed this one's registration.
        if (!o->hasEventListener(type) || (onThisStageOnly && o->stage() != this)) {
            continue;
        }
        // Guarded once per object, so an exception from one object's listener does not keep the
        // event from the objects after it.
        MainLoop::instance().guard(type, [&] {
            o->broadcasting_ = true;
            o->dispatchEvent(Event(type));
            o->broadcasting_ = false; // in case the dispatch never took its path
        });
    }
}

void Stage::runFrame() {
    // Each live stage has its own frame handler, but enterFrame and the clips are shared by all
    // stages; running them for more than one would advance clips several times a frame.
    if (current() != this) {
        return; // one stage drives the frames
    }
    // Holds the stage through the frame in case a listener drops the last reference to it. Null
    // for a stage not held by a shared_ptr. The input handlers do the same.
    auto keep = weak_from_this().lock();
    // False until the first pointer input and again after the pointer leaves, when there is no
    // valid position to test.
    if (pointerSeen_) {
        MainLoop::instance().guard(
            "mouseOver", [&] { updateHover(mouseOver_, hitTarget(pointer_.x, pointer_.y), lastModifiers_); });
    }
    broadcast(Event::ENTER_FRAME, false);
    MovieClip::advancePlaying();
    broadcast(Event::FRAME_CONSTRUCTED, false);
    MovieClip::runPendingScripts();
    broadcast(Event::EXIT_FRAME, false);
    if (invalidated_) {
        // Cleared before the broadcast, so an invalidate() call from a render listener is kept for
        // the next frame.
        invalidated_ = false;
        broadcast(Event::RENDER, true);
    }
}

// ---- pointer

std::shared_ptr<InteractiveObject> Stage::hitTarget(double x, double y) {
    // As on any container: with its children shut off the stage itself is the target, which is how
    // a GPU layer in front of everything takes every tap.
    if (!mouseChildren()) {
        return self();
    }
    bool plain = false;
    InteractiveObject* t = targetAmong(*this, Point(x, y), plain);
    // A plain hit directly on the stage and no hit at all both return null, and both mean the
    // stage, so `plain` needs no check.
    return t != nullptr ? sharedInteractive(t) : self();
}

std::vector<std::shared_ptr<InteractiveObject>> Stage::pointerChain() const {
    return lock(mouseOver_);
}

// Looks at the whole chain, not just the target, so a text field inside a button sprite still
// gives the hand cursor.
bool Stage::wantsHandCursor() const {
    for (const auto& o : lock(mouseOver_)) {
        if (auto* s = dynamic_cast<Sprite*>(o.get()); s != nullptr && s->buttonMode() && s->useHandCursor()) {
            return true;
        }
    }
    return false;
}

// Position and button state come from pointer_ and buttonDown_ at the time of the call, so callers
// must update those first.
void Stage::dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                          unsigned modifiers, const std::shared_ptr<InteractiveObject>& related, int delta,
                          bool cancelable) {
    MouseEvent e(type, bubbles, cancelable);
    Point local = target->globalToLocal(pointer_);
    e.localX = local.x;
    e.localY = local.y;
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    e.relatedObject = related;
    e.buttonDown = buttonDown_;
    e.delta = delta;
    e.commandKey = (modifiers & Keyboard::MOD_COMMAND) != 0;
    setModifiers(e, modifiers);
    target->dispatchEvent(e);
}

void Stage::dispatchTouch(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                          int id, double x, double y, double pressure,
                          const std::shared_ptr<InteractiveObject>& related) {
    // A lookup with find, so that an unknown id is reported as not primary and adds no entry.
    // Coordinates are parameters because several points can be live at different places.
    auto it = touches_.find(id);
    TouchEvent e(type, bubbles, false, id, it != touches_.end() && it->second.primary);
    Point local = target->globalToLocal(Point(x, y));
    e.localX = local.x;
    e.localY = local.y;
    e.stageX = x;
    e.stageY = y;
    e.pressure = pressure;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

void Stage::updateHover(Chain& stored, const std::shared_ptr<InteractiveObject>& target, unsigned modifiers) {
    // In the order of Crossing, whose value is the index.
    static constexpr const char* types[] = {MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT,
                                            MouseEvent::ROLL_OVER, MouseEvent::MOUSE_OVER};
    crossTo(stored, target,
            [&](const std::shared_ptr<InteractiveObject>& o, Crossing c,
                const std::shared_ptr<InteractiveObject>& related) {
                bool rolls = c == Crossing::RollOut || c == Crossing::RollOver;
                // Roll events do not bubble: crossTo already sends one to each ancestor concerned,
                // and bubbling would deliver them again.
                dispatchMouse(o, types[static_cast<int>(c)], !rolls, modifiers, related);
            });
}

// Every pointer entry point first moves the pointer, finds what is under it and updates the hover
// chain, so that over/out and roll events come before the event itself.
std::shared_ptr<InteractiveObject> Stage::movePointerTo(double x, double y, unsigned modifiers) {
    // Stored before the hover update, whose events take their coordinates from here. The modifiers
    // are kept for hover events that come with no input of their own, from runFrame or
    // handlePointerLeave.
    pointer_ = {x, y};
    pointerSeen_ = true;
    lastModifiers_ = modifiers;
    auto target = hitTarget(x, y);
    updateHover(mouseOver_, target, modifiers);
    return target;
}

void Stage::handlePointerMove(double x, double y, unsigned modifiers) {
    auto keep = weak_from_this().lock();
    auto target = movePointerTo(x, y, modifiers);
    dispatchMouse(target, MouseEvent::MOUSE_MOVE, true, modifiers);
}

void Stage::handlePointerDown(double x, double y, int button, unsigned modifiers) {
    auto keep = weak_from_this().lock();
    // Also the bounds check for pressed_ and the name tables, which have three entries.
    if (button < 0 || button > 2) {
        return;
    }
    auto target = movePointerTo(x, y, modifiers);
    // Set after the hover update: crossings caused by this press still report the button as up,
    // while the mouseDown itself reports it down.
    if (button == 0) {
        buttonDown_ = true;
    }
    pressed_[button] = target;
    static constexpr const char* downTypes[3] = {MouseEvent::MOUSE_DOWN, MouseEvent::MIDDLE_MOUSE_DOWN,
                                                 MouseEvent::RIGHT_MOUSE_DOWN};
    dispatchMouse(target, downTypes[button], true, modifiers);
}

void Stage::handlePointerUp(double x, double y, int button, unsigned modifiers) {
    auto keep = weak_from_this().lock();
    if (button < 0 || button > 2) {
        return;
    }
    auto target = movePointerTo(x, y, modifiers);
    if (button == 0) {
        buttonDown_ = false;
    }
    // Taken and cleared before any dispatch, so a press is used by one release at most. The local
    // pointer keeps the object alive through the mouseUp listeners.
    std::shared_ptr<InteractiveObject> pressed = pressed_[button].lock();
    pressed_[button].reset();
    static constexpr const char* upTypes[3] = {MouseEvent::MOUSE_UP, MouseEvent::MIDDLE_MOUSE_UP,
                                               MouseEvent::RIGHT_MOUSE_UP};
    static constexpr const char* clickTypes[3] = {MouseEvent::CLICK, MouseEvent::MIDDLE_CLICK,
                                                  MouseEvent::RIGHT_CLICK};
    dispatchMouse(target, upTypes[button], true, modifiers);
    // No press was recorded for this button, or the pressed object has died: the release gives
    // just its up event.
    if (!pressed) {
        return;
    }
    if (pressed == target) {
        double now = MainLoop::instance().now();
        // For left clicks on one object at 1000, 1400 and 1700 ms, the second is 400 ms after the
        // first and becomes a doubleClick. That clears lastClickTarget_, so the third is an
        // ordinary click and can start a new pair. A gap of exactly 500 ms still counts.
        if (button == 0 && target->doubleClickEnabled() && lastClickTarget_.lock() == target &&
            now - lastClickAt_ <= DOUBLE_CLICK_MS) {
            lastClickTarget_.reset();
            dispatchMouse(target, MouseEvent::DOUBLE_CLICK, true, modifiers);
        } else {
            if (button == 0) {
                lastClickTarget_ = target;
                lastClickAt_ = now;
            }
            dispatchMouse(target, clickTypes[button], true, modifiers);
        }
        return;
    }
    auto* pressedContainer = dynamic_cast<DisplayObjectContainer*>(pressed.get());
    // A release on a descendant of the pressed container is neither a click on it nor outside it,
    // so no further event follows.
    bool inside = pressedContainer != nullptr && pressedContainer->contains(target.get());
    if (button == 0 && !inside) {
        dispatchMouse(pressed, MouseEvent::RELEASE_OUTSIDE, true, modifiers);
    }
}

void Stage::handlePointerLeave() {
    auto keep = weak_from_this().lock();
    // A null target sends out and roll-out events along the whole chain, the stage included.
    updateHover(mouseOver_, nullptr, lastModifiers_);
    // Stops runFrame from testing the last position again, which would put the pointer back over
    // the same objects.
    pointerSeen_ = false;
    dispatchEvent(Event("mouseLeave"));
}

void Stage::handleWheel(double x, double y, int delta, bool ctrl, unsigned modifiers) {
    auto keep = weak_from_this().lock();
    pointer_ = {x, y};
    pointerSeen_ = true;
    // Folds the separate flag into the modifiers, so the hover events and the wheel event both
    // report ctrl.
    if (ctrl) {
        modifiers |= Keyboard::MOD_CTRL;
    }
    auto target = hitTarget(x, y);
    updateHover(mouseOver_, target, modifiers);
    dispatchMouse(target, MouseEvent::MOUSE_WHEEL, true, modifiers, nullptr, delta);
}

// ---- touch

void Stage::handleTouch(int id, TouchPhase phase, double x, double y, double pressure) {
    auto keep = weak_from_this().lock();
    bool touchEvents = Multitouch::inputMode() == Multitouch::TOUCH_POINT;
    auto target = hitTarget(x, y);
    auto it = touches_.find(id);
    if (phase == TouchPhase::Begin) {
        if (it != touches_.end()) {
            return; // a second begin for a live point: the runtime ignores it
        }
        TouchState st;
        // Primary means no other point was live at its start. If points 5 and 7 are down and 5
        // lifts, a new point is not primary while 7 remains.
        st.primary = touches_.empty();
        st.began = target;
        it = touches_.emplace(id, std::move(st)).first;
        if (it->second.primary) {
            primaryTouch_ = id;
        }
    } else if (it == touches_.end()) {
        return; // a point we never saw begin
    }
    // Copied before the dispatches below, so the emulation check does not need the map entry
    // again.
    bool primary = it->second.primary;
    if (touchEvents) {
        auto dispatchAt = [&](const char* type, bool bubbles) {
            dispatchTouch(target, type, bubbles, id, x, y, pressure);
        };
        // Each point crosses with its own chain, so two fingers do not disturb each other's over
        // state.
        auto hover = [&](const std::shared_ptr<InteractiveObject>& t) {
            static constexpr const char* types[] = {TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OUT,
                                                    TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_OVER};
            crossTo(touches_[id].over, t,
                    [&](const std::shared_ptr<InteractiveObject>& o, Crossing c,
                        const std::shared_ptr<InteractiveObject>& related) {
                        bool rolls = c == Crossing::RollOut || c == Crossing::RollOver;
                        dispatchTouch(o, types[static_cast<int>(c)], !rolls, id, x, y, pressure, related);
                    });
        };
        switch (phase) {
        case TouchPhase::Begin:
            hover(target);
            dispatchAt(TouchEvent::TOUCH_BEGIN, true);
            break;
        case TouchPhase::Move:
            hover(target);
            dispatchAt(TouchEvent::TOUCH_MOVE, true);
            break;
        case TouchPhase::End:
        case TouchPhase::Cancel: {
            hover(target);
            dispatchAt(TouchEvent::TOUCH_END, true);
            auto began = touches_[id].began.lock();
            // A cancelled point gets touchEnd but no tap; neither does one whose starting object
            // has died or is not under the point at its end.
            if (phase == TouchPhase::End && began && began == target) {
                dispatchAt(TouchEvent::TOUCH_TAP, true);
            }
            hover(nullptr);
            break;
        }
        }
    }
    // Runs after the touch events and in each input mode, so for one contact the touch listeners
    // are called before the mouse listeners.
    if (touchEmulatesMouse_ && primary && id == primaryTouch_) {
        switch (phase) {
        case TouchPhase::Begin:
            // The move comes first so that listeners see a mouseMove at the new position before
            // the mouseDown.
            handlePointerMove(x, y);
            handlePointerDown(x, y, 0);
            break;
        case TouchPhase::Move:
            handlePointerMove(x, y);
            break;
        case TouchPhase::End:
            handlePointerUp(x, y, 0);
            break;
        case TouchPhase::Cancel:
            // Drops the press without a mouse event, so a later release cannot turn it into a
            // click.
            buttonDown_ = false;
            pressed_[0].reset();
            break;
        }
    }
    if (phase == TouchPhase::End || phase == TouchPhase::Cancel) {
        // Erased last, because dispatchTouch reads the primary flag from this entry up to the
        // final out events.
        touches_.erase(id);
        if (primaryTouch_ == id) {
            primaryTouch_ = -1;
        }
    }
}

bool Stage::handleZoomGesture(double scaleX, double scaleY, double x, double y, const std::string& phase) {
    // Tells the caller that nothing was dispatched, so it can handle the gesture another way.
    if (Multitouch::inputMode() != Multitouch::GESTURE) {
        return false;
    }
    auto keep = weak_from_this().lock();
    auto target = hitTarget(x, y);
    TransformGestureEvent e(TransformGestureEvent::GESTURE_ZOOM, true, false, phase);
    Point local = target->globalToLocal(Point(x, y));
    e.localX = local.x;
    e.localY = local.y;
    e.stageX = x;
    e.stageY = y;
    e.scaleX = scaleX;
    e.scaleY = scaleY;
    target->dispatchEvent(e);
    return true;
}

// ---- keys

bool Stage::handleKey(bool down, std::uint32_t keyCode, std::uint32_t charCode, unsigned modifiers) {
    auto keep = weak_from_this().lock();
    std::shared_ptr<InteractiveObject> target = focus_.lock();
    // A focus that has died or left this stage is passed over for this key, but focus_ itself is
    // not cleared.
    if (!target || target->stage() != this) {
        target = self();
    }
    // Passed as the cancelable argument: only a BACK press can be prevented, which is what lets a
    // listener stop the exit below.
    bool back = down && keyCode == Keyboard::BACK;
    KeyboardEvent e(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, true, back, charCode, keyCode);
    setModifiers(e, modifiers);
    e.commandKey = (modifiers & Keyboard::MOD_COMMAND) != 0;
    bool proceed = target->dispatchEvent(e);
    if (back && proceed) {
        NativeApplication::instance().exit();
    }
    // The default action belongs to a focused object; when the stage is the target there is none
    // to run.
    if (!e.isDefaultPrevented() && target.get() != self().get()) {
        target->keyDefaultAction(down, keyCode, charCode);
    }
    return proceed;
}

} // namespace platform
