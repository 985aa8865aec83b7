/*
 * Builds textures from pixels, colours, image bytes or the ATF container and carries them through
 * disposal and context loss. Straight ARGB input passes through premultiply(), container pixels
 * are taken as stored, and both go on to uploadPremultiplied(), or wait in source_ when a load
 * finishes while the context is lost. A root holds the GL texture, the scale and the kept pixels;
 * a sub-texture holds a region and forwards to its root. On a loss releaseGpu() drops only the GL
 * texture, and restoreGpu() makes a new one and refills it through onRestore_ or from source_.
 */
#include "platform/gpu/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureHeader.h"
#include "platform/gpu/ContextLostError.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/render/Texture.h"

namespace platform::gpu {

namespace {

// Totals over undisposed roots: the root constructor adds, dispose() subtracts once. They are
// plain variables without a lock, so roots have to be made and disposed on one thread.
std::size_t g_liveCount = 0;
std::size_t g_liveBytes = 0;

// Longest side of a root in native pixels. It also bounds the buffers: 4096 x 4096 x 4 is
// 67,108,864 bytes, which fits the 32-bit payload length of a container.
constexpr int MAX_SIDE = 4096;

// Smallest power of two not below v: 100 gives 128, 128 stays 128, and 1 or less gives 1. Callers
// check v against MAX_SIDE first, so the shift cannot overflow.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p <<= 1;
    }
    return p;
}

