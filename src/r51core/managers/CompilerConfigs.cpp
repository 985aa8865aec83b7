/*
 * Renders the build flags as text from one table, so both forms list the same flags in the same
 * order.
 */
#include "r51core/managers/CompilerConfigs.h"

#include <utility>

namespace r51core::managers {

namespace {
// A flag missing from this table appears in neither text, and the order here is the output order.
const std::pair<const char*, bool> kFlags[] = {
    {"debug", CompilerConfigs::debug},
    {"release", CompilerConfigs::release},
    {"mobile", CompilerConfigs::mobile},
    {"web", CompilerConfigs::web},
    {"production", CompilerConfigs::production},
    {"device", CompilerConfigs::device},
    {"androidExtensions", CompilerConfigs::androidExtensions},
    {"iosExtensions", CompilerConfigs::iosExtensions},
};
}

// Each pair brings its own leading `&`, so the text starts "&debug=false&release=true" and can be
// appended to an existing query.
std::string CompilerConfigs::serverString() {
    std::string out;
    for (const auto& [name, value] : kFlags) {
        out += std::string("&") + name + "=" + (value ? "true" : "false");
    }
    return out;
}

std::string CompilerConfigs::jsonString() {
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : kFlags) {
        // The separator goes before each entry, which leaves no comma after the last one.
        out += first ? "\n" : ",\n";
        out += std::string(" \"") + name + "\": " + (value ? "true" : "false");
        first = false;
    }
    return out + "\n}";
}

} // namespace r51core::managers
