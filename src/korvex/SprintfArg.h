#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvex {

// One argument of sprintf. The formatter reads every argument as an integer, a real or a text
// whatever it was given as, so an argument keeps its kind: none, a truth value, a 32-bit integer, a
// real, a text, an object (known by its text form) or a list. "Missing" is what a conversion gets
// once the list is used up; it reads differently from none ("undefined", NaN).
class SprintfArg {
public:
    enum class Kind { Missing, None, Bool, Int, Number, Text, Object, List };

    SprintfArg() : kind_(Kind::None) {}
    SprintfArg(std::nullptr_t) : kind_(Kind::None) {}             // NOLINT: implicit by design
    SprintfArg(bool b) : kind_(Kind::Bool), number_(b ? 1 : 0) {} // NOLINT
    // Integers that fit 32 bits stay integers; wider ones and reals are reals, as the runtime keeps them.
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) SprintfArg(T v) { // NOLINT
        if (std::in_range<std::int32_t>(v)) {
            kind_ = Kind::Int;
        } else {
            kind_ = Kind::Number;
        }
        number_ = static_cast<double>(v);
    }
    template <class T>
    requires std::floating_point<T> SprintfArg(T v)
        : kind_(Kind::Number), number_(static_cast<double>(v)) {}                        // NOLINT
    SprintfArg(const char* s) : kind_(s ? Kind::Text : Kind::None), text_(s ? s : "") {} // NOLINT
    SprintfArg(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}                // NOLINT
    SprintfArg(std::string_view s) : kind_(Kind::Text), text_(s) {}                      // NOLINT

    [[nodiscard]] static SprintfArg missing() { return SprintfArg(Kind::Missing); }
    // An object: its text form is what %s shows and what the numeric conversions read.
    [[nodiscard]] static SprintfArg object(std::string textForm) {
        SprintfArg a(Kind::Object);
        a.text_ = std::move(textForm);
        return a;
    }
    [[nodiscard]] static SprintfArg list(std::vector<SprintfArg> items) {
        SprintfArg a(Kind::List);
        a.items_ = std::move(items);
        return a;
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] double number() const { return number_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::vector<SprintfArg>& items() const { return items_; }

private:
    explicit SprintfArg(Kind k) : kind_(k) {}

    Kind kind_;
    double number_ = 0;
    std::string text_;
    std::vector<SprintfArg> items_;
};

} // namespace korvex
