/*
 * Places a container's children in one run along a main axis, then aligns them across it. Setters
 * store a value and call invalidate; updateLayout then runs the row or column pass that dir_
 * selects. A pass stacks from the leading inset, stores the measured length, shifts the run for
 * centred or far-end alignment, and aligns across. Children that isActive rejects are neither
 * moved nor measured.
 */
#include "vess/ui/layout/LayoutContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/layout/UIMeasureType.h"

namespace vess::ui {

using r51core::ui::Align;

// Margins and padding are copied, and null keeps the defaults. The parent is only remembered here:
// shared_from_this needs an owning shared_ptr, which does not exist during construction.
LayoutContainer::LayoutContainer(ConstructionKey key, platform::DisplayObjectContainer* parent,
                                 std::uint32_t alignment, const r51core::ui::Margins* margins,
                                 const r51core::ui::Padding* padding)
    : UIComponentSprite(key), initialParent_(parent) {
    if (margins) {
        margins_ = *margins;
    }
    if (padding) {
        padding_ = *padding;
    }
    setAlignment(alignment);
    setSpacing(spacing_);
}

void LayoutContainer::constructed() {
    UIComponentSprite::constructed();
    // The exchange empties initialParent_, so a second call adds nothing. The raw parent pointer
    // must stay valid until this point.
    if (auto* parent = std::exchange(initialParent_, nullptr)) {
        auto self = shared_from_this();
        if (auto* widget = dynamic_cast<VessWaitingForAssetsSprite*>(parent)) {
            widget->addChild(self);
        } else {
            parent->addChild(self);
        }
    }
}

void LayoutContainer::setSpacing(double value) {
    spacing_ = value;
    invalidate();
}

void LayoutContainer::setAlignment(std::uint32_t value) {
    if (dir_ & DIR_X) {
        hAlign_ = value;
    } else if (dir_ & DIR_Y) {
        vAlign_ = value;
    }
    invalidate();
}

void LayoutContainer::setHAlign(std::uint32_t value) {
    if (value != hAlign_) {
        hAlign_ = value;
        invalidate();
    }
}

void LayoutContainer::setVAlign(std::uint32_t value) {
    if (value != vAlign_) {
        vAlign_ = value;
        invalidate();
    }
}

void LayoutContainer::setMargins(const r51core::ui::Margins& value) {
    margins_ = value;
    invalidate();
}

void LayoutContainer::setPadding(const r51core::ui::Padding& value) {
    padding_ = value;
    invalidate();
}

void LayoutContainer::setAllMargins(double value) {
    margins_.setAll(value);
    invalidate();
}

void LayoutContainer::setAllPadding(double value) {
    padding_.setAll(value);
    invalidate();
}

void LayoutContainer::setOnlyVisibleChildren(bool value) {
    onlyVisibleChildren_ = value;
    invalidate();
}

// An ignored child stays a child but takes no place or gap. The list holds weak references, and
// the change shows at the next layout, as nothing is invalidated here.
void LayoutContainer::ignoreChild(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child) {
        ignored_.push_back(child);
    }
}

bool LayoutContainer::isActive(const platform::DisplayObject* child) const {
    if (!child || (onlyVisibleChildren_ && !child->visible())) {
        return false;
    }
    for (const auto& weak : ignored_) {
        if (!weak.expired() && weak.lock().get() == child) {
            return false;
        }
    }
    return true;
}

int LayoutContainer::numActiveChildren() const {
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) {
        n += isActive(getChildAt(i).get()) ? 1 : 0;
    }
    return n;
}

// The index counts all children, not just active ones, so callers loop to numChildren() and skip
// the null returned for an inactive child.
platform::DisplayObject* LayoutContainer::getActiveChildAt(int index) const {
    auto* child = getChildAt(index).get();
    return isActive(child) ? child : nullptr;
}

