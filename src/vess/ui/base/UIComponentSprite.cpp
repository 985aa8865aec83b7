/*
 * Defers a widget's layout: changes to its size, children, assets or stage end in invalidate(),
 * which hands the widget to the UILayoutManager once, and drawNow() clears that mark and lays out
 * if the widget is ready and not disposed. The child hooks put listeners on children, so that a
 * change in a child invalidates its parent too. Whatever ties the widget to longer-lived objects
 * (stage listeners, next-frame calls on the global bus, debug shapes) is given up when it is
 * disposed of. Size measuring and helpers that add, replace and dispose of children make up the
 * rest.
 */
#include "vess/ui/base/UIComponentSprite.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "r51core/R51Logger.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/IDisposable.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace vess::ui {

namespace {
// Debug shapes by the object they show.
std::map<const void*, std::shared_ptr<platform::Shape>>& debugShapes() {
    // The keys serve as addresses only and are not dereferenced. A stale entry would be found by a
    // later object at the same address, so widgets clear theirs on leaving the stage, on disposal
    // and on destruction.
    static std::map<const void*, std::shared_ptr<platform::Shape>> shapes;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::ui::UIComponentSprite::debugShapes", [] { shapes.clear(); });
    return shapes;
}
// A watched child that sends one of these makes the watching widget lay itself out again, through
// onUIChange().
constexpr const char* kInvalidatingEvents[] = {platform::Event::RESIZE, platform::Event::ADDED,
                                               platform::Event::REMOVED,
                                               VessWaitingForAssetsSprite::ASSETS_READY_EVENT};
} // namespace

UIComponentSprite::UIComponentSprite(ConstructionKey key) : VessWaitingForAssetsSprite(key) {
    auto& config = r51core::managers::DeviceConfigManager::instance();
    scaleFactor = config.getUIScaleFactor();
    scaleRatio = config.getUIScaleRatio();
    // Own dispatcher: these die with the widget. Registered after the waiting sprite's stage
    // handler, so a pause lifted by reaching the stage is lifted before onStage runs.
    (void)addEventListener(platform::Event::ADDED_TO_STAGE,
                           [this](platform::Event& e) { onAddedToStage(e); });
    (void)addEventListener(platform::Event::REMOVED_FROM_STAGE,
                           [this](platform::Event& e) { onRemovedFromStage(e); });
}

// Repeats part of dispose() for a widget that is destroyed without it. The debug shapes are keyed
// by this address and the next-frame callbacks capture `this`, so neither may outlive the widget.
UIComponentSprite::~UIComponentSprite() {
    UILayoutManager::instance().remove(this);
    clearDisplayBounds(this);
    for (auto& call : nextFrame_) {
        r51core::managers::GlobalEventManager::instance().removeEventListener(call.handle);
    }
}

// Gives null while the widget is still being constructed and once its last owner has gone, because
// weak_from_this() cannot be locked then.
std::shared_ptr<IUISprite> UIComponentSprite::selfSprite() {
    auto self = weak_from_this().lock();
    if (!self) {
        return nullptr;
    }
    // Aliasing constructor: the result shares ownership with the display object but points at its
    // IUISprite part.
    return std::shared_ptr<IUISprite>(self, static_cast<IUISprite*>(this));
}

bool UIComponentSprite::canUpdateLayout() const {
    return isAllReady() && assetsAlreadyLoaded() && !isDisposed();
}

void UIComponentSprite::invalidate() {
    if (invalidated_) {
        return;
    }
    // Still inside its factory's make_shared: nothing can be drawn yet, and readiness invalidates.
    auto self = selfSprite();
    if (!self) {
        return;
    }
    // While the mark is set, further calls return at the top, so setWidth() followed by
    // setHeight() queues the widget once. drawNow() and dispose() take the mark off.
    invalidated_ = true;
    UILayoutManager::instance().add(self);
}

void UIComponentSprite::validateStack() {
    UILayoutManager::instance().validateStack();
}

void UIComponentSprite::drawNow() {
    // Cleared before drawing, so that an invalidate() made during updateLayout() queues the widget
    // again instead of being swallowed by the old mark.
    invalidated_ = false;
    if (isDisposed()) {
        return;
    }
    draw();
}