// Sums four bytes per pixel over the levels, halving each side down to 1x1. A side that reaches 1
// stays there while the other shrinks: 4x2 with mip levels is 32 + 8 + 4 = 44 bytes, without them
// 32.
std::size_t levelBytes(int w, int h, bool mip) {
    std::size_t total = 0;
    for (;;) {
        total += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        if (!mip || (w == 1 && h == 1)) {
            return total;
        }
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
}

// Turns packed 0xAARRGGBB values into bytes in the order R, G, B, A. Adding 127 before dividing by
// 255 rounds to the nearest value: red 255 at alpha 128 is (32640 + 127) / 255 = 128. Alpha 0
// clears the colour, and alpha 255 leaves it unchanged.
std::vector<std::uint8_t> premultiply(const std::uint32_t* argb, std::size_t n) {
    std::vector<std::uint8_t> out(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = argb[i];
        unsigned a = p >> 24;
        out[i * 4 + 0] = static_cast<std::uint8_t>((((p >> 16) & 0xFF) * a + 127) / 255);
        out[i * 4 + 1] = static_cast<std::uint8_t>((((p >> 8) & 0xFF) * a + 127) / 255);
        out[i * 4 + 2] = static_cast<std::uint8_t>(((p & 0xFF) * a + 127) / 255);
        out[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    return out;
}

void checkScale(double scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    // Logical sizes are divided by the scale, so a zero would make them infinite.
    if (!(scale > 0) || !std::isfinite(scale)) {
        throw ArgumentError("Texture scale must be positive");
    }
}

} // namespace

// The container: "ATF", version 1, format (0 raw, 1 zlib), flags, u16 width, u16 height (big
// endian), u32 payload length, payload of width*height premultiplied RGBA bytes once inflated.
Texture::CompressedPixels Texture::readCompressedData(const std::vector<std::uint8_t>& b) {
    constexpr std::size_t HEADER = 14;
    // The size test comes first: it makes the fixed header offsets below readable and keeps
    // b.size() - HEADER from wrapping around.
    if (b.size() < HEADER || b[0] != 'A' || b[1] != 'T' || b[2] != 'F') {
        throw Error("Compressed texture: not a container (signature \"ATF\" missing)");
    }
    if (b[3] != 1) {
        throw Error("Compressed texture: unsupported version " + std::to_string(b[3]));
    }
    std::uint8_t format = b[4];
    CompressedPixels c;
    // High byte first: 0x01 0x00 is 256. Byte 5, the flags, is not read.
    c.width = (b[6] << 8) | b[7];
    c.height = (b[8] << 8) | b[9];
    std::uint32_t length = (std::uint32_t(b[10]) << 24) | (std::uint32_t(b[11]) << 16) |
                           (std::uint32_t(b[12]) << 8) | std::uint32_t(b[13]);
    if (c.width < 1 || c.height < 1 || c.width > MAX_SIDE || c.height > MAX_SIDE) {
        throw Error("Compressed texture: bad size " + std::to_string(c.width) + "x" +
                    std::to_string(c.height));
    }
    // Checked before the payload is touched, so a length claimed by the header cannot lead past
    // the end of the vector. Bytes after the payload are accepted and ignored.
    if (length > b.size() - HEADER) {
        throw Error("Compressed texture: payload of " + std::to_string(length) + " bytes, only " +
                    std::to_string(b.size() - HEADER) + " present");
    }
    // Size after inflation, computed from the header alone: 2x3 pixels take 24 bytes. The side
    // limits above keep this allocation bounded whatever the payload claims.
    std::size_t expected = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4;
    const std::uint8_t* payload = b.data() + HEADER;
    if (format == 0) {
        if (length != expected) {
            throw Error("Compressed texture: raw payload of " + std::to_string(length) + " bytes, expected " +
                        std::to_string(expected));
        }
        c.rgba.assign(payload, payload + length);
    } else if (format == 1) {
        c.rgba.resize(expected);
        // In and out parameter: the room in the buffer before the call, the bytes written after
        // it. A payload that inflates to more than expected makes uncompress fail; one that
        // inflates to less is caught by comparing outLen.
        uLongf outLen = static_cast<uLongf>(expected);
        int rc = uncompress(c.rgba.data(), &outLen, payload, static_cast<uLong>(length));
        if (rc != Z_OK || outLen != expected) {
            throw Error("Compressed texture: payload does not inflate to " + std::to_string(expected) +
                        " bytes");
        }
    } else {
        throw Error("Compressed texture: unknown format " + std::to_string(format));
    }
    return c;
}

namespace {

enum class ImageKind { Png, Jpeg, JpegXr, Unknown };

// Looks at the leading bytes only, testing the length before each comparison, so empty or very
// short input comes out as Unknown.
ImageKind sniff(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) {
        return ImageKind::Png;
    }
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        return ImageKind::Jpeg;
    }
    if (b.size() >= 3 && b[0] == 'I' && b[1] == 'I' && b[2] == 0xBC) {
        return ImageKind::JpegXr;
    }
    return ImageKind::Unknown;
}

// Decodes PNG or JPEG bytes into straight ARGB; throws with the reason.
std::shared_ptr<BitmapData> decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    ImageKind kind = sniff(bytes);
    if (kind == ImageKind::JpegXr) {
        throw Error("Image decode failed for '" + name + "': JPEG XR images are not supported");
    }
    if (kind == ImageKind::Unknown) {
        throw Error("Image decode failed for '" + name + "': unknown image format");
    }
    std::string why;
    // The header is read before the decoder runs, so a picture it refuses is reported with its
    // reason and is never decoded.
    if (!PictureHeader::read(bytes.data(), bytes.size(), why)) {
        throw Error("Image decode failed for '" + name + "': " + why);
    }
    // SDL reads straight from this memory without copying it, so bytes must stay alive until the
    // stream is closed. The two loaders leave the stream open, hence the SDL_RWclose after them.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The one decoder of the kind the signature names: the library's own detection would hand bytes
    // behind a JPEG signature to whichever of its other readers claims them (SVG, TIFF, ...).
    SDL_Surface* loaded = nullptr;
    if (rw != nullptr) {
        loaded = kind == ImageKind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
    }
    if (loaded == nullptr) {
        throw Error("Image decode failed for '" + name + "': " + IMG_GetError());
    }
    // Whatever layout the decoder chose, this gives one 32-bit 0xAARRGGBB value per pixel, which
    // is what the row copy below and premultiply() read.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        throw Error("Image decode failed for '" + name + "': " + SDL_GetError());
    }
    if (argb->w < 1 || argb->h < 1 || argb->w > BitmapData::MAX_SIDE || argb->h > BitmapData::MAX_SIDE) {
        SDL_FreeSurface(argb);
        throw Error("Image decode failed for '" + name + "': unsupported size");
    }
    auto bd = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    auto& px = bd->mutablePixels();
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Copied row by row because pitch is in bytes and may include padding after the last
        // pixel, while the bitmap's rows follow each other directly.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, px.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    bd->markChanged();
    return bd;
}

} // namespace

