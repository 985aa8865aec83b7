#pragma once

#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"

namespace vess::worldengine::collision {

// One node of the tap index, used only by the tree: an entry (the stored object `leaf`, under a
// copy of the rectangle it was given) or an inner node (`nodes`, its rectangle covering theirs).
// An entry is told by its object being there, so a stored object is never null. The tree changes
// `rect` in place.
template <class T> struct CollisionRectTreeNode {
    using Ptr = std::unique_ptr<CollisionRectTreeNode>;

    explicit CollisionRectTreeNode(const platform::Rectangle& r, T object = {})
        : rect(r), leaf(std::move(object)) {}

    [[nodiscard]] bool isEntry() const { return static_cast<bool>(leaf); }

    platform::Rectangle rect;
    // Owned, in their order: every scan runs from the last to the first. Empty in an entry.
    std::vector<Ptr> nodes;
    T leaf;
};

} // namespace vess::worldengine::collision
