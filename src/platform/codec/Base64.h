#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
//
// The decoder is strict, because what it reads comes from servers and stored files: the length
// must be a multiple of 4, only the alphabet is allowed (no white space), padding only at the end
// and at most two, and the unused bits before the padding must be zero. Anything else throws a
// CodecError naming the reason and the offset of the first bad character.
class Base64 {
public:
    [[nodiscard]] static std::string encode(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static std::string encode(std::string_view text);
    [[nodiscard]] static std::vector<std::uint8_t> decode(std::string_view text);
    // The decoded bytes as a string (for payloads known to be text).
    [[nodiscard]] static std::string decodeToString(std::string_view text);
};

} // namespace platform