// Makes a root and counts it, but uploads nothing; the factory that calls it supplies the pixels.
// While the context is lost the root exists without a GL texture and restoreGpu() creates it
// later.
Texture::Texture(Private, int nativeWidth, int nativeHeight, double scale, bool mipMapping,
                 bool premultiplied)
    : nativeWidth_(nativeWidth), nativeHeight_(nativeHeight), scale_(scale), mipMapping_(mipMapping),
      premultiplied_(premultiplied) {
    bytes_ = levelBytes(nativeWidth, nativeHeight, mipMapping);
    ++g_liveCount;
    g_liveBytes += bytes_;
    if (!ContextRegistry::instance().contextLost()) {
        createGl();
    }
}

// A sub-texture is not counted and its bytes_ stays 0. Its own scale_ is not used, since scale()
// asks the root. The shared pointer keeps the parent object alive as long as the sub-texture.
Texture::Texture(Private, std::shared_ptr<Texture> parent, const Rectangle& region,
                 std::optional<Rectangle> frame, bool ownsParent)
    : parent_(std::move(parent)), region_(region), frame_(frame), ownsParent_(ownsParent) {}

Texture::~Texture() {
    // Only a root cleans up here. A sub-texture with ownsParent that is dropped without dispose()
    // merely lets go of its reference, so other holders of the parent can go on using it.
    if (isRoot()) {
        dispose();
    }
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint32_t* argb,
                                             bool generateMipMaps, double scale) {
    checkScale(scale);
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError("Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is outside 1..4096");
    }
    // Tested before the object is made, so a refused call leaves the live counts untouched.
    if (ContextRegistry::instance().contextLost()) {
        throw ContextLostError("create a texture");
    }
    auto t = std::make_shared<Texture>(Private{}, width, height, scale, generateMipMaps, true);
    auto rgba = premultiply(argb, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    t->uploadPremultiplied(rgba.data(), true);
    return t;
}

std::shared_ptr<Texture> Texture::fromBitmapData(const BitmapData& data, bool generateMipMaps, double scale) {
    return fromPixels(data.width(), data.height(), data.pixels().data(), generateMipMaps, scale);
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, std::uint32_t argb, double scale) {
    checkScale(scale);
    // Rounds up to whole pixels, with at least one per side. A width of 33.4 points at scale 1.5
    // is 50.1, so 51 pixels, and width() then reports 34 points rather than 33.4.
    int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    if (w > MAX_SIDE || h > MAX_SIDE) {
        throw ArgumentError("Texture size is outside 1..4096");
    }
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), argb);
    return fromPixels(w, h, px.data(), false, scale);
}

std::shared_ptr<Texture> Texture::empty(int width, int height, bool premultipliedAlpha, bool mipMapping,
                                        double scale) {
    checkScale(scale);
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError("Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is outside 1..4096");
    }
    if (ContextRegistry::instance().contextLost()) {
        throw ContextLostError("create a texture");
    }
    // The rounded size becomes the native size, so width() reports that and not the size asked
    // for: 100x60 at scale 1 gives a 128x64 texture of 32,768 bytes.
    int w = nextPowerOfTwo(width);
    int h = nextPowerOfTwo(height);
    auto t = std::make_shared<Texture>(Private{}, w, h, scale, mipMapping, premultipliedAlpha);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // No copy of the clear pixels is kept; source_ is first filled by a later upload.
    t->uploadPremultiplied(clear.data(), false);
    return t;
}

bool Texture::isCompressedData(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 'A' && bytes[1] == 'T' && bytes[2] == 'F';
}