// Returns whether a layout ran. A widget that is not ready is simply skipped; afterAssetsArrived()
// invalidates it again later.
bool UIComponentSprite::draw() {
    if (layoutEnabled_ && canUpdateLayout()) {
        updateLayout();
        // Changed only after updateLayout() returns, so code running inside the layout still sees
        // the earlier value.
        firstLayout = false;
        return true;
    }
    return false;
}

void UIComponentSprite::updateLayout() {
    // draw() has tested the same condition, so this concerns direct calls that come too early. It
    // only warns: the rest of the method still runs.
    if (!canUpdateLayout()) {
        platform::DebugOutput::write(std::string(UPDATE_LAYOUT_WARNING) +
                                     r51core::R51Logger::objectText(*this));
    }
    if (debugDisplayArea_) {
        // The colour is ARGB: 0x80FF0000 splits into the fill 0xFF0000 and the alpha 0x80 / 255,
        // about 0.5.
        drawDisplayBounds(this, debugDisplayAreaColor_ & 0xFFFFFF,
                          ((debugDisplayAreaColor_ >> 24) & 0xFF) / 255.0);
    }
}

void UIComponentSprite::setDebugDisplayArea(bool value) {
    if (value == debugDisplayArea_) {
        return;
    }
    // The next layout would merely stop redrawing the shape, not take it away, so it has to be
    // removed here.
    if (!value) {
        clearDisplayBounds(this);
    }
    debugDisplayArea_ = value;
    invalidate();
}

std::shared_ptr<platform::Shape>
UIComponentSprite::drawRectBounds(const platform::Rectangle& rect, const void* hashKey,
                                  platform::DisplayObjectContainer* container, std::uint32_t color,
                                  double alpha) {
    // A reference into the map: the first call with a key creates the entry and fills it through
    // this reference, and later calls redraw that same shape.
    auto& shape = debugShapes()[hashKey];
    if (!shape) {
        shape = std::make_shared<platform::Shape>();
    }
    shape->graphics()->clear();
    shape->graphics()->beginFill(color, alpha);
    shape->graphics()->drawRect(rect.x, rect.y, rect.width, rect.height);
    shape->graphics()->endFill();
    // A shape that already has a parent stays where it is, whatever container is passed. With no
    // container the shape is drawn but left for the caller to place.
    if (!shape->parent() && container) {
        container->addChild(shape);
    }
    return shape;
}

std::shared_ptr<platform::Shape> UIComponentSprite::drawDisplayBounds(const platform::DisplayObject* target,
                                                                      std::uint32_t color, double alpha) {
    if (!target || !target->stage()) {
        return nullptr;
    }
    auto* stage = target->stage();
    // Measured in the stage's coordinates because the shape becomes a child of the stage, not of
    // the target.
    return drawRectBounds(target->getBounds(stage), target, stage, color, alpha);
}

void UIComponentSprite::clearDisplayBounds(const void* target) {
    auto& shapes = debugShapes();
    auto it = shapes.find(target);
    if (it == shapes.end()) {
        return;
    }
    // The local pointer keeps the shape alive after the erase, while it is wiped and taken off its
    // parent.
    auto shape = std::move(it->second);
    shapes.erase(it);
    shape->graphics()->clear();
    if (shape->parent()) {
        shape->parent()->removeChild(shape.get());
    }
}

// The order matters: the layout is queued, the stack is validated, and only then does a bubbling
// RESIZE go out, so ancestors hear of it after this widget has had its chance to lay itself out.
void UIComponentSprite::afterAssetsArrived() {
    VessWaitingForAssetsSprite::afterAssetsArrived();
    invalidate();
    validateStack();
    dispatchResize(true);
}

void UIComponentSprite::childIsReady(r51core::assets::WaitingForAssetsSprite*) {
    if (listenToDisplayList) {
        invalidate();
    }
}

void UIComponentSprite::doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) {
    // An ignored text field skips the base class step as well as the listeners, so adding it has
    // no effect on the layout.
    if (ignoreCustomTextFieldEvents && dynamic_cast<r51core::ui::CustomTextField*>(child.get())) {
        return;
    }
    VessWaitingForAssetsSprite::doActionAddChild(child);
    listenForUIChanges(child, true);
    if (listenToDisplayList) {
        invalidate();
    }
}

