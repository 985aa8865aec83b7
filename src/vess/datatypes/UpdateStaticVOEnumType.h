#pragma once

#include <string_view>

namespace vess::datatypes {

// The operations a static-data A/B mapping can apply to a column.
struct UpdateStaticVOEnumType {
    static constexpr std::string_view MULTIPLY = "multiply";
    static constexpr std::string_view REPLACE = "replace";
    static constexpr std::string_view VESSNOTATION = "vessnotation";
};

} // namespace vess::datatypes
