// A steady frame (nothing changed in the tree) must not allocate on our side: the tree walk,
// transforms and batching reuse their buffers. GL work is left out (batches are dropped), since
// what the driver does inside is not ours to count.
#include <cstddef>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/text/TextField.h"

namespace {
// True only around the one measured frame, so building the scene and warming up are not counted.
bool counting = false;
long allocations = 0;
} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// (Under AddressSanitizer the sanitizer owns the allocator, and this test is skipped.)
// Every form of the global operators is replaced, all on malloc and free, so that nothing
// allocated by one form is released by another (the GL driver uses several).
// GCC pairs the inlined malloc with the frees below and warns; they do match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Shared by all forms of operator new. It reports failure as null and leaves it to the caller to
// throw, because the nothrow forms must hand the null on. An `align` of 0 means no special
// alignment was asked for.
void* counted(std::size_t size, std::size_t align = 0) {
    if (counting) {
        ++allocations;
    }
    // malloc(0) may return null, which `orThrow` would take for a failure, whereas operator new
    // must give a real pointer even for size zero.
    if (size == 0) {
        size = 1;
    }
    void* p = nullptr;
    // malloc already aligns for std::max_align_t, so only stricter requests need posix_memalign.
    // Its memory is released with free as well, which lets every delete below be the same.
    if (align > alignof(std::max_align_t)) {
        if (posix_memalign(&p, align, size) != 0) {
            // A failed posix_memalign need not leave the pointer null, so it is set here.
            p = nullptr;
        }
    } else {
        p = std::malloc(size);
    }
    return p;
}
// The throwing forms of operator new may not return null, so they pass their result through here.
void* orThrow(void* p) {
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}
} // namespace

void* operator new(std::size_t n) {
    return orThrow(counted(n));
}
void* operator new[](std::size_t n) {
    return orThrow(counted(n));
}
// noexcept, so the null of a failed allocation goes back as it is; throwing here would end the
// program.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
// Used for types aligned beyond the default; the requested alignment travels on as a plain number.
void* operator new(std::size_t n, std::align_val_t a) {
    return orThrow(counted(n, static_cast<std::size_t>(a)));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return orThrow(counted(n, static_cast<std::size_t>(a)));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(n, static_cast<std::size_t>(a));
}
// free accepts null, as delete has to.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
// Size and alignment are ignored here, since free needs nothing but the pointer.
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

#endif

using namespace platform;

class SteadyFrameAllocationTest : public rendertest::HeadlessGl {};

TEST_F(SteadyFrameAllocationTest, SteadyFrameAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // Ends the test at once; the counter would stay 0 without the replaced operators and prove
    // nothing.
    GTEST_SKIP() << "allocations are counted in the plain build";
#endif
    render::DisplayRenderer display(*renderer);
    auto root = std::make_shared<Sprite>();
    auto data = std::make_shared<BitmapData>(8, 8, true, 0xFF336699);
    for (int i = 0; i < 300; ++i) {
        auto b = std::make_shared<Bitmap>(data);
        b->setX(i % 100);
        // A different angle for each bitmap gives the walk many distinct transforms to work out.
        b->setRotation(i);
        root->addChild(b);
    }
    auto shape = std::make_shared<Shape>();
    shape->graphics()->beginFill(0xFF0000, 0.5);
    shape->graphics()->drawCircle(50, 50, 20);
    shape->graphics()->lineStyle(2, 0xFFFFFF);
    shape->graphics()->drawRect(10, 10, 30, 30);
    auto clipped = std::make_shared<Sprite>();
    // The circle spans 30..70 and the clip ends at 40, so the scroll rectangle really cuts into
    // the content.
    clipped->setScrollRect(Rectangle(0, 0, 40, 40));
    clipped->addChild(shape);
    root->addChild(clipped);
    auto cached = std::make_shared<Sprite>();
    cached->addChild(std::make_shared<Bitmap>(data));
    cached->setCacheAsBitmap(true);
    root->addChild(cached);
    // Filtered pictures, one inside another, under colour offsets, and offsets on plain content.
    auto filtered = std::make_shared<Sprite>();
    filtered->addChild(std::make_shared<Bitmap>(data));
    filtered->graphics()->beginFill(0x00FF00);
    filtered->graphics()->drawCircle(10, 10, 6);
    filtered->setFilters({std::make_shared<GlowFilter>(0xFFFF00, 1, 6, 6, 2, 2),
                          std::make_shared<DropShadowFilter>(3, 45, 0, 0.5, 4, 4),
                          std::make_shared<BlurFilter>(2, 2, 1), std::make_shared<ColorMatrixFilter>()});
    filtered->setColorTransform(ColorTransform(1, 0.8, 0.8, 1, 40, 0, -20, 0));
    auto nested = std::make_shared<Sprite>();
    nested->addChild(std::make_shared<Bitmap>(data));
    nested->setX(12);
    nested->setFilters({std::make_shared<GlowFilter>(0x0000FF, 1, 4, 4, 1, 1, true)});
    filtered->addChild(nested);
    // Moved after the nested child was added; all that counts is that the tree is final before the
    // first frame.
    filtered->setX(60);
    filtered->setY(60);
    root->addChild(filtered);
    // The bitmaps were added first and hold indices 0 to 299, so every seventh one, 43 in all,
    // gets a colour offset and sits among plain neighbours.
    for (int i = 0; i < 300; i += 7) {
        root->getChildAt(i)->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 64, 0, 32));
    }
    shape->setColorTransform(ColorTransform(0.5, 1, 1, 1, 20, 0, 0, 0));
    // Wrapped, bordered, styled text, once upright and once turned by 30 degrees.
    for (int i = 0; i < 2; ++i) {
        auto text = std::make_shared<TextField>();
        text->setWordWrap(true);
        text->setBorder(true);
        text->setHtmlText("<b>Steady</b> <u>text</u> wraps and <font color='#FF0000'>stays</font>");
        text->setRotation(i * 30);
        root->addChild(text);
    }

    // Switched on before the warm-up, so that those frames take the same path as the measured one.
    renderer->batcher().setDiscard(true);
    // The first frames may allocate while buffers grow and cached pictures are made; only what
    // comes after them counts as steady.
    for (int i = 0; i < 3; ++i) {
        display.renderFrame(*root, 0);
    }
    allocations = 0;
    counting = true;
    // Nothing else may stand between the two switches, or its allocations would be charged to the
    // frame.
    display.renderFrame(*root, 0);
    counting = false;
    renderer->batcher().setDiscard(false);
    // Checked with counting off, since the test framework may allocate too. A single allocation in
    // the frame is enough to fail.
    EXPECT_EQ(allocations, 0);
}