std::shared_ptr<Texture> Texture::fromCompressedDataNow(const std::vector<std::uint8_t>& bytes, double scale,
                                                        bool useMipMaps) {
    checkScale(scale);
    // Parsing comes before construction, so bad bytes throw before a root has been made or
    // counted.
    CompressedPixels c = readCompressedData(bytes);
    auto t = std::make_shared<Texture>(Private{}, c.width, c.height, scale, useMipMaps, true);
    if (ContextRegistry::instance().contextLost()) {
        // Made while the device is away (an upload that was under way): the pixels wait for the
        // new context, where the restore uploads them.
        t->source_ = std::move(c.rgba);
    } else {
        // Uploaded without keeping a copy, because the next line moves the same buffer into
        // source_; asking for the copy would duplicate the whole picture for nothing.
        t->uploadPremultiplied(c.rgba.data(), false);
        t->source_ = std::move(c.rgba);
    }
    return t;
}

void Texture::fromCompressedData(std::vector<std::uint8_t> bytes, double scale, bool useMipMaps,
                                 Completion onComplete, Failure onError) {
    // The bytes and callbacks move into the task, so the caller's buffers need not outlive this
    // call. A bad scale or a bad container shows up in the task, not at the call.
    MainLoop::instance().post([bytes = std::move(bytes), scale, useMipMaps,
                               onComplete = std::move(onComplete), onError = std::move(onError)] {
        std::shared_ptr<Texture> t;
        try {
            t = fromCompressedDataNow(bytes, scale, useMipMaps);
        } catch (const Error& e) {
            if (onError) {
                onError(e.what());
            }
            return;
        }
        // Outside the try block on purpose: an exception thrown by onComplete is not caught here
        // and does not also trigger onError.
        if (onComplete) {
            onComplete(std::move(t));
        }
    });
}

void Texture::fromImageBytes(std::vector<std::uint8_t> bytes, const std::string& name, bool generateMipMaps,
                             double scale, Completion onComplete, Failure onError) {
    MainLoop::instance().post([bytes = std::move(bytes), name, generateMipMaps, scale,
                               onComplete = std::move(onComplete), onError = std::move(onError)] {
        std::shared_ptr<Texture> t;
        try {
            auto bd = decodeImage(bytes, name);
            // The context can go away between the call and this turn. fromBitmapData() would throw
            // then, so the premultiplied pixels are stored in source_ for restoreGpu() to upload,
            // and onComplete still receives a texture.
            if (ContextRegistry::instance().contextLost()) {
                // The same bounds as a texture made in a live context, which the restore makes it.
                checkScale(scale);
                if (bd->width() > MAX_SIDE || bd->height() > MAX_SIDE) {
                    throw ArgumentError("Texture size " + std::to_string(bd->width()) + "x" +
                                        std::to_string(bd->height()) + " is outside 1..4096");
                }
                auto rgba = premultiply(bd->pixels().data(), bd->pixels().size());
                t = std::make_shared<Texture>(Private{}, bd->width(), bd->height(), scale, generateMipMaps,
                                              true);
                t->source_ = std::move(rgba);
            } else {
                t = fromBitmapData(*bd, generateMipMaps, scale);
            }
        } catch (const Error& e) {
            if (onError) {
                onError(e.what());
            }
            return;
        }
        if (onComplete) {
            onComplete(std::move(t));
        }
    });
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool ownsParent) {
    if (!parent) {
        throw ArgumentError("Parameter parent must be non-null.", 2007);
    }
    return std::make_shared<Texture>(Private{}, std::move(parent), region, frame, ownsParent);
}

double Texture::width() const {
    // The frame wins, so a trimmed region reports its untrimmed size. Otherwise a root divides its
    // pixels by the scale (512 pixels at scale 2 are 256 points), and a sub-texture's region is in
    // points already.
    if (frame_) {
        return frame_->width;
    }
    return isRoot() ? nativeWidth_ / scale_ : region_.width;
}

