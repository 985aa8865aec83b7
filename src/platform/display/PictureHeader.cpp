#include "platform/display/PictureHeader.h"

#include <cstring>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {

std::uint32_t u32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

bool fitsABitmap(std::uint64_t width, std::uint64_t height) {
    return width <= BitmapData::MAX_SIDE && height <= BitmapData::MAX_SIDE &&
           width * height <= static_cast<std::uint64_t>(BitmapData::MAX_PIXELS);
}

// Chunks: a 4-byte length, a 4-byte type, the data, a 4-byte checksum; IHDR first, IEND last.
std::optional<PictureHeader> readPng(const std::uint8_t* b, std::size_t size, std::string& why) {
    PictureHeader header;
    header.kind = PictureHeader::Kind::Png;
    std::size_t at = 8;
    bool first = true;
    while (at < size) {
        if (size - at < 8) {
            why = "a PNG chunk cut short";
            return std::nullopt;
        }
        const std::uint32_t length = u32(b + at);
        if (size - at < 12 || length > size - at - 12) {
            why = "a PNG chunk longer than the file";
            return std::nullopt;
        }
        const std::uint8_t* type = b + at + 4;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                why = "a PNG without its header chunk";
                return std::nullopt;
            }
            const std::uint32_t width = u32(b + at + 8);
            const std::uint32_t height = u32(b + at + 12);
            if (!fitsABitmap(width, height)) {
                why = "a PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                      ", larger than a bitmap";
                return std::nullopt;
            }
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + std::size_t{length};
    }
    if (first) {
        why = "a PNG without its header chunk";
        return std::nullopt;
    }
    return header;
}

// Segments: a marker (0xFF, then its code) and, for most codes, a 2-byte length counting itself. The
// frame header (SOF0..SOF15 but DHT, JPG and DAC) holds the size. The decoder reads a cut file as
// ending there, so only the size is checked here.
std::optional<PictureHeader> readJpeg(const std::uint8_t* b, std::size_t size, std::string& why) {
    PictureHeader header;
    header.kind = PictureHeader::Kind::Jpeg;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (b[at] != 0xFF) {
            break; // not a marker: the decoder says what is wrong
        }
        const std::uint8_t code = b[at + 1];
        if (code == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            at += 2; // markers without a length
            continue;
        }
        if (code == 0xD9 || code == 0xDA) {
            break; // the end, or the first scan
        }
        const std::size_t length = u16(b + at + 2);
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame && length >= 7 && at + 9 <= size) {
            const std::uint16_t height = u16(b + at + 5);
            const std::uint16_t width = u16(b + at + 7);
            if (!fitsABitmap(width, height)) {
                why = "a JPEG of " + std::to_string(width) + "x" + std::to_string(height) +
                      ", larger than a bitmap";
                return std::nullopt;
            }
            header.width = width;
            header.height = height;
            break;
        }
        if (length < 2) {
            break;
        }
        at += 2 + length;
    }
    return header;
}

} // namespace

std::optional<PictureHeader> PictureHeader::read(const std::uint8_t* bytes, std::size_t size,
                                                 std::string& why) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= sizeof(png) && std::memcmp(bytes, png, sizeof(png)) == 0) {
        return readPng(bytes, size, why);
    }
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return readJpeg(bytes, size, why);
    }
    why = "neither a PNG nor a JPEG";
    return std::nullopt;
}

} // namespace platform
