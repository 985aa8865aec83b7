#include "r51core/ui/base/align/Gap.h"

namespace r51core::ui {

void Gap::accumulateOwnBounds(const platform::Matrix& m, bool withStrokes, platform::Rectangle& acc,
                              bool& any) const {
    Sprite::accumulateOwnBounds(m, withStrokes, acc, any);
    // A gap of 0 adds no point at its origin, which would stretch its parent's bounds to it.
    if (gapSize > 0) {
        const platform::Rectangle r = m.transformRect(platform::Rectangle(0, 0, gapSize, gapSize));
        acc = any ? acc.unionWith(r) : r;
        any = true;
    }
}

} // namespace r51core::ui
