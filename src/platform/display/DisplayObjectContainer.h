#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

// A display object with children, drawn in index order (the last is on top).
//
// Tree events: adding dispatches "added" (bubbling) from the child and, when the container is on a
// stage, "addedToStage" to the child and then each of its descendants (parents first). Removing
// dispatches "removed" (bubbling) from the child and "removedFromStage" to it and its descendants
// while they are still in place, then takes the child out. Adding a child that has another parent
// removes it from there first, with that removal's events. Adding a child to its own parent only
// moves it (to the top, or to the index), with no events.
//
// Errors, with the runtime's texts: an index out of bounds is a RangeError (#2006); removing an
// object that is not a child, or adding the container to itself or to one of its descendants, is
// an ArgumentError (#2025, #2024, #2150); a null child is a TypeError (#2007).
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    // Returns the child, as the runtime does.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children from beginIndex to endIndex, both included (endIndex -1: to the last).
    void removeChildren(int beginIndex = 0, int endIndex = -1);
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with that name, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // The object itself or any descendant.
    [[nodiscard]] bool contains(const DisplayObject* child) const;
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // false: the children are never pointer targets; a hit on one targets this container.
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    [[nodiscard]] bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    void accumulateBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const override;
    [[nodiscard]] bool hitsContent(const Point& local, bool forInput) const override;

protected:
    DisplayObjectContainer() = default;

private:
    void insert(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> detach(std::size_t index);
    void checkIndex(int index, int size) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

} // namespace platform