void UIComponentSprite::doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child) {
    listenForUIChanges(child, false);
    if (listenToDisplayList) {
        invalidate();
    }
}

std::shared_ptr<platform::DisplayObject>
UIComponentSprite::removeChild(const std::shared_ptr<platform::DisplayObject>& child) {
    // The child's listeners come off before the removal, so a REMOVED event sent during it does
    // not reach onUIChange() through them; the hook does the invalidating instead.
    doActionRemoveChild(child);
    // A null child, the widget itself or an object not inside it gives null, though the hook above
    // has already run by then.
    if (child && contains(child.get()) && child.get() != this) {
        return platform::Sprite::removeChild(child);
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObject> UIComponentSprite::removeChildAt(int index) {
    // Here the removal comes first, since only its result tells which child the hook has to stop
    // listening to.
    auto removed = platform::Sprite::removeChildAt(index);
    doActionRemoveChild(removed);
    return removed;
}

void UIComponentSprite::removeFromParent() {
    if (parent()) {
        parent()->removeChild(this);
    }
}

void UIComponentSprite::listenForUIChanges(const std::shared_ptr<platform::DisplayObject>& target,
                                           bool active) {
    if (!target) {
        return;
    }
    // Erasing first drops the handles of an earlier call, so listening twice to the same target
    // leaves one set of four listeners, not eight.
    uiListeners_.erase(target.get());
    if (!active) {
        return;
    }
    auto& list = uiListeners_[target.get()];
    for (const char* type : kInvalidatingEvents) {
        list.emplace_back(target->addEventListener(type, [this](platform::Event& e) { onUIChange(e); }));
    }
}

void UIComponentSprite::onUIChange(platform::Event& e) {
    if (isDisposed()) {
        return;
    }
    // With child events switched off the event ends here: no layout, and neither later listeners
    // nor ancestors see it.
    if (!listenToChildEvents) {
        e.stopImmediatePropagation();
        return;
    }
    if (ignoreCustomTextFieldEvents && dynamic_cast<r51core::ui::CustomTextField*>(e.target())) {
        return;
    }
    const bool displayEvent = e.type() == platform::Event::ADDED || e.type() == platform::Event::REMOVED;
    // Two flags meet here. With listenToDisplayList off, the event is stopped and ignored. With it
    // on and preventDisplayEventPropagation set, the event goes no higher but still causes a
    // layout of this widget.
    if (displayEvent && (!listenToDisplayList || preventDisplayEventPropagation)) {
        e.stopPropagation();
        if (!listenToDisplayList) {
            return;
        }
    }
    invalidate();
    // A ready widget has the stack validated at once, within the event; one that is not ready
    // stays marked.
    if (isAllReady() && assetsAlreadyLoaded()) {
        validateStack();
    }
}

void UIComponentSprite::setValidationPriority(std::uint32_t value) {
    validationPriority_ = value;
    // Numbers widgets by nesting depth, counting widgets only. With value 3, a child widget gets
    // 4, a widget inside a plain container child also gets 4, and a widget inside either of those
    // gets 5. The recursion into widgets goes through setValidationPriority(), the one into plain
    // containers through `pass`.
    std::function<void(platform::DisplayObjectContainer&)> pass = [&](platform::DisplayObjectContainer& c) {
        for (int i = 0; i < c.numChildren(); ++i) {
            auto child = c.getChildAt(i);
            if (auto* widget = dynamic_cast<UIComponentSprite*>(child.get())) {
                widget->setValidationPriority(value + 1);
            } else if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(child.get())) {
                pass(*container);
            }
        }
    };
    pass(*this);
}

// --- size

double UIComponentSprite::getWidth(std::uint32_t algorithm) const {
    const double actual = actualWidth();
    // NaN marks an explicit width that was never set: MEASURE_AUTO then falls back to the actual
    // width, while MEASURE_EXPLICIT reports 0.
    switch (algorithm) {
    case MEASURE_AUTO:
        return std::isnan(explicitWidth_) ? actual : explicitWidth_;
    case MEASURE_EXPLICIT:
        return std::isnan(explicitWidth_) ? 0 : explicitWidth_;
    case MEASURE_MINIMUM:
        // Gives the right edge in the parent's space, so the offset counts too: x 10 and width 100
        // give 110. Content wholly left of the parent's origin, such as x -150 and width 100,
        // would give -50, so the actual width is used instead.
        if (parent() && actual > 0) {
            auto bounds = getBounds(parent());
            const double right = bounds.x + bounds.width;
            if (right > 0) {
                return right;
            }
        }
        return actual;
    case MEASURE_PROXY:
        // The proxy is held weakly; once it has gone, the widget measures itself again.
        if (auto proxy = widthAlgorithmProxy.lock()) {
            return proxy->width();
        }
        return actual;
    default:
        return actual;
    }
}

// Mirrors getWidth() on the vertical axis; for MEASURE_MINIMUM, y 20 and height 30 give the bottom
// edge 50.
double UIComponentSprite::getHeight(std::uint32_t algorithm) const {
    const double actual = actualHeight();
    switch (algorithm) {
    case MEASURE_AUTO:
        return std::isnan(explicitHeight_) ? actual : explicitHeight_;
    case MEASURE_EXPLICIT:
        return std::isnan(explicitHeight_) ? 0 : explicitHeight_;
    case MEASURE_MINIMUM:
        if (parent() && actual > 0) {
            auto bounds = getBounds(parent());
            const double bottom = bounds.y + bounds.height;
            if (bottom > 0) {
                return bottom;
            }
        }
        return actual;
    case MEASURE_PROXY:
        if (auto proxy = heightAlgorithmProxy.lock()) {
            return proxy->height();
        }
        return actual;
    default:
        return actual;
    }
}

namespace {
// An unset size never counts as equal.
bool sameSize(double stored, double value) {
    return !std::isnan(stored) && stored == value;
}
} // namespace

void UIComponentSprite::setWidth(double value) {
    // Setting 100 twice sends one RESIZE. NaN unsets the width and goes through on every call, as
    // it never compares equal.
    if (sameSize(explicitWidth_, value)) {
        return;
    }
    explicitWidth_ = value;
    dimensionsRefreshed(true, true, false);
}

void UIComponentSprite::setHeight(double value) {
    if (sameSize(explicitHeight_, value)) {
        return;
    }
    explicitHeight_ = value;
    dimensionsRefreshed(true, true, false);
}

// Unlike setWidth(), queues a layout but sends no RESIZE, so listeners are not told of the change.
void UIComponentSprite::setExplicitWidth(double value) {
    const bool changed = !sameSize(explicitWidth_, value);
    explicitWidth_ = value;
    if (changed) {
        invalidate();
    }
}

void UIComponentSprite::setExplicitHeight(double value) {
    const bool changed = !sameSize(explicitHeight_, value);
    explicitHeight_ = value;
    if (changed) {
        invalidate();
    }
}

// Both sizes are stored before anything is sent, so listeners get a single RESIZE with the final
// pair, where setWidth() followed by setHeight() would send two.
void UIComponentSprite::setSize(double width, double height) {
    const bool changed = !sameSize(explicitWidth_, width) || !sameSize(explicitHeight_, height);
    explicitWidth_ = width;
    explicitHeight_ = height;
    if (changed) {
        dimensionsRefreshed(true, true, false);
    }
}

void UIComponentSprite::setWidthAndHeightProxy(const std::shared_ptr<platform::DisplayObject>& object) {
    widthAlgorithmProxy = object;
    heightAlgorithmProxy = object;
    // A null object clears both proxies and puts the measuring back to automatic.
    widthAlgorithm = heightAlgorithm = object ? MEASURE_PROXY : MEASURE_AUTO;
}

void UIComponentSprite::dimensionsRefreshed(bool performInvalidation, bool dispatchAnEvent,
                                            bool eventBubbles) {
    if (performInvalidation) {
        invalidate();
    }
    if (dispatchAnEvent) {
        dispatchResize(eventBubbles);
    }
}

// Returns whether the event was sent. With `bubble` set it also climbs to the ancestors and the
// stage, which is why onStageResize() checks the target.
bool UIComponentSprite::dispatchResize(bool bubble) {
    if (!dispatchResizeEvents) {
        return false;
    }
    platform::Event resize(platform::Event::RESIZE, bubble);
    dispatchEvent(resize);
    return true;
}

// --- stage

void UIComponentSprite::onAddedToStage(platform::Event& e) {
    // Drops events that came from another object, and the case where the widget has no stage by
    // the time this handler runs.
    if (e.target() != this || !stage()) {
        return;
    }
    // Old handles go first, so a widget that is put on the stage again does not answer each resize
    // twice.
    stageListeners_.clear();
    stageListeners_.emplace_back(stage()->addEventListener(
        platform::Event::RESIZE, [this](platform::Event& ev) { onStageResize(ev); }));
    stageListeners_.emplace_back(stage()->addEventListener(
        platform::Event::FULLSCREEN, [this](platform::Event& ev) { onStageResize(ev); }));
    // Runs before the invalidation, so the layout that follows can build on what onStage() sets
    // up.
    onStage();
    invalidate();
}

void UIComponentSprite::onRemovedFromStage(platform::Event& e) {
    if (e.target() != this) {
        return;
    }
    stageListeners_.clear();
    // The debug shape is a child of the stage, so it does not leave along with the widget.
    clearDisplayBounds(this);
    onStageLost();
}

void UIComponentSprite::onStageResize(platform::Event& e) {
    // RESIZE events that bubble up from widgets, like the one afterAssetsArrived() sends, arrive
    // here as well; only the stage's own count.
    if (e.target() != stage() || !canUpdateLayout()) {
        return;
    }
    onStageResized(e);
    // Put off by a frame, and the shared tag folds several resizes within that time into one call.
    doNextFrame("invalidate", [this] { invalidate(); });
}

// --- next frame

void UIComponentSprite::doNextFrame(const std::string& tag, std::function<void()> callback,
                                    std::optional<std::string> argsText) {
    if (isDisposed()) {
        return;
    }
    const std::string args = argsText ? *argsText : "null";
    for (const auto& call : nextFrame_) {
        // The pending call wins and the new callback is dropped. A pending call without argument
        // text blocks every later one with its tag; a pending "1" blocks another "1" but lets "2"
        // be queued beside it.
        if (call.tag == tag && (call.args == "null" || call.args == args)) {
            return;
        }
    }
    auto& bus = r51core::managers::GlobalEventManager::instance();
    auto weak = std::weak_ptr<platform::DisplayObject>(weak_from_this());
    // The handler has to find its own record by handle id, which is known only after
    // addEventListener() returns, so it reads the id from this shared cell, filled in further
    // down.
    auto id = std::make_shared<std::uint64_t>(0);
    auto handle = bus.addEventListener(
        r51core::events::TimeElapsedEvent::TYPE,
        [this, weak, id, callback = std::move(callback)](platform::Event&) {
            // The widget cancels its calls when disposed or destroyed, so `this` is alive here.
            auto keep = weak.lock();
            // Searched by id because positions shift as other calls finish; no match means the
            // call was cancelled.
            auto it = std::find_if(nextFrame_.begin(), nextFrame_.end(),
                                   [&](const NextFrameCall& c) { return c.handle.id() == *id; });
            if (it == nextFrame_.end()) {
                return;
            }
            // The record and the listener both go before the callback runs, so the callback can
            // queue the same tag again for a later frame. The handle is copied because the erase
            // destroys the record.
            auto handleCopy = it->handle;
            nextFrame_.erase(it);
            r51core::managers::GlobalEventManager::instance().removeEventListener(handleCopy);
            if (callback) {
                callback();
            }
        });
    *id = handle.id();
    // A later record of the same tag replaces the text an earlier one is compared by; both fire.
    nextFrame_.push_back({tag, args, handle});
}

// --- children and disposal helpers

void UIComponentSprite::addChildWhenReady(
    const std::shared_ptr<r51core::assets::WaitingForAssetsSprite>& child,
    const std::shared_ptr<platform::DisplayObjectContainer>& parent, bool immediateIfReady) {
    if (!child) {
        return;
    }
    // The captured `parent` keeps that container alive until the child is ready or this widget is
    // disposed of; a null parent stands for this widget.
    auto add = [this, parent](const std::shared_ptr<platform::DisplayObject>& c) {
        if (parent) {
            if (auto* widget = dynamic_cast<VessWaitingForAssetsSprite*>(parent.get())) {
                widget->addChild(c);
            } else {
                parent->addChild(c);
            }
        } else {
            addChild(c);
        }
    };
    // With immediateIfReady off, even a child that is ready waits for its next ready event.
    if (child->isAllReady() && immediateIfReady) {
        add(child);
        return;
    }
    auto* raw = child.get();
    // Weak, because the handler is registered on the child itself and should not keep it alive.
    // The map key is the child's address, so a second request for the same child replaces the
    // first.
    std::weak_ptr<r51core::assets::WaitingForAssetsSprite> weakChild = child;
    whenReady_[raw] =
        child->addEventListener(ASSETS_READY_EVENT, [this, raw, weakChild, add](platform::Event&) {
            auto c = weakChild.lock();
            // Copied out before the erase, which may destroy the handler together with its
            // captures.
            auto addNow = add;
            whenReady_.erase(raw); // once
            if (c) {
                addNow(c);
            }
        });
}

void UIComponentSprite::removeChildFromParent(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child && child->parent()) {
        child->parent()->removeChild(child.get());
    }
}