double Texture::height() const {
    if (frame_) {
        return frame_->height;
    }
    return isRoot() ? nativeHeight_ / scale_ : region_.height;
}

Rectangle Texture::region() const {
    if (isRoot()) {
        return {0, 0, nativeWidth_ / scale_, nativeHeight_ / scale_};
    }
    return region_;
}

Rectangle Texture::regionInRoot() const {
    if (isRoot()) {
        return region();
    }
    // Adds up the offsets level by level: a region at (5, 6) in a parent whose own region starts
    // at (10, 20) lies at (15, 26) in the root. The size is taken from the innermost region.
    Rectangle outer = parent_->regionInRoot();
    // A parent's frame offset moves where its own pixels sit, not the root coordinates.
    return {outer.x + region_.x, outer.y + region_.y, region_.width, region_.height};
}

Texture& Texture::root() {
    return parent_ ? parent_->root() : *this;
}
const Texture& Texture::root() const {
    return parent_ ? parent_->root() : *this;
}

bool Texture::disposed() const {
    // A sub-texture counts as disposed as soon as any texture above it is, while disposing a
    // sub-texture that does not own its parent leaves its siblings usable.
    return isRoot() ? rootDisposed_ : (subDisposed_ || parent_->disposed());
}

void Texture::checkUsable(const char* what) const {
    // Disposal is tested first, so a disposed texture reports that even while the context is lost.
    // The text in what finishes the message, as in "cannot upload a texture".
    if (disposed()) {
        throw Error(std::string("Texture is disposed; cannot ") + what);
    }
    if (ContextRegistry::instance().contextLost()) {
        throw ContextLostError(what);
    }
}

void Texture::createGl() {
    render::Texture::Options o;
    o.mipmaps = mipMapping_;
    // Replaces any earlier GL texture and leaves the new one without pixels; the caller has to
    // upload them.
    gl_ = std::make_unique<render::Texture>(nativeWidth_, nativeHeight_, o);
    // Without the registry attached the renderer's own lazy restore still brings the pixels back.
    gl_->setRestorer([this](render::Texture&) {
        if (onRestore_) {
            onRestore_(*this);
        } else if (!source_.empty()) {
            gl_->upload(source_.data());
        }
    });
}

// Expects nativeWidth_ x nativeHeight_ x 4 bytes. The copy is skipped when a restore callback is
// set, because the callback then supplies the pixels and source_ would only take memory.
void Texture::uploadPremultiplied(const std::uint8_t* rgba, bool keepSource) {
    if (!gl_) {
        createGl();
    }
    gl_->upload(rgba);
    if (keepSource && !onRestore_) {
        std::size_t n = static_cast<std::size_t>(nativeWidth_) * static_cast<std::size_t>(nativeHeight_) * 4;
        source_.assign(rgba, rgba + n);
    }
}

// Replaces the whole root even when called on a sub-texture, so its siblings change too. argb must
// hold the root's native pixel count, not the region's.
void Texture::uploadPixels(const std::uint32_t* argb) {
    Texture& r = root();
    r.checkUsable("upload a texture");
    auto rgba = premultiply(argb, static_cast<std::size_t>(r.nativeWidth_) *
                                      static_cast<std::size_t>(r.nativeHeight_));
    r.uploadPremultiplied(rgba.data(), true);
}

void Texture::uploadCompressedData(const std::vector<std::uint8_t>& bytes) {
    Texture& r = root();
    r.checkUsable("upload a texture");
    CompressedPixels c = readCompressedData(bytes);
    // The size has to match exactly; unlike uploadBitmapData(), a smaller picture is not padded.
    if (c.width != r.nativeWidth_ || c.height != r.nativeHeight_) {
        throw ArgumentError("Compressed texture of " + std::to_string(c.width) + "x" +
                            std::to_string(c.height) + " does not fit a texture of " +
                            std::to_string(r.nativeWidth_) + "x" + std::to_string(r.nativeHeight_));
    }
    // Stored as premultiplied, uploaded as stored: the same pixels as the first upload gave.
    r.uploadPremultiplied(c.rgba.data(), true);
}

