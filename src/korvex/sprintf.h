#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvex/SprintfArg.h"

namespace korvex {

// Caps on what a format can ask for, so that a text from outside used as a format cannot make a
// huge allocation: widths, and the precision of the integer and text conversions, stop at
// SPRINTF_MAX_WIDTH; the precision of %f and %F lies in 0..SPRINTF_MAX_FIXED_PRECISION.
inline constexpr int SPRINTF_MAX_WIDTH = 4096;
inline constexpr int SPRINTF_MAX_FIXED_PRECISION = 20;

// printf-style formatting with the runtime's own grammar: conversions d i o u x X f F c s %, flags
// # 0 - space +, a width and a precision read as plain texts (no *, no length modifiers: they end
// up in the width text and make it 0), ties of %f rounded away from zero. Every conversion but %
// takes the next argument; once the list is used up the argument is missing. Nothing is thrown for
// odd formats or arguments. A format that ends after a "%" before its conversion letter keeps that
// unfinished conversion as written.
[[nodiscard]] std::string sprintf(std::string_view format, std::span<const SprintfArg> args);

[[nodiscard]] inline std::string sprintf(std::string_view format, std::initializer_list<SprintfArg> args) {
    return korvex::sprintf(format, std::span<const SprintfArg>(args.begin(), args.size()));
}

[[nodiscard]] inline std::string sprintf(std::string_view format, const std::vector<SprintfArg>& args) {
    return korvex::sprintf(format, std::span<const SprintfArg>(args));
}

template <class... Args> [[nodiscard]] std::string sprintf(std::string_view format, const Args&... args) {
    const SprintfArg list[] = {SprintfArg(args)..., SprintfArg::missing()};
    return korvex::sprintf(format, std::span<const SprintfArg>(list, sizeof...(Args)));
}

} // namespace korvex