void UIComponentSprite::disposeObject(const std::shared_ptr<platform::DisplayObject>& target) {
    // A null target, or one of neither type, is left alone, as both casts give null. Only the
    // first branch tests for an earlier disposal; the second leaves that to dispose() itself.
    if (auto* disposable = dynamic_cast<r51core::ui::IDisposable*>(target.get())) {
        if (!disposable->isDisposed()) {
            disposable->dispose();
        }
    } else if (auto* waiting = dynamic_cast<r51core::assets::WaitingForAssetsSprite*>(target.get())) {
        waiting->dispose();
    }
}

void UIComponentSprite::disposeChildrenOn(platform::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        auto child = container.getChildAt(0);
        disposeObject(child);
        // dispose() may already have detached the child, as this class's own does. Otherwise it is
        // removed here, without which the loop would keep meeting it at index 0.
        if (child->parent() == &container) {
            container.removeChild(child.get());
        }
    }
}

// Makes an empty widget with the target's position, scale and filters; the target's content is not
// copied and the target is not disposed of. If the target has no parent, the new widget is
// returned unplaced.
std::shared_ptr<UIComponentSprite>
UIComponentSprite::replaceClip(const std::shared_ptr<platform::DisplayObject>& target, bool listenToUIEvents,
                               bool removeExisting) {
    if (!target) {
        return nullptr;
    }
    auto widget = create<UIComponentSprite>();
    widget->setX(target->x());
    widget->setY(target->y());
    widget->setScaleX(target->scaleX());
    widget->setScaleY(target->scaleY());
    widget->setFilters(target->filters());
    if (auto* parent = target->parent()) {
        parent->addChild(widget);
        if (removeExisting) {
            parent->removeChild(target.get());
        }
    }
    if (listenToUIEvents) {
        listenForUIChanges(widget, true);
    }
    return widget;
}

