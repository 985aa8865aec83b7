/*
 * Sets up a scroll container as a vertical stack whose children sit at the left, scrolling the way
 * the caller asks.
 */
#include "vess/ui/layout/ColumnScrollContainer.h"

#include "r51core/ui/base/align/Align.h"

namespace vess::ui {

ColumnScrollContainer::ColumnScrollContainer(ConstructionKey key, const std::string& scrollDir,
                                             platform::DisplayObjectContainer* parent, std::uint32_t vAlign,
                                             const r51core::ui::Margins* margins,
                                             const r51core::ui::Padding* padding)
    : ScrollContainer(key, parent, 0, margins, padding) {
    // The base constructor gets alignment 0, so the column's axis and alignments are set here.
    dir_ = DIR_Y;
    vAlign_ = vAlign;
    hAlign_ = r51core::ui::Align::LEFT;
    setScrollDir(scrollDir);
    enableSwipeAction(false);
}

} // namespace vess::ui
