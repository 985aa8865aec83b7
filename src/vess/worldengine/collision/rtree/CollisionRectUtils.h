#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"

namespace vess::worldengine::collision {

// The rectangle arithmetic of the tap index (and the scene's point test). Right and bottom are
// x + width and y + height; the point test includes every edge, the overlap test none.
class CollisionRectUtils {
public:
    CollisionRectUtils() = delete;

    // A whole number by the runtime's rule: truncated toward zero, taken modulo 2^32 into the
    // signed range; NaN and the infinities give 0.
    [[nodiscard]] static std::int32_t toInt32(double v);

    // The cost measure of the split and of the choice of a receiving node. Sizes and fill are cut
    // to 32-bit whole numbers first and the area is a 32-bit product, so a size below 1 (or a
    // product past 2^31) changes the answer; a zero area answers NaN, which every comparison
    // refuses.
    [[nodiscard]] static double squarifiedRatio(double w, double h, double fill);

    [[nodiscard]] static bool overlapRectangle(const platform::Rectangle& a, const platform::Rectangle& b);
    // `a` lies within `b`.
    [[nodiscard]] static bool containsRectangle(const platform::Rectangle& a, const platform::Rectangle& b);
    [[nodiscard]] static bool containsPoint(const platform::Rectangle& a, double x, double y);
    // Grows `a` in place to cover `b`, and answers `a`.
    static platform::Rectangle& expandRectangle(platform::Rectangle& a, const platform::Rectangle& b);

    // `rect` := the first node's rectangle grown by every further one, from the last to the second;
    // an empty list leaves `rect` as it was. `Node` has a `rect` member.
    template <class NodePtr>
    static platform::Rectangle& makeMBR(const std::vector<NodePtr>& nodes, platform::Rectangle& rect) {
        if (nodes.empty()) {
            return rect;
        }
        rect = nodes.front()->rect;
        for (std::size_t i = nodes.size() - 1; i >= 1; --i) {
            expandRectangle(rect, nodes[i]->rect);
        }
        return rect;
    }
};

} // namespace vess::worldengine::collision
