/*
 * Turns alignment flags into positions. The public variants differ only in the box they choose:
 * alignToParent and alignToClip fill the shared scratch_ rectangle and pass it to alignTo, which
 * lets place() compute the coordinates and then moves the object. The contents of scratch_ last
 * only until the next of those calls.
 */
#include "r51core/ui/base/align/Align.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace r51core::ui {

const Margins Align::DEFAULT_MARGINS;
const Padding Align::DEFAULT_PADDING;
platform::Rectangle Align::scratch_;

void Align::place(double& x, double& y, double w, double h, const platform::Rectangle& bounds,
                  std::uint32_t align, const Margins* margins, const Padding* padding, bool gpu) {
    const Margins& m = margins != nullptr ? *margins : DEFAULT_MARGINS;
    const Padding& p = padding != nullptr ? *padding : DEFAULT_PADDING;
    // Margins are worked out from the box's size, while padding is taken as it stands.
    const double innerLeft = bounds.x + p.left + m.getPixelsLeft(bounds.width);
    const double innerRight = bounds.right() - p.right - m.getPixelsRight(bounds.width);
    const double innerTop = bounds.y + p.top + m.getPixelsTop(bounds.height);
    const double innerBottom = bounds.bottom() - p.bottom - m.getPixelsBottom(bounds.height);

    // A centre needs both edge bits, so it is compared with the whole mask and tested before LEFT
    // and RIGHT, which would each match it too. With a box at 0 of width 200, left padding 20 and
    // w 50, CENTER_X gives 180 / 2 - 25 = 65, CENTER_X2 gives 85 and CENTER_X3 gives 95.
    if ((align & CENTER_X) == CENTER_X) {
        x = (innerRight - innerLeft) / 2 - w / 2;
    } else if ((align & CENTER_X2) != 0) {
        x = innerLeft + (innerRight - innerLeft) / 2 - w / 2;
    } else if (!gpu && (align & CENTER_X3) != 0) {
        // Uses the full box width from the inner left edge, so right insets have no effect. With
        // `gpu` set the test fails and the edge bits below decide.
        x = innerLeft + bounds.width / 2 - w / 2;
    } else if ((align & LEFT) != 0) {
        x = innerLeft;
    } else if ((align & RIGHT) != 0) {
        x = innerRight - w;
    }

    // Unlike CENTER_X, this starts from the inner top edge and so is the inner box's centre with
    // any insets.
    if ((align & CENTER_Y) == CENTER_Y) {
        y = innerTop + (innerBottom - innerTop) / 2 - h / 2;
    } else if ((align & TOP) != 0) {
        y = innerTop;
    } else if ((align & BOTTOM) != 0) {
        y = innerBottom - h;
    }
}

void Align::alignTo(platform::DisplayObject* mover, const platform::Rectangle& bounds, std::uint32_t align,
                    const Margins* margins, const Padding* padding) {
    if (mover == nullptr) {
        return;
    }
    // Starts from the present position, so an axis without a flag is written back unchanged: TOP
    // alone keeps x.
    double x = mover->x();
    double y = mover->y();
    place(x, y, mover->width(), mover->height(), bounds, align, margins, padding, false);
    mover->setX(x);
    mover->setY(y);
}

void Align::alignToParent(platform::DisplayObject* mover, std::uint32_t align, const Margins* margins,
                          const Padding* padding) {
    if (mover == nullptr || mover->parent() == nullptr) {
        return;
    }
    const platform::DisplayObjectContainer* parent = mover->parent();
    scratch_ = platform::Rectangle(0, 0, parent->width(), parent->height());
    alignTo(mover, scratch_, align, margins, padding);
}

void Align::alignToClip(platform::DisplayObject* mover, const platform::DisplayObject* boundsClip,
                        std::uint32_t align, const Margins* margins, const Padding* padding) {
    if (mover == nullptr || boundsClip == nullptr) {
        return;
    }
    // The mover's coordinates count from its parent's origin, so the parent's own x and y must not
    // enter. For a parent at x 100, LEFT without insets gives 0, not 100.
    if (boundsClip == mover->parent()) {
        scratch_ = platform::Rectangle(0, 0, boundsClip->width(), boundsClip->height());
    } else {
        getBoundsFrom(*boundsClip, &scratch_);
    }
    alignTo(mover, scratch_, align, margins, padding);
}

platform::Rectangle Align::getBoundsFrom(const platform::DisplayObject& boundsClip,
                                         platform::Rectangle* output) {
    platform::Rectangle r(boundsClip.x(), boundsClip.y(), boundsClip.width(), boundsClip.height());
    if (output != nullptr) {
        *output = r;
    }
    return r;
}

} // namespace r51core::ui
