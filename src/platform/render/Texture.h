#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::render {

// A GL texture (RGBA8, premultiplied alpha). Uploaded once and reused; re-uploaded only when the
// owner says its pixels changed. After a context loss the texture makes a new GL name on next use
// and asks its restorer to upload the pixels again (a display bitmap re-reads its BitmapData).
class Texture {
public:
    struct Options {
        bool smoothing = true;
        bool mipmaps = false; // trilinear filtering when smoothing is on
        bool repeat = false;
    };
    using Restorer = std::function<void(Texture&)>;

    Texture(int width, int height, Options options);
    Texture(int width, int height) : Texture(width, height, Options{}) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Premultiplied RGBA bytes, rows top first, `width * height * 4` of them.
    void upload(const std::uint8_t* rgba);
    // Straight (not premultiplied) 0xAARRGGBB pixels, rows top first; premultiplies through a
    // reused staging buffer.
    void uploadArgb(const std::uint32_t* argb);
    void resize(int width, int height);

    void setSmoothing(bool on);
    void setRepeat(bool on);
    void setMipmaps(bool on);
    [[nodiscard]] const Options& options() const { return options_; }

    // Called after a context loss, once the new name exists; it must upload the pixels.
    void setRestorer(Restorer restorer) { restorer_ = std::move(restorer); }

    // The GL name in the current context (re-created after a loss).
    [[nodiscard]] unsigned id();
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Render targets draw upside down in GL's row order; such textures are sampled flipped.
    [[nodiscard]] bool flippedY() const { return flippedY_; }
    void setFlippedY(bool f) { flippedY_ = f; }

private:
    void create();
    void applyParameters();

    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
    int width_;
    int height_;
    Options options_;
    bool flippedY_ = false;
    bool restoring_ = false;
    Restorer restorer_;
    std::vector<std::uint8_t> staging_;
};

} // namespace platform::render
