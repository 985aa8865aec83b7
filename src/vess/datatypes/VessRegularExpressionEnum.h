#pragma once

#include <regex>

namespace vess::datatypes {

// The game's regular expressions. Patterns compiled once; "global" ones are meant for iteration
// (std::sregex_iterator), the others for a first match.
class VessRegularExpressionEnum {
public:
    // A custom-action tag in dialogue text: "@@", a word, "@", a word, "@@".
    [[nodiscard]] static const std::regex& AT_AT_REG_EXP();
    // The tag's delimiters.
    [[nodiscard]] static const std::regex& AT_REG_EXP();
    // An A/B marker in a static-data cell; group 1 is the test key (word characters and line breaks).
    [[nodiscard]] static const std::regex& ABTEST_REG_EXP();
    // A product run: a digit followed by one or more characters each "*", a digit or ".".
    [[nodiscard]] static const std::regex& NUM_MUL_REG_EXP();
};

} // namespace vess::datatypes
