/*
 * Moves pixels between the in-memory array and image files through SDL surfaces. Saving wraps the
 * array without copying it; loading converts whatever was read to the same 32-bit layout and
 * copies it out row by row. Failures show in the returned value and, when the caller passed one,
 * the error string.
 */
#include "platform/render/PixelImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace platform::render {

bool PixelImage::savePng(const std::string& path, std::string* error) const {
    if (width <= 0 || height <= 0) {
        if (error != nullptr) {
            *error = "empty image";
        }
        return false;
    }
    // ARGB8888 is 0xAARRGGBB in native order, exactly our layout.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(argb.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    // Frees only the surface itself: the pixels it was wrapped around still belong to argb.
    SDL_FreeSurface(surface);
    if (rc != 0 && error != nullptr) {
        *error = std::string("cannot write ") + path + ": " + IMG_GetError();
    }
    return rc == 0;
}

PixelImage PixelImage::loadPng(const std::string& path, std::string* error) {
    // Stays 0 x 0 without pixels on each failing path, since the size is set only after the
    // conversion has worked.
    PixelImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        if (error != nullptr) {
            *error = std::string("cannot read ") + path + ": " + IMG_GetError();
        }
        return image;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return image;
    }
    image.width = argb->w;
    image.height = argb->h;
    image.argb.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than width * 4, so copying the block in
        // one go could shift them.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, image.argb.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

} // namespace platform::render
