#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/gpu/GpuResource.h"

namespace platform {
class BitmapData;
}
namespace platform::render {
class Texture;
}

namespace platform::gpu {

// A GPU texture. A root texture owns the GL texture (premultiplied RGBA8); a sub-texture shows a
// region of another texture, optionally inside a larger frame (trimmed atlas regions), and shares
// its root. Sizes are in points: native pixels divided by the scale.
//
// Every root is counted (liveCount, liveBytes, mip levels included) and registered with the
// ContextRegistry. After a context loss a root runs its restore callback when it has one (the
// owner uploads again, keeping the texture's identity); otherwise it re-uploads the pixels it kept.
class Texture : public std::enable_shared_from_this<Texture>, private GpuResource {
public:
    using RestoreCallback = std::function<void(Texture&)>;
    using Completion = std::function<void(std::shared_ptr<Texture>)>;
    using Failure = std::function<void(const std::string& message)>;

    // --- roots
    [[nodiscard]] static std::shared_ptr<Texture>
    fromBitmapData(const BitmapData& data, bool generateMipMaps = true, double scale = 1);
    // Straight-alpha 0xAARRGGBB pixels, rows top first.
    [[nodiscard]] static std::shared_ptr<Texture> fromPixels(int width, int height, const std::uint32_t* argb,
                                                             bool generateMipMaps = false, double scale = 1);
    // A texture of one colour, `width` x `height` points.
    [[nodiscard]] static std::shared_ptr<Texture>
    fromColor(double width, double height, std::uint32_t argb = 0xFFFFFFFF, double scale = 1);
    // Transparent, its sides rounded up to powers of two; pixels come later via uploadBitmapData.
    // Throws ArgumentError for a side below 1 or above 4096.
    [[nodiscard]] static std::shared_ptr<Texture> empty(int width, int height, bool premultipliedAlpha = true,
                                                        bool mipMapping = false, double scale = 1);
    // Our compressed-texture container (see README.md), uploaded on a later turn of the main loop
    // without any image decoding. Bad bytes reach `onError`.
    static void fromCompressedData(std::vector<std::uint8_t> bytes, double scale, bool useMipMaps,
                                   Completion onComplete, Failure onError);
    // Parses and uploads at once; throws platform::Error for bytes that are not a valid container.
    [[nodiscard]] static std::shared_ptr<Texture>
    fromCompressedDataNow(const std::vector<std::uint8_t>& bytes, double scale = 1, bool useMipMaps = false);
    // What a container holds: its size and its premultiplied RGBA pixels, rows top first.
    struct CompressedPixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // The container's one reader, for the first upload and for the upload again after a lost
    // context alike; throws platform::Error for bytes that are not a valid container.
    [[nodiscard]] static CompressedPixels readCompressedData(const std::vector<std::uint8_t>& bytes);
    // Image bytes (PNG, JPEG) decoded by their signature, whatever `name` says, on a later turn of
    // the main loop. JPEG XR and unknown formats reach `onError`.
    static void fromImageBytes(std::vector<std::uint8_t> bytes, const std::string& name, bool generateMipMaps,
                               double scale, Completion onComplete, Failure onError);
    // True when the bytes start with the container's signature "ATF".
    [[nodiscard]] static bool isCompressedData(const std::vector<std::uint8_t>& bytes);

    // --- sub-textures
    // A region of `parent` (in its points); `frame` places the region inside a larger logical
    // rectangle. With ownsParent, disposing the sub-texture disposes the parent.
    [[nodiscard]] static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent,
                                                              const Rectangle& region,
                                                              std::optional<Rectangle> frame = std::nullopt,
                                                              bool ownsParent = false);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    // Logical size in points (the frame's when there is one).
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] double nativeWidth() const { return width() * scale(); }
    [[nodiscard]] double nativeHeight() const { return height() * scale(); }
    [[nodiscard]] double scale() const { return root().scale_; }
    [[nodiscard]] const std::optional<Rectangle>& frame() const { return frame_; }
    // The region of a sub-texture in its parent; a root's whole area.
    [[nodiscard]] Rectangle region() const;
    // The region in the root's points, through every level of sub-texture.
    [[nodiscard]] Rectangle regionInRoot() const;
    [[nodiscard]] const std::shared_ptr<Texture>& parent() const { return parent_; }
    [[nodiscard]] Texture& root();
    [[nodiscard]] const Texture& root() const;
    [[nodiscard]] bool isRoot() const { return !parent_; }
    [[nodiscard]] bool mipMapping() const { return root().mipMapping_; }
    [[nodiscard]] bool premultipliedAlpha() const { return root().premultiplied_; }
    [[nodiscard]] bool disposed() const;

    // Uploads new pixels into the root, keeping its identity; the bitmap must have the root's
    // native size. Throws ContextLostError while the context is lost, Error after dispose.
    void uploadBitmapData(const BitmapData& data);
    void uploadPixels(const std::uint32_t* argb);
    // Uploads a container's pixels as they are stored, into the root of the same native size. Throws
    // Error for bytes that are not a valid container or hold another size, ContextLostError while
    // the context is lost.
    void uploadCompressedData(const std::vector<std::uint8_t>& bytes);
    // Called on the root after the context came back; it must upload the pixels. Setting one frees
    // the copy the root keeps for its own restore.
    void setRestoreCallback(RestoreCallback callback);
    [[nodiscard]] bool hasRestoreCallback() const { return static_cast<bool>(root().onRestore_); }

    // Frees the GL texture (a root) or the parent when owned (a sub-texture). Idempotent.
    void dispose();

    // The GL texture to draw with; null when disposed or while the context is lost.
    [[nodiscard]] render::Texture* glTexture();
    // Bytes the root's GL texture takes (mip levels included); 0 for sub-textures.
    [[nodiscard]] std::size_t byteSize() const { return bytes_; }

    [[nodiscard]] static std::size_t liveCount();
    [[nodiscard]] static std::size_t liveBytes();

private:
    struct Private {};

public:
    Texture(Private, int nativeWidth, int nativeHeight, double scale, bool mipMapping, bool premultiplied);
    Texture(Private, std::shared_ptr<Texture> parent, const Rectangle& region, std::optional<Rectangle> frame,
            bool ownsParent);

private:
    void releaseGpu() override;
    void restoreGpu() override;
    void createGl();
    void uploadPremultiplied(const std::uint8_t* rgba, bool keepSource);
    void checkUsable(const char* what) const;

    // sub-texture
    std::shared_ptr<Texture> parent_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    bool ownsParent_ = false;
    bool subDisposed_ = false;

    // root
    std::unique_ptr<render::Texture> gl_;
    int nativeWidth_ = 0;
    int nativeHeight_ = 0;
    double scale_ = 1;
    bool mipMapping_ = false;
    bool premultiplied_ = true;
    bool rootDisposed_ = false;
    std::size_t bytes_ = 0;
    std::vector<std::uint8_t> source_; // premultiplied RGBA kept for restore when no callback is set
    RestoreCallback onRestore_;
};

} // namespace platform::gpu
