/*
 * Stateless helpers for display objects: looking up frame labels, attaching and detaching
 * children, shrinking, centring, aligning and drawing simple shapes. Positions are written
 * straight to x and y, so the sibling helpers expect both objects to share a coordinate space.
 * Helpers that measure a parent take the one passed in, or else the mover's own, and leave the
 * mover alone when there is neither.
 */
#include "r51core/ui/utils/ClipUtils.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace r51core::ui {

namespace {

// Rounds towards negative infinity, so -2.5 becomes -3.
double floored(double v, bool floor) {
    return floor ? std::floor(v) : v;
}

// The given parent is used for measuring only and need not be the mover's real one.
const platform::DisplayObject* parentOr(const platform::DisplayObject& mover,
                                        const platform::DisplayObject* parent) {
    return parent != nullptr ? parent : mover.parent();
}

} // namespace

// Labels are compared exactly and the first match wins; -1 means there is none.
int ClipUtils::getFrameFromLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels()) {
        if (l.name == label) {
            return l.frame;
        }
    }
    return -1;
}

// A non-null parent acts as a filter: the child is removed only if that is where it sits now.
bool ClipUtils::removeIfHasParent(platform::DisplayObject* child,
                                  const platform::DisplayObjectContainer* parent) {
    if (child == nullptr || child->parent() == nullptr) {
        return false;
    }
    if (parent != nullptr && parent != child->parent()) {
        return false;
    }
    child->parent()->removeChild(child);
    return true;
}

// Never takes a child away from another parent. A negative index appends.
bool ClipUtils::addIfParentless(const std::shared_ptr<platform::DisplayObject>& child,
                                platform::DisplayObjectContainer* container, int index) {
    if (!child || child->parent() != nullptr || container == nullptr) {
        return false;
    }
    if (index >= 0) {
        container->addChildAt(child, index);
    } else {
        container->addChild(child);
    }
    return true;
}

void ClipUtils::removeAllChildren(platform::DisplayObjectContainer* container) {
    if (container == nullptr) {
        return;
    }
    // Removing shifts the remaining children down, so index 0 is taken until none is left.
    while (container->numChildren() > 0) {
        container->removeChildAt(0);
    }
}

// Only shrinks, never enlarges. It expects a child at scale 1, because the factor replaces the
// current scale instead of multiplying it.
void ClipUtils::scaleToBounds(platform::DisplayObject& child, double width, double height) {
    if (child.width() > width || child.height() > height) {
        // The smaller ratio fits both sides: 200 by 100 into 100 by 80 gives 0.5 and 0.8, so 0.5
        // is used and the proportions stay.
        const double s = std::min(width / child.width(), height / child.height());
        child.setScaleX(s);
        child.setScaleY(s);
    }
}

// Half the free space as a whole number. The shift rounds down: inner 30 in outer 101 gives 71 >>
// 1 = 35, and an inner 5 too large gives -5 >> 1 = -3, where a division would give -2.
std::int32_t ClipUtils::centred(double inner, double outer) {
    return platform::toInt32(outer - inner) >> 1;
}

void ClipUtils::centerXToSibling(const platform::DisplayObject& stationary, platform::DisplayObject& mover,
                                 bool floor) {
    mover.setX(floored(stationary.x() + centred(mover.width(), stationary.width()), floor));
}

void ClipUtils::centerYToSibling(const platform::DisplayObject& stationary, platform::DisplayObject& mover,
                                 bool floor) {
    mover.setY(floored(stationary.y() + centred(mover.height(), stationary.height()), floor));
}

// The wider one stays put; at equal widths sibling1 is the one moved.
void ClipUtils::centerXOfSmallerSibling(platform::DisplayObject& sibling1, platform::DisplayObject& sibling2,
                                        bool floor) {
    if (sibling1.width() > sibling2.width()) {
        centerXToSibling(sibling1, sibling2, floor);
    } else {
        centerXToSibling(sibling2, sibling1, floor);
    }
}

