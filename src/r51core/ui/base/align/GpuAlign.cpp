/*
 * Places an object of the GPU layer through the shared rules of Align, then shifts it by the
 * offset of its own content. Aligning to the parent is the same call with a rectangle built from
 * the parent's size.
 */
#include "r51core/ui/base/align/GpuAlign.h"

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/DisplayObjectContainer.h"

namespace r51core::ui {

platform::Rectangle GpuAlign::scratch_;

void GpuAlign::alignTo(platform::gpu::DisplayObject* mover, const platform::Rectangle& bounds,
                       std::uint32_t align, const Margins* margins, const Padding* padding) {
    if (mover == nullptr) {
        return;
    }
    double x = mover->x();
    double y = mover->y();
    Align::place(x, y, mover->width(), mover->height(), bounds, align, margins, padding, true);
    const platform::Rectangle own = mover->getBounds(mover);
    // With a computed x of 40 and content that starts at 5, the object goes to 35.
    mover->setX(x - own.x);
    mover->setY(y - own.y);
}

void GpuAlign::alignToParent(platform::gpu::DisplayObject* mover, std::uint32_t align, const Margins* margins,
                             const Padding* padding) {
    if (mover == nullptr || mover->parent() == nullptr) {
        return;
    }
    const platform::gpu::DisplayObjectContainer* parent = mover->parent();
    // Starts at 0, 0 because the mover's position is in its parent's coordinates. The static
    // rectangle is overwritten by each call.
    scratch_ = platform::Rectangle(0, 0, parent->width(), parent->height());
    alignTo(mover, scratch_, align, margins, padding);
}

} // namespace r51core::ui
