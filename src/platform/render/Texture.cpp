/*
 * Owns one GL texture name and keeps it usable across context losses. The name is stored with the
 * context generation it was made in; id() compares the two, and on a mismatch builds new storage
 * and has the restorer refill it. Uploads, resizing and setting changes go through id(), so they
 * also work as the first use after a loss. KeepBinding wraps the work that binds, so callers find
 * their own binding unchanged.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include "platform/render/GlContext.h"

namespace platform::render {

namespace {

// Texture work binds the texture it works on; the batcher tracks what it bound itself and may
// hold a batch for another texture, so the binding is put back afterwards.
class KeepBinding {
public:
    KeepBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_); }
    KeepBinding(const KeepBinding&) = delete;
    KeepBinding& operator=(const KeepBinding&) = delete;
    ~KeepBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_)); }

private:
    GLint previous_ = 0;
};

} // namespace

Texture::Texture(int width, int height, Options options) : width_(width), height_(height), options_(options) {
    create();
}

Texture::~Texture() {
    if (id_ != 0 && generation_ == GlContext::generation()) {
        glDeleteTextures(1, &id_);
    }
}

void Texture::create() {
    KeepBinding keep;
    glGenTextures(1, &id_);
    generation_ = GlContext::generation();
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL treats a texture without a size as incomplete, so a zero or negative side becomes 1 here
    // while width() and height() still return what was asked for.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    applyParameters();
}

unsigned Texture::id() {
    if (generation_ != GlContext::generation()) {
        // The old name died with its context: never delete it, it may be reused by the new one.
        create();
        if (restorer_ && !restoring_) {
            // The restorer normally calls upload(), which calls id() again. The flag stops a
            // second restore from starting inside the first if the generation changes meanwhile.
            restoring_ = true;
            restorer_(*this);
            restoring_ = false;
        }
    }
    return id_;
}

void Texture::applyParameters() {
    GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint mag = options_.smoothing ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    // Only the minifying filter can use mipmaps; GL accepts just GL_NEAREST or GL_LINEAR for
    // magnifying.
    if (options_.mipmaps) {
        min = options_.smoothing ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
}

void Texture::upload(const std::uint8_t* rgba) {
    KeepBinding keep;
    // id() must run before the bind takes effect, since it may create a new name and restore the
    // earlier binding on its way out.
    glBindTexture(GL_TEXTURE_2D, id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (options_.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::uploadArgb(const std::uint32_t* argb) {
    std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    staging_.resize(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = argb[i];
        unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xFF;
        unsigned g = (p >> 8) & 0xFF;
        unsigned b = p & 0xFF;
        std::uint8_t* o = &staging_[i * 4];
        // Adding 127 rounds to the nearest integer. For 0x80FF4000, a is 128, so red is (255 * 128
        // + 127) / 255 = 128 and green is (64 * 128 + 127) / 255 = 32.
        o[0] = static_cast<std::uint8_t>((r * a + 127) / 255);
        o[1] = static_cast<std::uint8_t>((g * a + 127) / 255);
        o[2] = static_cast<std::uint8_t>((b * a + 127) / 255);
        o[3] = static_cast<std::uint8_t>(a);
    }
    upload(staging_.data());
}

void Texture::resize(int width, int height) {
    KeepBinding keep;
    // The new size is stored first so that a name re-created by id() already gets it. The storage
    // call below leaves the pixels undefined, so the owner has to upload again.
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
}

void Texture::setSmoothing(bool on) {
    if (options_.smoothing != on) {
        options_.smoothing = on;
        KeepBinding keep;
        glBindTexture(GL_TEXTURE_2D, id());
        applyParameters();
    }
}

void Texture::setRepeat(bool on) {
    if (options_.repeat != on) {
        options_.repeat = on;
        KeepBinding keep;
        glBindTexture(GL_TEXTURE_2D, id());
        applyParameters();
    }
}

void Texture::setMipmaps(bool on) {
    if (options_.mipmaps != on) {
        options_.mipmaps = on;
        KeepBinding keep;
        glBindTexture(GL_TEXTURE_2D, id());
        // A mipmap filter needs the smaller levels to exist, or the texture samples as incomplete.
        // Turning mipmaps off keeps the levels, and the plain filter ignores them.
        if (on) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        applyParameters();
    }
}

} // namespace platform::render
