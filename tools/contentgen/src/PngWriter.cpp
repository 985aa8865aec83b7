/*
 * Draws deterministic placeholder pictures and encodes them as PNG files in memory.
 * drawPlaceholder derives the colours from a hash of the name and paints through Image::set;
 * encodePng then packs the pixels into the file's chunks. Nothing is kept between calls, so the
 * same name and size give the same pixels.
 */
#include "PngWriter.h"

#include <stdexcept>

#include <zlib.h>

namespace contentgen {

namespace {

// Most significant byte first, as PNG requires: 0x01020304 is written as 1, 2, 3, 4.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    // Marked after the length field, because the CRC covers the type and the data but not the
    // length, which itself counts the data alone.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<std::uint32_t>(crc));
}

// 32-bit FNV-1a; the multiplication relies on unsigned wrap-around. Reading unsigned chars keeps
// bytes above 127 from being sign-extended.
std::uint32_t fnv(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// The difference is taken as an int and may be negative: from 200 to 100 at t = 0.25 gives 175.
// Fractions are cut off, and t has to stay within 0 to 1.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(a + (b - a) * t);
}

} // namespace

// Pixels outside the picture are ignored. The colour is 0xRRGGBBAA, with alpha last, unlike the
// clip symbols' fills.
void Image::set(int x, int y, std::uint32_t c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    rgba[i] = static_cast<std::uint8_t>(c >> 24);
    rgba[i + 1] = static_cast<std::uint8_t>(c >> 16);
    rgba[i + 2] = static_cast<std::uint8_t>(c >> 8);
    rgba[i + 3] = static_cast<std::uint8_t>(c);
}

std::vector<std::uint8_t> encodePng(const Image& img) {
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte before its pixels: a 2 x 2 picture needs 2 x (8 + 1) = 18
    // bytes.
    raw.reserve(static_cast<std::size_t>(img.height) * (img.width * 4 + 1));
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0); // filter: none
        auto row = img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * img.width * 4;
        raw.insert(raw.end(), row, row + img.width * 4);
    }
    // zlen goes in as the buffer's capacity, the worst case, and comes back as the real length, to
    // which the buffer is then cut.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    z.resize(zlen);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    putU32(ihdr, static_cast<std::uint32_t>(img.width));
    putU32(ihdr, static_cast<std::uint32_t>(img.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

Image drawPlaceholder(const std::string& name, int width, int height) {
    Image img(width, height);
    std::uint32_t h = fnv(name);
    std::uint8_t r1 = static_cast<std::uint8_t>(h), g1 = static_cast<std::uint8_t>(h >> 8),
                 b1 = static_cast<std::uint8_t>(h >> 16);
    // The end colour inverts the start colour with its channels rotated: (10, 20, 30) runs to
    // (235, 225, 245).
    std::uint8_t r2 = static_cast<std::uint8_t>(255 - g1), g2 = static_cast<std::uint8_t>(255 - b1),
                 b2 = static_cast<std::uint8_t>(255 - r1);
    double cx = width / 2.0, cy = height / 2.0, rad = std::min(width, height) * 0.3;
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the top row to 1 on the bottom one; a single-row picture would otherwise
        // divide by zero.
        double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0;
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = static_cast<std::uint32_t>(mix(r1, r2, t)) << 24 |
                              static_cast<std::uint32_t>(mix(g1, g2, t)) << 16 |
                              static_cast<std::uint32_t>(mix(b1, b2, t)) << 8 | 0xFF;
            double dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= rad * rad)
                c = 0xFFFFFFFF;
            // Tested last so that the frame wins over the disc; a picture at most 4 pixels wide or
            // high is all frame.
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2)
                c = 0x202020FF;
            img.set(x, y, c);
        }
    }
    return img;
}

} // namespace contentgen
