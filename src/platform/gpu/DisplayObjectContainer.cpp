/*
 * Keeps an ordered list of shared children and carries tree changes, drawing, hit tests, bounds
 * and broadcasts down through it. Children are owned through shared pointers, while each child's
 * parent link points back and has to be kept in step with the list. Adding and removing run
 * listeners in the middle of the operation, so indices are checked or looked up again afterwards.
 * Drawing goes from first to last and hit testing from last to first, so that the topmost object
 * wins.
 */
#include "platform/gpu/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "platform/core/Error.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {

DisplayObjectContainer::DisplayObjectContainer() = default;

// A child held elsewhere by a shared pointer outlives the container, so its parent link is cleared
// here; otherwise a later walk up the parents would reach a destroyed object.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) {
        c->setParent(nullptr);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child) {
        throw ArgumentError("Parameter child must be non-null.", 2007);
    }
    if (index < 0 || index > numChildren()) {
        throw RangeError("Invalid child index", 2006);
    }
    // Refuses the container itself and any of its ancestors. Such a link would close a loop, and
    // the parent walk in contains() would never end.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) != nullptr &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
        throw ArgumentError("An object cannot be added as a child to itself or one of its children", 2024);
    }
    // A child already here is only reordered, without events. The index numChildren() is a valid
    // place to insert but not an existing slot, hence the clamp: with 3 children, addChild() on
    // the first passes 3, which becomes 2, the last place.
    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent() != nullptr) {
        int oldIndex = child->parent()->getChildIndex(child.get());
        child->parent()->removeChildAt(oldIndex);
        // The removal above ran the listeners of the removed events, which may have shortened this
        // list since the range check.
        index = std::min(index, numChildren());
    }
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    // Sent once the child is in the list and linked to its parent, so the event can bubble through
    // this container and listeners find the tree already changed.
    child->dispatchEventWith(Event::ADDED, true);
    if (stage() != nullptr) {
        child->broadcastEventWith(Event::ADDED_TO_STAGE);
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Invalid child index", 2006);
    }
    auto child = children_[static_cast<std::size_t>(index)];
    // The removed events go out while the child is still linked, so they can bubble through this
    // container and listeners can still see where it was.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage() != nullptr) {
        child->broadcastEventWith(Event::REMOVED_FROM_STAGE);
    }
    // A listener may have moved the child meanwhile: remove it from where it is now.
    index = getChildIndex(child.get());
    // If a listener has already taken the child out, the list and the child's parent link are left
    // alone, since the child may belong to another container by now.
    if (index >= 0) {
        children_.erase(children_.begin() + index);
        child->setParent(nullptr);
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) {
        end = numChildren() - 1;
    }
    // Removes at `begin` each time, because later children move down into the gap. With 5
    // children, begin 1 and end 3 remove index 1 three times and leave the former 0 and 4. The
    // second condition ends the loop early if listeners remove further children.
    for (int i = begin; i <= end && begin < numChildren(); ++i) {
        removeChildAt(begin, dispose);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0) {
        index += numChildren(); // negative indices count from the end
    }
    // With 4 children, -1 has become 3 and is accepted, while -5 has become -1 and throws.
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Invalid child index", 2006);
    }
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) {
        throw ArgumentError("Not a child of this container", 2025);
    }
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Invalid child index", 2006);
    }
    auto c = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    // The index counts in the list after the erase, so it is the child's final position: moving A
    // in A, B, C to 2 gives B, C, A.
    children_.insert(children_.begin() + index, std::move(c));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a);
    int ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        throw ArgumentError("Not a child of this container", 2025);
    }
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    static_cast<void>(getChildAt(a));
    static_cast<void>(getChildAt(b));
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Stable, so children that compare equal keep their drawing order. No events are sent.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const auto& x, const auto& y) { return less(*x, *y); });
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name,
                                                                      bool recursive) const {
    for (const auto& c : children_) {
        if (c->name() == name) {
            return c;
        }
    }
    // All direct children are compared before any subtree is entered, so a direct child wins over
    // a deeper one of the same name that sits earlier in the list.
    if (recursive) {
        for (const auto& c : children_) {
            if (auto* sub = dynamic_cast<const DisplayObjectContainer*>(c.get())) {
                if (auto found = sub->getChildByName(name, true)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container yields a rectangle of no size at its own origin in the target space, so
    // within a parent's bounds it still counts as a point.
    if (children_.empty()) {
        Point p = getTransformationMatrix(targetSpace).transformPoint({0, 0});
        return {p.x, p.y, 0, 0};
    }
    // Starting from the infinities lets the first child's edges replace them without a special
    // case.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const auto& c : children_) {
        Rectangle r = c->getBounds(targetSpace);
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
    // Only touch tests skip hidden or untouchable containers; other tests go on into them.
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (!hitMask(localPoint)) {
        return nullptr;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        if (forTouch && !c->visible()) {
            continue;
        }
        // The child's matrix maps its space into this one, so the inverse brings the point into
        // the space its hitTest() expects.
        Point inChild = c->transformationMatrix().inverted().transformPoint(localPoint);
        if (auto hit = c->hitTest(inChild, forTouch)) {
            // A touch on an untouchable-children container would land on the container itself;
            // a touchable child is the target.
            return hit;
        }
    }
    // The container has no area of its own: a point that meets no child is a miss.
    return nullptr;
}

void DisplayObjectContainer::renderChildren(Painter& painter) {
    // A child removed by an earlier draw (a render hook) must not be drawn from a dead slot.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // This shared pointer keeps the child alive through its own draw, even if the draw removes
        // it from the list.
        auto child = children_[i];
        child->renderWithTransform(painter);
    }
}

void DisplayObjectContainer::render(Painter& painter) {
    renderChildren(painter);
}

void DisplayObjectContainer::dispose() {
    // A child may leave this container while it disposes (objects that take themselves out of
    // their parent): walk a copy.
    auto snapshot = children_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->dispose();
    }
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type) {
    DisplayObject::broadcastEventWith(type);
    // Listeners may add or remove children during the broadcast. The copy keeps the iteration
    // valid and the children alive, and those removed meanwhile still get the event.
    auto snapshot = children_;
    for (auto& c : snapshot) {
        c->broadcastEventWith(type);
    }
}

} // namespace platform::gpu