void Texture::uploadBitmapData(const BitmapData& data) {
    Texture& r = root();
    r.checkUsable("upload a texture");
    if (data.width() != r.nativeWidth_ || data.height() != r.nativeHeight_) {
        // Empty power-of-two textures take smaller bitmaps into their top-left corner.
        if (data.width() > r.nativeWidth_ || data.height() > r.nativeHeight_) {
            throw ArgumentError("Bitmap of " + std::to_string(data.width()) + "x" +
                                std::to_string(data.height()) + " does not fit a texture of " +
                                std::to_string(r.nativeWidth_) + "x" + std::to_string(r.nativeHeight_));
        }
        // uploadPixels() reads a full root's worth of pixels, so a smaller bitmap is first laid
        // into a transparent buffer of that size. With 100x60 in 128x64, row 1 moves from index
        // 100 to index 128. What the root showed outside the bitmap is cleared.
        std::vector<std::uint32_t> padded(
            static_cast<std::size_t>(r.nativeWidth_) * static_cast<std::size_t>(r.nativeHeight_), 0);
        for (int y = 0; y < data.height(); ++y) {
            std::copy_n(data.pixels().begin() + static_cast<std::ptrdiff_t>(y) * data.width(), data.width(),
                        padded.begin() + static_cast<std::ptrdiff_t>(y) * r.nativeWidth_);
        }
        r.uploadPixels(padded.data());
        return;
    }
    r.uploadPixels(data.pixels().data());
}

void Texture::setRestoreCallback(RestoreCallback callback) {
    Texture& r = root();
    r.onRestore_ = std::move(callback);
    // Passing an empty callback removes the old one but does not bring the kept pixels back; the
    // next upload through uploadPixels() or uploadCompressedData() fills source_ again.
    if (r.onRestore_) {
        r.source_.clear();
        r.source_.shrink_to_fit();
    }
}

void Texture::dispose() {
    if (!isRoot()) {
        if (!subDisposed_) {
            // Set before going up to the parent, so a second call does nothing. The parent is
            // disposed only when owned.
            subDisposed_ = true;
            if (ownsParent_) {
                parent_->dispose();
            }
        }
        return;
    }
    if (rootDisposed_) {
        return;
    }
    // The flag makes the subtraction below happen once per root, including the later call from the
    // destructor; a second one would wrap the unsigned totals.
    rootDisposed_ = true;
    gl_.reset();
    source_.clear();
    source_.shrink_to_fit();
    // Dropping the callback also releases whatever it captured, which might otherwise keep its
    // owner alive.
    onRestore_ = nullptr;
    --g_liveCount;
    g_liveBytes -= bytes_;
}

render::Texture* Texture::glTexture() {
    Texture& r = root();
    if (r.rootDisposed_ || ContextRegistry::instance().contextLost()) {
        return nullptr;
    }
    // A borrowed pointer: dispose(), releaseGpu() and createGl() each destroy the object behind
    // it, so fetch it again for each use instead of storing it.
    return r.gl_.get();
}

void Texture::releaseGpu() {
    if (isRoot()) {
        // Only the GL texture goes. source_, onRestore_ and the live counts stay, since the root
        // still exists and restoreGpu() needs the first two.
        gl_.reset();
    }
}

void Texture::restoreGpu() {
    // A disposed root must not get a GL texture again: it has left the counts and given up its
    // pixels.
    if (!isRoot() || rootDisposed_) {
        return;
    }
    createGl();
    if (onRestore_) {
        // The callback takes precedence over kept pixels. Its uploads pass through checkUsable(),
        // so the registry must already report the context as present when this runs, or they throw
        // ContextLostError.
        onRestore_(*this);
    } else if (!source_.empty()) {
        gl_->upload(source_.data());
    }
}

std::size_t Texture::liveCount() {
    return g_liveCount;
}
std::size_t Texture::liveBytes() {
    return g_liveBytes;
}

} // namespace platform::gpu
