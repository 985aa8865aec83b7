/*
 * Converts the stage's size to design units, giving the overlays the area to dim and to catch taps
 * over.
 */
#include "vess/tutorial/ui/highlightUI/GameArea.h"

#include <cmath>

#include "r51core/Game.h"
#include "r51core/device/StageReference.h"

namespace vess::tutorial::ui::highlightUI {

platform::Rectangle GameArea::rect() {
    using r51core::device::StageReference;
    double w = r51core::Game::appWidth();
    double h = r51core::Game::appHeight();
    if (const auto* stage = StageReference::stage()) {
        const double sx = StageReference::stageUIscaleX();
        const double sy = StageReference::stageUIscaleY();
        // A scale that is not positive leaves the size undivided. A width of 1365 at scale 2 gives
        // 682.5, cut to 682 below.
        w = sx > 0 ? stage->stageWidth() / sx : stage->stageWidth();
        h = sy > 0 ? stage->stageHeight() / sy : stage->stageHeight();
    }
    return {0, 0, std::trunc(w), std::trunc(h)};
}

} // namespace vess::tutorial::ui::highlightUI
