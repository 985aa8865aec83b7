#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// An 8-bit RGBA picture drawn by the generator.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row-major, 4 bytes a pixel

    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    void set(int x, int y, std::uint32_t rgbaColour);
};

// Encodes as a PNG file (colour type 6, no interlace).
[[nodiscard]] std::vector<std::uint8_t> encodePng(const Image& img);

// A deterministic picture for a named asset: a two-colour gradient from the name's hash, a
// disc and a frame, so that different assets look different and a screenshot shows which loaded.
[[nodiscard]] Image drawPlaceholder(const std::string& name, int width, int height);

} // namespace contentgen
