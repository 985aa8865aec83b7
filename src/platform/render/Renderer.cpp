/*
 * Draws frames through one batcher into a stack of targets whose bottom entry is the window or,
 * with keepFrame_, an offscreen frame that present() copies to the window. beginFrame() resets the
 * stack, drawing pushes and pops targets, clips and stencil masks, and endFrame() unwinds it and
 * makes the frame readable. The batcher queues geometry, so a change of target, clip or mask
 * flushes first; otherwise queued shapes would be drawn under the new state. Code that binds
 * another buffer calls bind() on the top entry afterwards.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderWindow.h"

namespace platform::render {

Renderer::Renderer(RenderWindow& window) : window_(window) {
    [[maybe_unused]] DriverAllocations quietDriver;
    window_.makeCurrent();
    batcher_ = std::make_unique<Batcher>();
    // The first draw makes the driver set up its per-thread state.
    glFinish();
    frameWidth_ = std::max(1, window_.drawableWidth());
    frameHeight_ = std::max(1, window_.drawableHeight());
}

void Renderer::setKeepFrame(bool keep) {
    if (keep == keepFrame_) {
        return;
    }
    // Queued shapes belong to the old destination and must reach it before the switch.
    batcher_->flush();
    keepFrame_ = keep;
    // What the window shows now is not in the kept frame yet.
    hasFrame_ = false;
    frameReadable_ = false;
}

Renderer::~Renderer() = default;

// Sets frame buffer, batcher size, scissor and stencil test from one stack entry, so callers can
// bind other buffers and come back. The blend mode is not part of it; pushTarget() and popTarget()
// carry that separately.
void Renderer::bind(TargetState& state) {
    unsigned fbo = 0;
    if (state.target != nullptr) {
        fbo = state.target->framebuffer();
    } else if (keepFrame_) {
        fbo = frame_->framebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    batcher_->begin(state.width, state.height);
    applyScissor(state);
    if (state.stencilDepth > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

// Only rectangles above the entry's scissorBase count, so an outer target's clips do not reach
// into a pushed one. In a target 480 high, a rectangle at y 10 with height 100 starts at GL row
// 480 - 110 = 370.
void Renderer::applyScissor(const TargetState& state) {
    if (scissors_.size() <= state.scissorBase) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto& r = scissors_.back();
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom; our targets are drawn y down.
    glScissor(r[0], state.height - (r[1] + r[3]), r[2], r[3]);
}

void Renderer::beginFrame(std::uint32_t backgroundRgb) {
    batcher_->flush();
    frameWidth_ = std::max(1, window_.drawableWidth());
    frameHeight_ = std::max(1, window_.drawableHeight());
    if (keepFrame_) {
        if (!frame_) {
            frame_ = std::make_unique<RenderTarget>(frameWidth_, frameHeight_);
        }
        frame_->resize(frameWidth_, frameHeight_);
    }
    hasFrame_ = false;
    frameReadable_ = false;
    targets_.clear();
    scissors_.clear();
    targets_.push_back({nullptr, frameWidth_, frameHeight_, 0, 0, BlendMode::Normal});
    bind(targets_.back());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(static_cast<float>((backgroundRgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((backgroundRgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(backgroundRgb & 0xFF) / 255.0f, 1.0f);
    // While discarding, neither the clear nor the underlay runs and frameStencilDirty_ stays as it
    // was, so a later frame still does a pending stencil clear.
    if (batcher_->discarding()) {
        return;
    }
    glClearStencil(0);
    glStencilMask(0xFF);
    // Balanced stencil pushes and pops leave the stencil at zero, so it is cleared only when a
    // frame left it otherwise (or the buffer is new).
    glClear(GL_COLOR_BUFFER_BIT | (frameStencilDirty_ ? GL_STENCIL_BUFFER_BIT : 0));
    frameStencilDirty_ = false;
    if (underlay_) {
        underlay_(*this);
        batcher_->flush();
        // The underlay may have changed any state; bind ours again. The display list sets a blend
        // mode only where it is not the normal one, so the underlay's last mode (its background
        // is copied) must not be left behind: every alpha of the display list would be lost.
        batcher_->setBlendMode(BlendMode::Normal);
        bind(targets_.back());
    }
}

void Renderer::endFrame() {
    batcher_->flush();
    while (targets_.size() > 1) {
        popTarget();
    }
    hasFrame_ = true;
    frameReadable_ = true;
}

void Renderer::present() {
    batcher_->flush();
    if (!keepFrame_) {
        window_.swap();
        // The back buffer is undefined after a swap.
        frameReadable_ = false;
        if (!targets_.empty()) {
            bind(targets_.back());
        }
        return;
    }
    if (!frame_) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    int dw = std::max(1, window_.drawableWidth());
    int dh = std::max(1, window_.drawableHeight());
    if (dw != frameWidth_ || dh != frameHeight_) {
        // A resize the next frame has not caught up with yet: clear around the last frame.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Both are drawn y down; the last frame keeps its top-left corner when the window grew.
    int w = std::min(dw, frameWidth_);
    int h = std::min(dh, frameHeight_);
    // The tops are aligned by measuring from the heights: a frame 640 high in a window 700 high
    // goes to rows 60..700 and leaves the black strip below it.
    glBlitFramebuffer(0, frameHeight_ - h, w, frameHeight_, 0, dh - h, w, dh, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    window_.swap();
    if (!targets_.empty()) {
        bind(targets_.back());
    }
}

PixelImage Renderer::readBound(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // GL's first row is the bottom one.
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            unsigned a = p[3];
            // Undoes the premultiplied alpha with rounding: 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. The clamp catches a colour larger than its alpha, and alpha 0 gives 0
            // instead of a division by zero.
            auto un = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            image.argb[static_cast<std::size_t>(y) * width + x] =
                (a << 24) | (un(p[0]) << 16) | (un(p[1]) << 8) | un(p[2]);
        }
    }
    return image;
}

// Gives an empty image between beginFrame() and endFrame(), and after present() unless the frame
// is kept.
PixelImage Renderer::readFrame() {
    batcher_->flush();
    if (!frameReadable_ && !(keepFrame_ && hasFrame_)) {
        return {};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, keepFrame_ ? frame_->framebuffer() : 0);
    PixelImage image = readBound(frameWidth_, frameHeight_);
    if (!targets_.empty()) {
        bind(targets_.back());
    }
    return image;
}

bool Renderer::screenshot(const std::string& path, std::string* error) {
    if (!hasFrame_) {
        if (error != nullptr) {
            *error = "no frame has been drawn";
        }
        return false;
    }
    if (!frameReadable_ && !keepFrame_) {
        if (error != nullptr) {
            *error = "the frame was already presented";
        }
        return false;
    }
    return readFrame().savePng(path, error);
}

// The new entry starts without a clip and at stencil depth 0. With `clear` false the target's old
// stencil stays, so it must already be zero if masks are to be used.
void Renderer::pushTarget(RenderTarget& target, bool clear) {
    batcher_->flush();
    // What is drawn into a target composites normally there; the blend mode of the object it is
    // drawn for applies when the target is drawn back.
    BlendMode outer = batcher_->blendMode();
    batcher_->setBlendMode(BlendMode::Normal);
    targets_.push_back({&target, target.width(), target.height(), scissors_.size(), 0, outer});
    bind(targets_.back());
    if (clear) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

// Clips pushed inside the target and not popped are dropped with it. The blend mode saved by
// pushTarget() comes back last, ready for drawing the target's picture into the outer one. The
// frame's own entry cannot be popped.
void Renderer::popTarget() {
    if (targets_.empty() || targets_.back().target == nullptr) {
        throw Error("popTarget without a pushed target");
    }
    batcher_->flush();
    BlendMode blend = targets_.back().outerBlend;
    scissors_.resize(targets_.back().scissorBase);
    targets_.pop_back();
    if (!targets_.empty()) {
        bind(targets_.back());
    }
    batcher_->setBlendMode(blend);
}

PixelImage Renderer::readTarget(RenderTarget& target) {
    batcher_->flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    PixelImage image = readBound(target.width(), target.height());
    if (!targets_.empty()) {
        bind(targets_.back());
    }
    return image;
}

int Renderer::targetWidth() const {
    return targets_.empty() ? frameWidth_ : targets_.back().width;
}

int Renderer::targetHeight() const {
    return targets_.empty() ? frameHeight_ : targets_.back().height;
}

// Rounds the edges rather than the size, so neighbours meet without gap or overlap: x 10.4 with
// width 5.3 covers pixels 10..15, and a rectangle starting at 15.7 begins at 16. The result is cut
// to the enclosing clip of the same target. Needs a target on the stack.
void Renderer::pushScissor(float x, float y, float w, float h) {
    batcher_->flush();
    TargetState& s = targets_.back();
    int x0 = static_cast<int>(std::floor(x + 0.5f));
    int y0 = static_cast<int>(std::floor(y + 0.5f));
    int x1 = static_cast<int>(std::floor(x + w + 0.5f));
    int y1 = static_cast<int>(std::floor(y + h + 0.5f));
    if (scissors_.size() > s.scissorBase) {
        const auto& p = scissors_.back();
        x0 = std::max(x0, p[0]);
        y0 = std::max(y0, p[1]);
        x1 = std::min(x1, p[0] + p[2]);
        y1 = std::min(y1, p[1] + p[3]);
    }
    scissors_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyScissor(s);
}

void Renderer::popScissor() {
    batcher_->flush();
    TargetState& s = targets_.back();
    if (scissors_.size() > s.scissorBase) {
        scissors_.pop_back();
    }
    applyScissor(s);
}

// Adds a mask by counting: where the stencil equals the current depth, the shape raises it by one,
// so after two nested masks only pixels inside both hold 2. A raised pixel no longer equals the
// old depth, so overlapping parts of one shape count once.
void Renderer::pushStencil(const std::function<void()>& drawShape) {
    batcher_->flush();
    TargetState& s = targets_.back();
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, s.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    if (s.target == nullptr) {
        frameStencilDirty_ = true;
    }
    // Stencil writes ignore alpha, so the threshold is there to keep fully transparent fragments
    // out of the mask.
    batcher_->setAlphaTest(1.0f / 255.0f);
    drawShape();
    batcher_->flush();
    batcher_->setAlphaTest(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++s.stencilDepth;
    glStencilFunc(GL_EQUAL, s.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Lowers the count pushStencil() raised, so drawShape must cover the same pixels; any it misses
// keep the higher value and fail later tests at the outer depth.
void Renderer::popStencil(const std::function<void()>& drawShape) {
    batcher_->flush();
    TargetState& s = targets_.back();
    if (s.stencilDepth == 0) {
        return;
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, s.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    batcher_->setAlphaTest(1.0f / 255.0f);
    drawShape();
    batcher_->flush();
    batcher_->setAlphaTest(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    --s.stencilDepth;
    if (s.stencilDepth == 0) {
        // With the last mask gone the frame's stencil is back at zero, and beginFrame() can skip
        // clearing it.
        if (s.target == nullptr) {
            frameStencilDirty_ = false;
        }
        glDisable(GL_STENCIL_TEST);
    } else {
        glStencilFunc(GL_EQUAL, s.stencilDepth, 0xFF);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

int Renderer::stencilDepth() const {
    return targets_.empty() ? 0 : targets_.back().stencilDepth;
}

// The order matters: the generation moves on once the new context is current, the batcher is
// restored next, and listeners are told last, when they can make their own GL objects. The stack
// is emptied, so drawing resumes with beginFrame().
void Renderer::recreateContext() {
    window_.recreateContext();
    GlContext::advanceGeneration();
    batcher_->contextRestored();
    targets_.clear();
    hasFrame_ = false;
    frameReadable_ = false;
    frameStencilDirty_ = true;
    // The frame target's name is made again on first use.
    Event created(Event::CONTEXT3D_CREATE);
    contextEvents_.dispatchEvent(created);
}

} // namespace platform::render
