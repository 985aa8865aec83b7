/*
 * Forwards the framework's formatting calls to korvex::sprintf without changing arguments or
 * result.
 */
#include "r51core/utils/sprintf.h"

#include "korvex/sprintf.h"

namespace r51core::utils {

std::string sprintf(std::string_view format, std::span<const SprintfArg> args) {
    return korvex::sprintf(format, args);
}

} // namespace r51core::utils