// The taller one stays put; at equal heights sibling1 is the one moved.
void ClipUtils::centerYOfSmallerSibling(platform::DisplayObject& sibling1, platform::DisplayObject& sibling2,
                                        bool floor) {
    if (sibling1.height() > sibling2.height()) {
        centerYToSibling(sibling1, sibling2, floor);
    } else {
        centerYToSibling(sibling2, sibling1, floor);
    }
}

void ClipUtils::centerXWithinValue(platform::DisplayObject& mover, double value, bool floor) {
    mover.setX(floored(centred(mover.width(), value), floor));
}

void ClipUtils::centerYWithinValue(platform::DisplayObject& mover, double value, bool floor) {
    mover.setY(floored(centred(mover.height(), value), floor));
}

// Here the value is the coordinate to centre on, not an extent: a mover 41 wide at value 100 gets
// 100 - 20 = 80.
void ClipUtils::centerXToValue(platform::DisplayObject& mover, double value, bool floor) {
    mover.setX(floored(value - (platform::toInt32(mover.width()) >> 1), floor));
}

void ClipUtils::centerYToValue(platform::DisplayObject& mover, double value, bool floor) {
    mover.setY(floored(value - (platform::toInt32(mover.height()) >> 1), floor));
}

// The parent's own x plays no part, since the mover's x is relative to the parent.
void ClipUtils::centerXToParent(platform::DisplayObject& mover, bool floor,
                                const platform::DisplayObject* parent) {
    if (const auto* p = parentOr(mover, parent)) {
        centerXWithinValue(mover, p->width(), floor);
    }
}

void ClipUtils::centerYToParent(platform::DisplayObject& mover, bool floor,
                                const platform::DisplayObject* parent) {
    if (const auto* p = parentOr(mover, parent)) {
        centerYWithinValue(mover, p->height(), floor);
    }
}

void ClipUtils::centerXandYToParent(platform::DisplayObject& mover, bool floor,
                                    const platform::DisplayObject* parent) {
    centerXToParent(mover, floor, parent);
    centerYToParent(mover, floor, parent);
}

// Dividing by the scale turns the parent's width into its children's units: 200 wide at scale 2 is
// 100 inside, so a mover 40 wide goes to x 30. The scale must not be zero.
void ClipUtils::centerXToScaledParent(platform::DisplayObject& mover, bool floor,
                                      const platform::DisplayObject* parent) {
    if (const auto* p = parentOr(mover, parent)) {
        centerXWithinValue(mover, p->width() / p->scaleX(), floor);
    }
}

void ClipUtils::centerYToScaledParent(platform::DisplayObject& mover, bool floor,
                                      const platform::DisplayObject* parent) {
    if (const auto* p = parentOr(mover, parent)) {
        centerYWithinValue(mover, p->height() / p->scaleY(), floor);
    }
}

// The left edge is taken as x 0 in the parent's coordinates, so the parent is not needed.
void ClipUtils::alignLeftToParent(platform::DisplayObject& mover, const platform::DisplayObject*,
                                  std::int32_t padding) {
    mover.setX(padding);
}

// Padding is kept free at the right edge: parent 200, mover 50 and padding 10 give x 140.
void ClipUtils::alignRightToParent(platform::DisplayObject& mover, const platform::DisplayObject* parent,
                                   std::int32_t padding) {
    if (const auto* p = parentOr(mover, parent)) {
        mover.setX(p->width() - mover.width() - padding);
    }
}

void ClipUtils::alignBottomToParent(platform::DisplayObject& mover, const platform::DisplayObject* parent,
                                    std::int32_t padding) {
    if (const auto* p = parentOr(mover, parent)) {
        mover.setY(p->height() - mover.height() - padding);
    }
}

// Puts the mover outside the sibling's left edge with equal y: sibling x 100, mover width 30 and
// padding 5 give x 65.
void ClipUtils::alignLeftToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                   std::int32_t padding) {
    mover.setX(sibling.x() - mover.width() - padding);
    mover.setY(sibling.y());
}

void ClipUtils::alignRightToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                    std::int32_t padding) {
    mover.setX(sibling.x() + sibling.width() + padding);
    mover.setY(sibling.y());
}

