/*
 * Lines children up horizontally at whole-pixel x positions. Additions use the running position
 * kept by Box, while an alignment walks the whole list through a static helper that works on any
 * container. Distribution turns a target width into a spacing, stores it in the shared field and
 * then aligns, so the gaps must have their final size before that last step.
 */
#include "r51core/ui/base/align/Row.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "r51core/ui/base/align/Gap.h"

namespace r51core::ui {

Row::Row(std::int32_t spacing, std::string align,
         const std::vector<std::shared_ptr<platform::DisplayObject>>& children)
    : Box(spacing, std::move(align), PROPERTY_WIDTH) {
    for (const auto& child : children) {
        addChild(child);
    }
}

std::shared_ptr<platform::DisplayObject> Row::addChild(std::shared_ptr<platform::DisplayObject> child) {
    if (child) {
        if (auto* parent = child->parent()) {
            // Leaving the old parent first also covers a child that is already in this row: it
            // moves to the end of the list.
            parent->removeChild(child.get());
        }
        child->setX(currentPos);
        child->setY(0);
    }
    return Box::addChild(std::move(child));
}

std::shared_ptr<platform::DisplayObject> Row::addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                         int index) {
    if (child) {
        if (auto* parent = child->parent()) {
            // The index counts the list without the child: in a row of A, B, C, inserting A at 2
            // gives B, C, A.
            parent->removeChild(child.get());
        }
    }
    addChildAbsolute(child, index);
    alignChildren();
    return child;
}

std::shared_ptr<platform::DisplayObject> Row::addChildOffset(std::shared_ptr<platform::DisplayObject> child,
                                                             double offset) {
    addChild(child);
    // Adding the same child again replaces its offset. Removing a child does not erase the entry,
    // so the offset applies again if that child returns.
    offsets[child] = offset;
    return child;
}

void Row::alignChildren() {
    if (!alignable_) {
        return;
    }
    // Unlike Column, this leaves currentPos alone: the helper counts in a local variable.
    alignChildrenHorizontally(*this, spacing, align, &offsets, 0);
}

void Row::alignChildrenHorizontally(platform::DisplayObjectContainer& parent, double spacing,
                                    const std::string& alignMode, const Offsets* offsets,
                                    std::int32_t startingPosition) {
    const double parentHeight = reportedHeight(parent);
    std::int32_t pos = startingPosition;
    // A copy: moving a child can run listeners that change the list.
    const std::vector<std::shared_ptr<platform::DisplayObject>> children = parent.children();
    for (const auto& child : children) {
        child->setX(pos);
        const double h = reportedHeight(*child);
        if (alignMode == ALIGN_MIDDLE) {
            // A child 25 high in a height of 50 gives 25 - 12.5 = 12.5, so y is 13.
            child->setY(roundToPixel(parentHeight / 2 - h / 2));
        } else if (alignMode == ALIGN_BOTTOM) {
            child->setY(roundToPixel(parentHeight - h));
        }
        if (offsets != nullptr) {
            if (auto it = offsets->find(child); it != offsets->end() && it->second != 0) {
                // Added after the rounding, so a fractional offset leaves a fractional y.
                child->setY(child->y() + it->second);
            }
        }
        // Rounded per child, so pos stays whole even when widths or spacing are fractional.
        pos += roundToPixel(reportedWidth(*child) + spacing);
    }
}

std::shared_ptr<Row> Row::convertToRow(const std::shared_ptr<platform::DisplayObject>& dob,
                                       std::int32_t padding, const std::string& align) {
    if (!dob) {
        return nullptr;
    }
    auto row = std::make_shared<Row>(padding, align);
    row->setX(dob->x());
    row->setY(dob->y());
    if (auto* parent = dob->parent()) {
        parent->addChild(row);
        // The row is already in the parent at this point; the object then enters the row through
        // addChild below.
        parent->removeChild(dob.get());
    }
    dob->setX(0);
    dob->setY(0);
    row->addChild(dob);
    return row;
}

void Row::distributeAcross(const platform::amf::Value& obj, bool autoMargins) {
    if (!obj.has("width")) {
        throw platform::Error("no width!");
    }
    // A NaN width ends in a spacing of 0, and the end gaps stay 0 because NaN > 0 is false.
    distribute(obj.get("width").asNumber(std::numeric_limits<double>::quiet_NaN()), autoMargins);
}

void Row::distributeAcross(const platform::DisplayObject& obj, bool autoMargins) {
    distribute(reportedWidth(obj), autoMargins);
}

void Row::distribute(double objWidth, bool autoMargins) {
    auto first = std::make_shared<Gap>(0);
    auto last = std::make_shared<Gap>(0);
    if (autoMargins) {
        // Added without placing or advancing; the alignment at the end positions them with the
        // rest.
        addChildAbsolute(first, 0);
        addChildAbsolute(last);
    }
    double total = 0;
    for (const auto& child : children()) {
        total += reportedWidth(*child);
    }
    const int n = numChildren();
    // One child divides by 0; the int rule turns the infinity (or NaN) into a spacing of 0.
    spacing = platform::toInt32((objWidth - total) / (n - 1));
    if (autoMargins) {
        // For a width of 102 and children of 20, 30 and 17, the total is 67 and n is 5: 35 / 4 is
        // cut to 8, 99 pixels are used and 3 remain.
        const std::int32_t used = platform::toInt32(static_cast<double>(spacing) * (n - 1) + total);
        const double rem = objWidth - used;
        if (rem > 0) {
            // Floor and ceil share an odd rest without losing a pixel: 3 becomes 1 in front and 2
            // behind.
            first->gapSize = std::floor(rem / 2);
            last->gapSize = std::ceil(rem / 2);
        }
    }
    alignChildren();
}

} // namespace r51core::ui
