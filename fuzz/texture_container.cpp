// A bundle's stored texture bytes (zlib-packed or not) as the texture registry reads them, with the
// GPU context marked lost: the container's one reader (the first upload and the restore after a
// context loss both use it) and the texture made from it. Bad bytes are an Error, never a crash; an
// accepted container has the size its header gives, and its texture too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Error.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Texture.h"
#include "r51/assetdata/data/TextureList.h"

using platform::gpu::Texture;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool lost = [] {
        platform::gpu::ContextRegistry::instance().markLost();
        return true;
    }();
    (void)lost;
    const platform::ByteArray stored = r51::assetdata::data::TextureList::inflated({data, data + size});
    const std::vector<std::uint8_t>& bytes = stored.bytes();
    if (r51::assetdata::data::TextureList::isAtf(stored) != Texture::isCompressedData(bytes)) {
        std::abort();
    }
    Texture::CompressedPixels pixels;
    try {
        pixels = Texture::readCompressedData(bytes);
    } catch (const platform::Error&) {
        // The texture reader refuses the same bytes.
        try {
            (void)Texture::fromCompressedDataNow(bytes);
        } catch (const platform::Error&) {
            return 0;
        }
        std::abort();
    }
    const int width = (bytes[6] << 8) | bytes[7];
    const int height = (bytes[8] << 8) | bytes[9];
    if (pixels.width != width || pixels.height != height ||
        pixels.rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        std::abort();
    }
    auto texture = Texture::fromCompressedDataNow(bytes, 2);
    if (texture->nativeWidth() != width || texture->nativeHeight() != height ||
        texture->glTexture() != nullptr) {
        std::abort();
    }
    texture->dispose();
    return 0;
}
