#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

// A display object with children, drawn in order (the last on top). Adding a child that has a
// parent moves it; "added" bubbles from the child, "addedToStage" reaches its whole subtree when
// the container is on the stage (and the removed counterparts likewise).
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Throws RangeError "Invalid child index" outside 0..numChildren.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Unknown children: nothing happens, null returned.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child,
                                               bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    // Throws RangeError outside 0..numChildren-1.
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // From `begin` to `end` inclusive; -1 means the last child.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    // Throws RangeError outside the children.
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // -1 for a stranger.
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // The first child of that name; with `recursive`, searched depth first through the subtree.
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(const std::string& name,
                                                                bool recursive = false) const;
    // True for the container itself and anything below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] std::shared_ptr<DisplayObject> hitTest(const Point& localPoint,
                                                         bool forTouch = false) override;
    void render(Painter& painter) override;
    void dispose() override;
    void broadcastEventWith(const std::string& type) override;

protected:
    // The children's draw, shared by subclasses that add clipping or baking around it.
    void renderChildren(Painter& painter);

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace platform::gpu
