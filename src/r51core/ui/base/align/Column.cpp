/*
 * Stacks children vertically at whole-pixel y positions. Adding a child places it at the running
 * position and hands it to Box, which then moves that position on; an alignment starts over from 0
 * and places the children again in list order. The distributing calls work out a spacing from a
 * target height, keep it in the shared spacing field and finish with the same alignment, so later
 * alignments use it too.
 */
#include "r51core/ui/base/align/Column.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "r51core/ui/base/align/Gap.h"

namespace r51core::ui {

Column::Column(std::int32_t spacing, std::string align,
               const std::vector<std::shared_ptr<platform::DisplayObject>>& children)
    : Box(spacing, std::move(align), PROPERTY_HEIGHT) {
    for (const auto& child : children) {
        addChild(child);
    }
}

std::shared_ptr<platform::DisplayObject> Column::addChild(std::shared_ptr<platform::DisplayObject> child) {
    if (child) {
        // Must come before Box::addChild, which advances currentPos past this child.
        child->setX(0);
        child->setY(currentPos);
    }
    return Box::addChild(std::move(child));
}

void Column::alignChildren() {
    if (!alignable_) {
        return;
    }
    currentPos = 0;
    const double columnWidth = width();
    const std::vector<std::shared_ptr<platform::DisplayObject>> all = children();
    for (const auto& child : all) {
        child->setY(currentPos);
        const double w = reportedWidth(*child);
        if (align == ALIGN_CENTER) {
            // Halves go upward: a child 41 wide in a column of 100 gives 50 - 20.5 = 29.5, so x is
            // 30. With "left", x stays as it is.
            child->setX(roundToPixel(columnWidth / 2 - w / 2));
        } else if (align == ALIGN_RIGHT) {
            child->setX(roundToPixel(columnWidth - w));
        }
        // Size and spacing are rounded together, child by child, so every y stays whole: 20.4 + 12
        // moves the next child by 32.
        currentPos += roundToPixel(reportedHeight(*child) + spacing);
    }
}

std::shared_ptr<Column> Column::convertToColumn(const std::shared_ptr<platform::DisplayObject>& dob,
                                                std::int32_t padding, const std::string& align) {
    if (!dob) {
        return nullptr;
    }
    auto column = std::make_shared<Column>(padding, align);
    column->setX(dob->x());
    column->setY(dob->y());
    if (auto* parent = dob->parent()) {
        // The column joins at the end of the parent's list, whatever index the object had.
        parent->addChild(column);
        parent->removeChild(dob.get());
    }
    dob->setX(0);
    dob->setY(0);
    column->addChild(dob);
    return column;
}

void Column::distributeAcross(const platform::amf::Value& obj, bool autoMargins,
                              const platform::amf::Value& customMargins) {
    if (!obj.has("height")) {
        throw platform::Error("no height!");
    }
    distribute(obj.get("height").asNumber(std::numeric_limits<double>::quiet_NaN()), autoMargins,
               customMargins);
}

void Column::distributeAcross(const platform::DisplayObject& obj, bool autoMargins,
                              const platform::amf::Value& customMargins) {
    distribute(reportedHeight(obj), autoMargins, customMargins);
}

void Column::distribute(double objHeight, bool autoMargins, const platform::amf::Value& customMargins) {
    const bool custom = !customMargins.isNullish();
    const bool withGaps = autoMargins || custom;
    double top = 0;
    double bottom = 0;
    if (custom) {
        top = customMargins.has("top") ? customMargins.get("top").asNumber() : 0;
        bottom = customMargins.has("bottom") ? customMargins.get("bottom").asNumber() : 0;
    }
    auto first = std::make_shared<Gap>(0);
    auto last = std::make_shared<Gap>(0);
    if (withGaps) {
        // The gaps go in before the count below, so the spacing also separates them from the outer
        // children. They still measure 0 here and add nothing to the total.
        addChildAbsolute(first, 0);
        addChildAbsolute(last);
    }
    double total = top + bottom;
    for (const auto& child : children()) {
        total += reportedHeight(*child);
    }
    const int n = numChildren();
    // The cut drops the fraction. For a height of 102, a top margin of 10 and children of 30 and
    // 21, the total is 61 and n is 4 with the gaps: 41 / 3 becomes 13.
    spacing = platform::toInt32((objHeight - total) / (n - 1));
    if (withGaps) {
        const std::int32_t used = platform::toInt32(static_cast<double>(spacing) * (n - 1) + total);
        const double rem = objHeight - used;
        if (rem > 0) {
            // In that example 13 * 3 + 61 uses 100 and leaves 2, so the first gap gets 1 + 10 and
            // the last 1.
            first->gapSize = std::floor(rem / 2) + top;
            last->gapSize = std::ceil(rem / 2) + bottom;
        }
    }
    alignChildren();
}

} // namespace r51core::ui
