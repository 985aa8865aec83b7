/*
 * Turns PNG or JPEG bytes into 32-bit ARGB pixels with SDL_image. decode() posts a main-loop task
 * that runs decodeNow(), which picks the decoder by signature, has the header checked, decodes,
 * converts and copies the rows. Failure gives a null picture with a reason; success leaves the
 * error string untouched, so test the picture and not the string.
 */
#include "platform/media/PictureLoader.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureHeader.h"

namespace platform::media {

PictureLoader::Kind PictureLoader::sniff(const std::uint8_t* bytes, std::size_t length) noexcept {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (length >= sizeof(png) && std::memcmp(bytes, png, sizeof(png)) == 0) {
        return Kind::Png;
    }
    if (length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return Kind::Jpeg;
    }
    return Kind::Unknown;
}

std::shared_ptr<BitmapData> PictureLoader::decodeNow(const std::vector<std::uint8_t>& bytes,
                                                     std::string& error) {
    Kind kind = sniff(bytes.data(), bytes.size());
    if (kind == Kind::Unknown) {
        error = "Error #2124: Loaded file is an unknown type.";
        return nullptr;
    }
    std::string why;
    // The header is checked before SDL_image sees the bytes, so a refused picture costs no decode.
    if (!PictureHeader::read(bytes.data(), bytes.size(), why)) {
        error = "Error #2124: Loaded file is an unknown type. " + why;
        return nullptr;
    }
    // SDL reads the vector's own memory here without copying it, so the bytes must stay unchanged
    // until the decode returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = kind == Kind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The typed loaders leave the stream open, so it is closed here whether or not they produced a
    // surface.
    SDL_RWclose(rw);
    if (surface == nullptr) {
        error = std::string("Error #2124: Loaded file is an unknown type. ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<BitmapData> picture;
    // An exception is caught here because the surface is a raw pointer and would leak if one got
    // past the free below.
    try {
        picture = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
        auto& pixels = picture->mutablePixels();
        for (int y = 0; y < argb->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * argb->pitch);
            // Source rows are pitch bytes apart, target rows w pixels: at width 100, row 2 lands
            // at pixel 200 and copies 400 bytes.
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * argb->w, row,
                        static_cast<std::size_t>(argb->w) * 4);
        }
    } catch (const std::exception& e) {
        error = e.what();
        picture.reset();
    }
    SDL_FreeSurface(argb);
    return picture;
}

std::shared_ptr<void> PictureLoader::decode(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                            Done done) {
    // The task holds only a weak reference, so the caller's token alone keeps the request alive;
    // its value is never read.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> weak = token;
    MainLoop::instance().post([weak, bytes = std::move(bytes), done = std::move(done)]() {
        if (weak.expired()) {
            return;
        }
        std::string error;
        auto picture = bytes ? decodeNow(*bytes, error) : nullptr;
        if (!bytes) {
            error = "no bytes";
        }
        done(picture, error);
    });
    return token;
}

} // namespace platform::media