namespace {
// One measure for either axis: the widget's own sizes first, then what the child covers in its
// parent from its position, else its plain size.
struct Axis {
    double (UIComponentSprite::*actual)() const;
    double (UIComponentSprite::*explicitSize)() const;
    double (platform::DisplayObject::*size)() const;
    bool horizontal;
};

// A widget answers ACTUAL and EXPLICIT with its own sizes; other objects fall through to the
// bounds measure of MINIMUM. Null measures 0.
double measureChild(const platform::DisplayObject* child, std::uint32_t algorithm, const Axis& axis) {
    if (!child) {
        return 0;
    }
    const auto* widget = dynamic_cast<const UIComponentSprite*>(child);
    switch (algorithm) {
    case UIMeasureType::ACTUAL:
        if (widget) {
            return (widget->*axis.actual)();
        }
        [[fallthrough]];
    case UIMeasureType::EXPLICIT:
        if (widget) {
            return (widget->*axis.explicitSize)();
        }
        [[fallthrough]];
    case UIMeasureType::MINIMUM:
        if (child->parent()) {
            auto bounds = child->getRect(child->parent());
            // Distance from the child's origin to the far edge of its bounds: with x 10, bounds.x
            // 4 and bounds.width 50 it is 44, leaving out the 6 before the origin. The plain size
            // caps it and replaces it when it is not positive.
            const double covered = axis.horizontal ? bounds.x + bounds.width - child->x()
                                                   : bounds.y + bounds.height - child->y();
            if (covered > 0) {
                return std::min(covered, (child->*axis.size)());
            }
        }
        return (child->*axis.size)();
    default:
        return (child->*axis.size)();
    }
}
} // namespace

double LayoutContainer::getChildWidth(const platform::DisplayObject* child, std::uint32_t algorithm) {
    static constexpr Axis AXIS{&UIComponentSprite::actualWidth, &UIComponentSprite::explicitWidth,
                               &platform::DisplayObject::width, true};
    return measureChild(child, algorithm, AXIS);
}

double LayoutContainer::getChildHeight(const platform::DisplayObject* child, std::uint32_t algorithm) {
    static constexpr Axis AXIS{&UIComponentSprite::actualHeight, &UIComponentSprite::explicitHeight,
                               &platform::DisplayObject::height, false};
    return measureChild(child, algorithm, AXIS);
}

double LayoutContainer::measureSpacing() const {
    return spacing_ * (numActiveChildren() - 1);
}

// Automatic spacing asks for the sum without gaps, since the gaps are what it works out.
double LayoutContainer::measureCombinedWidth(bool useSpacing) const {
    double total = 0;
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            total += getChildWidth(child, childWidthAlgorithm);
            ++n;
        }
    }
    return useSpacing && n > 1 ? total + spacing_ * (n - 1) : total;
}

double LayoutContainer::measureCombinedHeight(bool useSpacing) const {
    double total = 0;
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            total += getChildHeight(child, childHeightAlgorithm);
            ++n;
        }
    }
    return useSpacing && n > 1 ? total + spacing_ * (n - 1) : total;
}

double LayoutContainer::width() const {
    return widthAlgorithm == UIMeasureType::PROCESSED ? measuredWidth_ : UIComponentSprite::width();
}

double LayoutContainer::height() const {
    return heightAlgorithm == UIMeasureType::PROCESSED ? measuredHeight_ : UIComponentSprite::height();
}

void LayoutContainer::updateLayout() {
    // Disabling layout skips only the placing of children; the base step still runs.
    if (layoutEnabled()) {
        layoutChildren();
    }
    UIComponentSprite::updateLayout();
}

void LayoutContainer::layoutChildren() {
    if (dir_ & DIR_X) {
        layoutRows();
    } else if (dir_ & DIR_Y) {
        layoutColumns();
    }
}