void UIComponentSprite::dispose() {
    if (isDisposed()) {
        return;
    }
    // Switched off first, so that the steps below cause neither a layout nor a RESIZE.
    layoutEnabled_ = false;
    dispatchResizeEvents = false;
    redrawWhenChildIsReady = false;
    stageListeners_.clear();
    if (invalidated_) {
        UILayoutManager::instance().remove(this);
        invalidated_ = false;
    }
    VessWaitingForAssetsSprite::dispose();
    widthAlgorithmProxy.reset();
    heightAlgorithmProxy.reset();
    // Keeps this alive while it leaves its parent, which may hold the last reference.
    auto keep = weak_from_this().lock();
    removeFromParent();
    // Calls the Sprite version directly, past this class's override, so no hook runs and nothing
    // is invalidated. The children are only detached here, not disposed of.
    while (numChildren() > 0) {
        platform::Sprite::removeChildAt(0);
    }
    uiListeners_.clear();
    whenReady_.clear();
    // Mended: pending next-frame calls are cancelled, so none runs on a disposed widget.
    auto& bus = r51core::managers::GlobalEventManager::instance();
    for (auto& call : nextFrame_) {
        bus.removeEventListener(call.handle);
    }
    nextFrame_.clear();
    clearDisplayBounds(this);
    // Runs last, when the widget has let go of everything, and at most once, since the member is
    // emptied before the call. `keep` still holds the widget if the callback drops the last
    // outside reference.
    if (auto cb = std::move(onDisposeCB)) {
        onDisposeCB = nullptr;
        cb();
    }
}

} // namespace vess::ui
