/*
 * Names the content kinds as strings for requests by type, and as single bits that the memory
 * cache tests against its automatic-deletion mask.
 */
#pragma once

#include <cstdint>

namespace r51core::assets {

// The content type names callers ask for, and the bits of the automatic-deletion flags.
struct AssetTypeEnum {
    static constexpr const char* BINARY = "Binary";
    static constexpr const char* BYTEARRAY = "ByteArray";
    static constexpr const char* BITMAP = "Bitmap";
    static constexpr const char* BITMAPDATA = "BitmapData";
    static constexpr const char* CLIP = "Clip";
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* SPRITE = "Sprite";
    static constexpr const char* STRING = "String";
    static constexpr const char* XML = "XML";

    // Zero means no restriction, not an empty selection, so it cannot be combined with the other
    // bits: ALL_BIT | XML_BIT is 512, which selects XML alone.
    static constexpr std::uint32_t ALL_BIT = 0;
    static constexpr std::uint32_t BINARY_BIT = 2;
    static constexpr std::uint32_t BYTEARRAY_BIT = 4;
    static constexpr std::uint32_t BITMAP_BIT = 8;
    static constexpr std::uint32_t BITMAPDATA_BIT = 16;
    static constexpr std::uint32_t CLIP_BIT = 32;
    static constexpr std::uint32_t SOUND_BIT = 64;
    static constexpr std::uint32_t SPRITE_BIT = 128;
    static constexpr std::uint32_t STRING_BIT = 256;
    static constexpr std::uint32_t XML_BIT = 512;
};

} // namespace r51core::assets
