#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// MD5 digests as the game uses them for signatures and cache keys: 32 lower-case hex digits.
class Md5 {
public:
    // Digest of the text's bytes (the text is UTF-8 already, so no re-encoding happens).
    [[nodiscard]] static std::string hash(std::string_view text);
    [[nodiscard]] static std::string hash(std::span<const std::uint8_t> bytes);
};

} // namespace platform
