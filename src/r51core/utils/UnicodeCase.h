#pragma once

#include <string>
#include <string_view>

namespace r51core::utils {

// Upper case for the scripts the game's texts are written in, without a Unicode library: full
// case mapping for Latin (ASCII, Latin-1, Latin Extended-A and -B, Latin Extended Additional, the
// ligatures, full-width forms) and Cyrillic (with its supplement), so "ß" becomes "SS" and "ѐ"
// "Ѐ". Every other character, Chinese, Japanese and Korean included, is kept as it is, and so are
// bytes that are not valid UTF-8.
class UnicodeCase {
public:
    [[nodiscard]] static std::string toUpperCase(std::string_view utf8);
};

} // namespace r51core::utils
