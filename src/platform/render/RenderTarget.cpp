/*
 * Pairs a colour texture with a frame buffer and a depth-stencil buffer, and rebuilds those two
 * whenever the size or the GL context changes. The generation noted in create() tells whether the
 * stored names still belong to the current context.
 */
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "platform/core/Error.h"
#include "platform/render/GlContext.h"

namespace platform::render {

RenderTarget::RenderTarget(int width, int height, bool smoothing)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1),
      texture_(std::make_unique<Texture>(width_, height_, Texture::Options{smoothing, false, false})) {
    texture_->setFlippedY(true);
    create();
}

RenderTarget::~RenderTarget() {
    destroy();
}

void RenderTarget::destroy() {
    // Names from a lost context are only forgotten: in the new one the same numbers may belong to
    // other objects, which deleting would destroy.
    if (fbo_ != 0 && generation_ == GlContext::generation()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &stencil_);
    }
    fbo_ = 0;
    stencil_ = 0;
}

void RenderTarget::create() {
    // The caller's frame buffer is bound again before the status is judged, so this one is not
    // left bound even when the exception is thrown.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    generation_ = GlContext::generation();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("render target incomplete (status " + std::to_string(status) + ")");
    }
}

void RenderTarget::resize(int width, int height) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    // The frame buffer goes first and is built again last, so that it attaches the texture as
    // resize() left it.
    destroy();
    texture_->resize(width_, height_);
    create();
}

unsigned RenderTarget::framebuffer() {
    if (generation_ != GlContext::generation()) {
        fbo_ = 0;
        stencil_ = 0;
        // Gives the texture its chance to restore itself in the new context before create()
        // attaches it.
        static_cast<void>(texture_->id());
        create();
    }
    return fbo_;
}

} // namespace platform::render