// Mended: with fewer than two children the gaps are not counted (the division by n - 1 would be by
// zero or by -1), so the spacing is 0 before the clamps.
double LayoutContainer::autoSpacing(double free, double insets) const {
    const int n = numActiveChildren();
    double s = 0;
    // Take a width of 300 and three children of 60, so free is 120. autoMargin divides by n + 1,
    // giving 30. Otherwise, with insets of 20, the two inner gaps get (120 - 20) / 2 = 50.
    if (autoMargin) {
        s = free / (n + 1);
    } else if (n > 1) {
        s = (free - insets) / (n - 1);
    }
    s = std::max(s, minAutoSpace);
    // The upper bound is applied last, so maxAutoSpace wins should it be below minAutoSpace.
    return std::min(s, maxAutoSpace);
}

void LayoutContainer::layoutRows() {
    const double W = width();
    const double mL = getMarginPixelsLeft(), mR = getMarginPixelsRight();
    double s = spacing_;
    if (autoSpace) {
        s = autoSpacing(W - measureCombinedWidth(false), mL + mR + padding_.left + padding_.right);
    }
    double pos = padding_.left + mL;
    double total = 0;
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            child->setX(pos);
            pos += child->width() + s;
            // Each child adds a gap after itself, one too many in the end: widths 40 and 60 with
            // spacing 10 reach 120, corrected to 110 below.
            total += child->width() + s;
            ++n;
        }
    }
    // Mended: an empty run measures 0, not minus one spacing.
    total = n > 0 ? total - s : 0;
    // Stored before adjustOffset because that reads width(), which in PROCESSED mode returns this
    // very value; the shift would otherwise work from the previous layout's length.
    measuredWidth_ = total;
    adjustOffset(total);
    alignChildrenVertically();
}

void LayoutContainer::layoutColumns() {
    const double H = height();
    const double mT = getMarginPixelsTop(), mB = getMarginPixelsBottom();
    double s = spacing_;
    if (autoSpace) {
        s = autoSpacing(H - measureCombinedHeight(false), mT + mB + padding_.top + padding_.bottom);
    }
    double pos = padding_.top + mT;
    double total = 0;
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            child->setY(pos);
            // Columns step by getChildHeight, so childHeightAlgorithm decides how far apart the
            // children stack.
            const double h = getChildHeight(child, childHeightAlgorithm);
            pos += h + s;
            total += h + s;
            ++n;
        }
    }
    total = n > 0 ? total - s : 0;
    measuredHeight_ = total;
    adjustOffset(total);
    alignChildrenHorizontally();
}

void LayoutContainer::adjustOffset(double measuredSize) {
    if (dir_ & DIR_X) {
        adjustOffsetRows(measuredSize);
    } else if (dir_ & DIR_Y) {
        adjustOffsetColumns(measuredSize);
    }
}

// Without the RIGHT bit the run stays where it was stacked; LEFT and RIGHT together centre it.
// With width 200, a run of 110 and no insets, centring shifts by 45, RIGHT alone by 90.
void LayoutContainer::adjustOffsetRows(double total) {
    if (!(hAlign_ & Align::RIGHT)) {
        return;
    }
    const double W = width();
    const double mL = getMarginPixelsLeft(), mR = getMarginPixelsRight();
    if (hAlign_ & Align::LEFT) {
        offsetChildrenX((W - mL - mR) / 2 - total / 2);
    } else {
        offsetChildrenX(W - total - (mR + padding_.right));
    }
}

// The vertical counterpart: TOP and BOTTOM together centre the column, and without BOTTOM it stays
// where it was stacked.
void LayoutContainer::adjustOffsetColumns(double total) {
    if (!(vAlign_ & Align::BOTTOM)) {
        return;
    }
    const double H = height();
    const double mT = getMarginPixelsTop(), mB = getMarginPixelsBottom();
    if (vAlign_ & Align::TOP) {
        offsetChildrenY((H - mT - mB) / 2 - total / 2);
    } else {
        offsetChildrenY(H - mT - mB - total);
    }
}