void ClipUtils::alignBottomToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                     std::int32_t padding) {
    mover.setY(sibling.y() + sibling.height() + padding);
    mover.setX(sibling.x());
}

// Places the mover under the sibling with their right edges flush. When the mover is too wide for
// that, x turns negative and allowBelowZero picks the remedy; a value not matched below leaves x
// negative.
void ClipUtils::alignRightBelowSibling(platform::DisplayObject& mover, platform::DisplayObject& sibling,
                                       std::int32_t padding, const std::string& allowBelowZero) {
    mover.setY(sibling.y() + sibling.height() + padding);
    const double x = sibling.x() + sibling.width() - mover.width();
    mover.setX(x);
    if (x >= 0) {
        return;
    }
    // A sibling at x 10, 50 wide, with a mover 80 wide gives x -20 and an overshoot of 20.
    const double overshoot = -x;
    if (allowBelowZero == DISALLOW_BELOW_ZERO_CEIL) {
        // The sibling stays where it is, so the right edges are no longer flush.
        mover.setX(0);
    } else if (allowBelowZero == DISALLOW_BELOW_ZERO_ADJUST_ONE_SIBLING) {
        mover.setX(0);
        // Moving the sibling by the same amount keeps the edges flush: in the example it goes to
        // 30 and both end at 80.
        sibling.setX(sibling.x() + overshoot);
    } else if (allowBelowZero == DISALLOW_BELOW_ZERO_ADJUST_ALL_SIBLINGS) {
        platform::DisplayObjectContainer* parent = mover.parent();
        if (parent == nullptr) {
            // By now the mover has already been given its new x and y.
            throw platform::Error(
                "don't use this setting when the mover has no parent! - alignRightBelowSibling");
        }
        for (const auto& child : parent->children()) {
            // The mover is one of these children and reaches 0 here too; shifting them all equally
            // keeps their relative positions.
            child->setX(child->x() + overshoot);
        }
    }
}

bool ClipUtils::hasInDisplayChain(const platform::DisplayObject* child,
                                  const platform::DisplayObject* parent) {
    if (child == nullptr || parent == nullptr) {
        return false;
    }
    // Starts at the parent, so an object does not count as being in its own chain.
    for (const platform::DisplayObject* p = child->parent(); p != nullptr; p = p->parent()) {
        if (p == parent) {
            return true;
        }
    }
    return false;
}

// Adds up x and y from the object to the root. Scale and rotation are not applied, so the sum is
// the true position only under unscaled, unrotated ancestors.
platform::Point ClipUtils::getAbsolutePoint(const platform::DisplayObject* dob) {
    platform::Point sum{0, 0};
    if (dob == nullptr) {
        return sum;
    }
    for (const platform::DisplayObject* o = dob; o != nullptr; o = o->parent()) {
        sum.x += o->x();
        sum.y += o->y();
    }
    return sum;
}

// The filled rectangle gives the sprite its size, with its top left corner at the origin.
std::shared_ptr<platform::Sprite> ClipUtils::makeSpaceHolder(double width, double height, std::uint32_t color,
                                                             double alpha) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(color, alpha);
    s->graphics()->drawRect(0, 0, width, height);
    s->graphics()->endFill();
    return s;
}

std::shared_ptr<platform::Sprite> ClipUtils::hline(double width, std::uint32_t color) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->lineStyle(0, color); // a hairline
    s->graphics()->moveTo(0, 0);
    s->graphics()->lineTo(width, 0);
    return s;
}

std::shared_ptr<platform::Sprite> ClipUtils::vline(double height, std::uint32_t color) {
    auto s = std::make_shared<platform::Sprite>();
    // Thickness 1, where hline uses 0.
    s->graphics()->lineStyle(1, color);
    s->graphics()->moveTo(0, 0);
    s->graphics()->lineTo(0, height);
    return s;
}

void ClipUtils::findUnevenPixels(const platform::DisplayObject*, int) {}

} // namespace r51core::ui
