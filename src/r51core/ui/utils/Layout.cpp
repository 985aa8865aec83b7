/*
 * Turns an object's size, a box and a scale mode into two scale factors. Both ratios are worked
 * out first and the mode then picks from them. The `scale` template calls this with its shared
 * point as `destination`, so each call overwrites the last result.
 */
#include "r51core/ui/utils/Layout.h"

#include <limits>

namespace r51core::ui {

platform::Point Layout::scratch_;

platform::Point Layout::calculateScale(double inputWidth, double inputHeight, double width, double height,
                                       std::uint32_t scaleMode, platform::Point* destination) {
    // A ratio of exactly 0 comes from a box side of 0, which means "no constraint on that side".
    double rw = width / inputWidth;
    double rh = height / inputHeight;
    if (rw == 0) {
        rw = 1;
    }
    if (rh == 0) {
        rh = 1;
    }
    // NaN fails the self-comparison in `scale`, which leaves that axis at the 1 it was reset to.
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    double sx = 1;
    double sy = 1;
    switch (scaleMode) {
    case NO_BORDER:
        // For 100x50 in a 200x200 box the ratios are 2 and 4: the larger covers the box (400x200),
        // while SHOW_ALL takes the smaller and fits inside (200x100).
        sx = sy = rw > rh ? rw : rh;
        break;
    case EXACT_FIT:
        sx = rw;
        sy = rh;
        break;
    case SHOW_ALL:
        sx = sy = rw < rh ? rw : rh;
        break;
    case WIDTH_ONLY:
        sx = rw;
        sy = unset;
        break;
    case HEIGHT_ONLY:
        sx = unset;
        sy = rh;
        break;
    case WIDTH_ASPECT:
        sx = sy = rw;
        break;
    case HEIGHT_ASPECT:
        sx = sy = rh;
        break;
    default: // NO_SCALE and unknown modes
        break;
    }
    if (destination != nullptr) {
        destination->x = sx;
        destination->y = sy;
        return *destination;
    }
    return {sx, sy};
}

} // namespace r51core::ui
