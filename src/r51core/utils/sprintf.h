#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvex/SprintfArg.h"

namespace r51core::utils {

using SprintfArg = korvex::SprintfArg;

// The framework's entry point of the printf-style formatter; the grammar and every result are those
// of korvex::sprintf, which does the work.
[[nodiscard]] std::string sprintf(std::string_view format, std::span<const SprintfArg> args);

[[nodiscard]] inline std::string sprintf(std::string_view format, std::initializer_list<SprintfArg> args) {
    return r51core::utils::sprintf(format, std::span<const SprintfArg>(args.begin(), args.size()));
}

[[nodiscard]] inline std::string sprintf(std::string_view format, const std::vector<SprintfArg>& args) {
    return r51core::utils::sprintf(format, std::span<const SprintfArg>(args));
}

template <class... Args> [[nodiscard]] std::string sprintf(std::string_view format, const Args&... args) {
    const SprintfArg list[] = {SprintfArg(args)..., SprintfArg::missing()};
    return r51core::utils::sprintf(format, std::span<const SprintfArg>(list, sizeof...(Args)));
}

} // namespace r51core::utils
