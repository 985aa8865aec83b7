// Picture bytes (PNG, JPEG, or anything claiming to be one) through both of the game's picture
// readers, with the GPU context marked lost as after a device loss: the media layer's decoder and
// the GPU textures made from image bytes. Neither crashes; each answers exactly once; they accept
// the same pictures (the texture none wider or higher than a texture can be), at the same size, and
// a texture made while the context is away holds no GL texture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Texture.h"
#include "platform/media/PictureLoader.h"

using platform::gpu::Texture;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool lost = [] {
        platform::gpu::ContextRegistry::instance().markLost();
        // The image library keeps its error text in storage made once per thread, at its first
        // error: made here, it is not taken for a leak of the first input that fails.
        std::string error;
        (void)platform::media::PictureLoader::decodeNow({0xFF, 0xD8, 0xFF, 0xD9}, error);
        return true;
    }();
    (void)lost;
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto picture = platform::media::PictureLoader::decodeNow(bytes, error);
    if (!picture && error.empty()) {
        std::abort(); // a refusal says why
    }

    int answers = 0;
    std::shared_ptr<Texture> texture;
    Texture::fromImageBytes(
        bytes, "fuzz.png", false, 1,
        [&](std::shared_ptr<Texture> made) {
            ++answers;
            texture = std::move(made);
        },
        [&](const std::string&) { ++answers; });
    platform::MainLoop::instance().poll();
    if (answers != 1) {
        std::abort();
    }
    // A texture takes at most 4096 pixels a side, a bitmap more: past that only the bitmap reads.
    constexpr int TEXTURE_SIDE = 4096;
    const bool fitsTexture = picture && picture->width() <= TEXTURE_SIDE && picture->height() <= TEXTURE_SIDE;
    if (bool(texture) != fitsTexture) {
        std::abort(); // the two readers disagree
    }
    if (texture) {
        if (texture->nativeWidth() != picture->width() || texture->nativeHeight() != picture->height() ||
            texture->glTexture() != nullptr) {
            std::abort();
        }
        texture->dispose();
    }
    return 0;
}
