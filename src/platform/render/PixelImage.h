#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {

// Pixels read back from a target: 0xAARRGGBB with straight alpha, rows top first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    [[nodiscard]] std::uint32_t at(int x, int y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
    // Writes a PNG; false (with the reason in `error`) when the file cannot be written.
    bool savePng(const std::string& path, std::string* error = nullptr) const;
    // Reads a PNG (or anything SDL_image reads); an empty image when it cannot.
    static PixelImage loadPng(const std::string& path, std::string* error = nullptr);
};

} // namespace platform::render
