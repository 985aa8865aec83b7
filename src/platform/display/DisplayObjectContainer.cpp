/*
 * Edits and walks the ordered child list of a display tree node. A child's entry in children_ and
 * its plain parent_ pointer have to agree, so insert and detach change both together, while
 * reordering touches the list alone. Listeners run in the middle of adding and removing and may
 * edit the same tree, so after a dispatch the code looks at parent_ or searches the list again
 * instead of relying on what it knew before. Bounds and hit tests recurse through the children,
 * converting coordinates with each child's contentMatrix().
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// The object and its descendants, parents first, held for the length of an event round so that
// listeners changing the tree cannot pull one away mid-way.
void collectSubtree(const std::shared_ptr<DisplayObject>& o,
                    std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get())) {
        for (const auto& child : c->children()) {
            collectSubtree(child, out);
        }
    }
}

void broadcastStageEvent(const std::shared_ptr<DisplayObject>& child, const char* type) {
    // The list is complete before the first dispatch, so a listener that adds or removes
    // descendants changes neither who gets this event nor the order.
    std::vector<std::shared_ptr<DisplayObject>> all;
    collectSubtree(child, all);
    for (const auto& o : all) {
        o->dispatchEvent(Event(type));
    }
}

// Gives an empty pointer, where shared_from_this would throw, when no shared_ptr owns the object.
std::shared_ptr<DisplayObject> sharedOf(DisplayObject* o) {
    return o->weak_from_this().lock();
}

} // namespace

// Children can outlive the container through other shared_ptrs, so their plain parent pointers are
// cleared here to keep them from dangling. No removal events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
    }
}

// The upper bound is included: with size 3, indexes 0 to 3 pass and 4 throws. Callers therefore
// pass numChildren() for an insertion and numChildren() - 1 for a move.
void DisplayObjectContainer::checkIndex(int index, int size) const {
    if (index < 0 || index > size) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) {
        throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    }
    // With three children, a new child goes to index 3, while one that is already here goes to
    // index 2, because the list does not grow.
    int index = numChildren();
    if (child->parent_ == this) {
        --index; // moving to the top of its own parent
    }
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child) {
        throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    }
    // Tested before contains(), which also answers true for the object itself and would report
    // #2150 instead.
    if (child.get() == this) {
        throw ArgumentError("Error #2024: An object cannot be added as a child of itself.", 2024);
    }
    // Accepting an ancestor would close a loop in the tree: walks up the parent pointers would not
    // end, and the containers would own each other.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer != nullptr && asContainer->contains(this)) {
        throw ArgumentError("Error #2150: An object cannot be added as a child to one of it's children "
                            "(or children's children, etc.).",
                            2150);
    }
    if (dynamic_cast<Stage*>(child.get()) != nullptr) {
        throw ArgumentError("Error #2069: The Stage cannot be added as a child.", 2069);
    }
    if (child->parent_ == this) {
        checkIndex(index, numChildren() - 1);
        setChildIndex(child.get(), index);
        return child;
    }
    checkIndex(index, numChildren());
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
        // A listener of the removal may have changed this container; keep the index in range.
        index = std::min(index, numChildren());
        if (child->parent_ != nullptr) {
            return child; // a listener put it somewhere else; that wins
        }
    }
    // The child has no parent at this point, and the index lies between 0 and numChildren().
    insert(child, index);
    child->dispatchEvent(Event(Event::ADDED, true));
    // Asked again after the "added" dispatch, since a listener may have taken the child out or
    // this container off the stage.
    if (stage() != nullptr && child->parent_ == this) {
        broadcastStageEvent(child, Event::ADDED_TO_STAGE);
    }
    return child;
}

void DisplayObjectContainer::insert(std::shared_ptr<DisplayObject> child, int index) {
    // Set before invalidateRender, which climbs from the child to its ancestors and so reaches
    // this container too.
    child->parent_ = this;
    // The raw pointer is taken first because the move below leaves child empty.
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    raw->invalidateRender();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(std::size_t index) {
    std::shared_ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // Called on the container, since the child no longer has a parent through which the change
    // could travel up.
    invalidateRender();
    return child;
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    if (child == nullptr) {
        throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    }
    if (child->parent_ != this) {
        throw ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    }
    // This reference keeps the object alive through the dispatches, even if a listener drops the
    // list's own reference, and it is what the caller gets back.
    std::shared_ptr<DisplayObject> keep = sharedOf(child);
    if (!keep) {
        auto it =
            std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
        keep = *it;
    }
    keep->dispatchEvent(Event(Event::REMOVED, true));
    // If a "removed" listener already took the child out, that nested call has done its own stage
    // broadcast, so it is not repeated here.
    if (stage() != nullptr && keep->parent_ == this) {
        broadcastStageEvent(keep, Event::REMOVED_FROM_STAGE);
    }
    // Listeners may have moved it already.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) {
        detach(static_cast<std::size_t>(it - children_.begin()));
    }
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    // Goes through removeChild so that the events and the second look at the list apply here as
    // well.
    return removeChild(children_[static_cast<std::size_t>(index)].get());
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    if (endIndex < 0) {
        endIndex = numChildren() - 1;
    }
    // Clearing an empty container with the default arguments is allowed; any other beginIndex on
    // an empty container falls through to the RangeError.
    if (numChildren() == 0 && beginIndex == 0 && endIndex == -1) {
        return;
    }
    if (beginIndex < 0 || beginIndex >= numChildren() || endIndex >= numChildren() || endIndex < beginIndex) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    // The range is copied first because each removal shifts the later indexes and listeners may
    // change the list. With five children, (1, 3) copies the second to the fourth.
    std::vector<std::shared_ptr<DisplayObject>> doomed(children_.begin() + beginIndex,
                                                       children_.begin() + endIndex + 1);
    for (const auto& c : doomed) {
        // Skips a child that a listener has already removed or moved to another parent, for which
        // removeChild would throw.
        if (c->parent_ == this) {
            removeChild(c.get());
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    throw ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    // Looked up first, so an object that is not a child gives #2025 even when the index is bad
    // too.
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    if (from == index) {
        return;
    }
    auto c = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    // The index counts in the list without the child, which makes it the final position: moving A
    // in A B C D to index 2 leaves B C D, then gives B C A D.
    children_.insert(children_.begin() + index, std::move(c));
    invalidateRender();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    invalidateRender();
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    // Climbs from the candidate towards the root, so the cost is the depth rather than the size of
    // the subtree. Null gives false.
    for (const DisplayObject* o = child; o != nullptr; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

void DisplayObjectContainer::accumulateBounds(const Matrix& m, bool withStrokes, Rectangle& acc,
                                              bool& any) const {
    accumulateOwnBounds(m, withStrokes, acc, any);
    for (const auto& c : children_) {
        // Child content goes first into this object's coordinates, then through m into the target
        // space.
        Matrix cm = Matrix::multiply(m, c->contentMatrix());
        // A scrollRect stands in for everything below it: its window counts in full, even where
        // the child draws less or nothing.
        if (c->scrollRect()) {
            Rectangle r = cm.transformRect(*c->scrollRect());
            // While any is false, acc holds no bounds yet, so the first rectangle replaces it
            // rather than being joined to it.
            acc = any ? acc.unionWith(r) : r;
            any = true;
        } else {
            c->accumulateBounds(cm, withStrokes, acc, any);
        }
    }
}

bool DisplayObjectContainer::hitsContent(const Point& local, bool forInput) const {
    if (hitsOwnContent(local)) {
        return true;
    }
    std::optional<Point> global;
    // Runs from the topmost child down and stops at the first hit; the order affects only how soon
    // it ends, as the answer is a plain yes or no.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& c = **it;
        if (forInput && (!c.visible() || c.isMask())) {
            continue;
        }
        // The inverse takes the point into the child's content coordinates, the same ones its
        // scrollRect is given in.
        Point cl = c.contentMatrix().inverted().transformPoint(local);
        if (c.scrollRect() && !c.scrollRect()->containsPoint(cl)) {
            continue;
        }
        if (c.mask()) {
            // Worked out for the first masked child only and reused for later ones, as it does not
            // depend on the child.
            if (!global) {
                global = localToGlobal(local);
            }
            const DisplayObject& mk = *c.mask();
            // The mask may sit elsewhere in the tree, so it is tested from the global point.
            // Passing false lets invisible children inside the mask count as part of its shape.
            if (!mk.passesClip(*global) || !mk.hitsContent(mk.globalToLocal(*global), false)) {
                continue;
            }
        }
        if (c.hitsContent(cl, forInput)) {
            return true;
        }
    }
    return false;
}

} // namespace platform
