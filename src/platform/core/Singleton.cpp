/*
 * Cuts a type's name out of a compiler-written function signature, and returns the whole text when
 * the marker is absent.
 */
#include "platform/core/Singleton.h"

namespace platform::detail {

std::string singletonTypeName(std::string_view prettyFunction) {
    // GCC writes "[with T = ns::Foo; ...]", Clang "[T = ns::Foo]".
    constexpr std::string_view marker = "T = ";
    const auto start = prettyFunction.find(marker);
    if (start == std::string_view::npos) {
        return std::string(prettyFunction);
    }
    auto name = prettyFunction.substr(start + marker.size());
    const auto end = name.find_first_of(";]");
    // An end of npos keeps everything to the last character.
    return std::string(name.substr(0, end));
}

} // namespace platform::detail
