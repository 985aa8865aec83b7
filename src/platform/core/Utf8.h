#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text is UTF-8 in std::string everywhere. Where behaviour counts characters (lengths, substrings,
// precision of %s, trimming) it counts whole code points, and never cuts inside one.
class Utf8 {
public:
    // Number of code points; a malformed byte counts as one.
    [[nodiscard]] static std::size_t length(std::string_view s);
    // Byte offset of the code point with index `cp` (s.size() when past the end).
    [[nodiscard]] static std::size_t offsetOf(std::string_view s, std::size_t cp);
    // Code points [start, start + count) (count npos: to the end).
    [[nodiscard]] static std::string substr(std::string_view s, std::size_t start,
                                            std::size_t count = std::string_view::npos);
    // The first `count` code points.
    [[nodiscard]] static std::string prefix(std::string_view s, std::size_t count) {
        return substr(s, 0, count);
    }
    // Decodes the code point at byte offset `pos` and advances it; malformed bytes give U+FFFD.
    [[nodiscard]] static char32_t decode(std::string_view s, std::size_t& pos);
    static void append(std::string& out, char32_t cp);
    [[nodiscard]] static bool isValid(std::string_view s);
};

} // namespace platform