// Cross pass of a row. Alignment 0 keeps each child's y and leaves measuredHeight_ as it was. With
// height 100, a child 40 high and no insets, y is 30 centred and 60 at the bottom.
void LayoutContainer::alignChildrenVertically() {
    if (vAlign_ == 0) {
        return;
    }
    const double H = height();
    const double mT = getMarginPixelsTop(), mB = getMarginPixelsBottom();
    const double pT = padding_.top, pB = padding_.bottom;
    const bool top = vAlign_ & Align::TOP, bottom = vAlign_ & Align::BOTTOM;
    double measured = 0;
    for (int i = 0; i < numChildren(); ++i) {
        auto* child = getActiveChildAt(i);
        if (!child) {
            continue;
        }
        const double ch = getChildHeight(child, childHeightAlgorithm);
        double y = mT + pT;
        if (top && bottom) {
            y = (H - mT - mB - pT - pB) / 2 - child->height() / 2;
        } else if (bottom) {
            y = H - mB - pB - ch;
        }
        child->setY(y);
        // The row's height is the lowest edge of its active children, counted from the container's
        // top; with no active child it is 0.
        measured = std::max(measured, y + ch);
    }
    measuredHeight_ = measured;
}

// Cross pass of a column; unlike the row's, it stores no measured size. With alignment 0 the
// children keep their x.
void LayoutContainer::alignChildrenHorizontally() {
    if (hAlign_ == 0) {
        return;
    }
    const double W = width();
    const double mL = getMarginPixelsLeft(), mR = getMarginPixelsRight();
    const double pL = padding_.left, pR = padding_.right;
    const bool left = hAlign_ & Align::LEFT, right = hAlign_ & Align::RIGHT;
    for (int i = 0; i < numChildren(); ++i) {
        auto* child = getActiveChildAt(i);
        if (!child) {
            continue;
        }
        const double w = child->width();
        double x = mL + pL;
        if (left && right) {
            x = mL + pL - mR - pR + (W - w) / 2;
        } else if (right) {
            x = W - mR - pR - w;
        }
        child->setX(x);
    }
}

// Adds to the current x, so it must follow the stacking loop, which resets the positions on each
// pass; otherwise shifts would pile up.
void LayoutContainer::offsetChildrenX(double amount) {
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            child->setX(child->x() + amount);
        }
    }
}

void LayoutContainer::offsetChildrenY(double amount) {
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = getActiveChildAt(i)) {
            child->setY(child->y() + amount);
        }
    }
}

void LayoutContainer::doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) {
    UIComponentSprite::doActionAddChild(child);
    validateStack();
}

void LayoutContainer::doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child) {
    UIComponentSprite::doActionRemoveChild(child);
    validateStack();
}

void LayoutContainer::dispose() {
    // The ignore list is cleared after the base step, so an isActive check made during that step
    // still finds its entries.
    UIComponentSprite::dispose();
    ignored_.clear();
}

RowContainer::RowContainer(ConstructionKey key, platform::DisplayObjectContainer* parent,
                           std::uint32_t hAlign, const r51core::ui::Margins* margins,
                           const r51core::ui::Padding* padding)
    : LayoutContainer(key, parent, 0, margins, padding) {
    // The base constructor runs before dir_ is set for a row, so the alignments are written here
    // directly. TOP rather than 0 matters: at 0 alignChildrenVertically returns before storing
    // measuredHeight_.
    dir_ = DIR_X;
    hAlign_ = hAlign;
    vAlign_ = Align::TOP;
}

ColumnContainer::ColumnContainer(ConstructionKey key, platform::DisplayObjectContainer* parent,
                                 std::uint32_t vAlign, const r51core::ui::Margins* margins,
                                 const r51core::ui::Padding* padding)
    : LayoutContainer(key, parent, 0, margins, padding) {
    // LEFT makes each layout put the active children back at the left inset, where 0 would keep
    // the x they have.
    dir_ = DIR_Y;
    vAlign_ = vAlign;
    hAlign_ = Align::LEFT;
}

} // namespace vess::ui
