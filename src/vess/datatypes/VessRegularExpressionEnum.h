#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vess::datatypes {

// The game's regular expressions. They are simple enough to match directly (leftmost, greedy, no
// backtracking needed), which keeps them fast and free of a regex engine. A word character is a
// letter, a digit or "_".
class VessRegularExpressionEnum {
public:
    struct Match {
        std::size_t position = 0;
        std::size_t length = 0;
        std::string group1; // the first group, where the pattern has one
    };

    class Pattern {
    public:
        using Matcher = std::optional<Match> (*)(std::string_view text, std::size_t at);
        Pattern(const char* source, bool global, Matcher matcher)
            : source_(source), global_(global), matcher_(matcher) {}

        // The leftmost match at or after `from`.
        [[nodiscard]] std::optional<Match> find(std::string_view text, std::size_t from = 0) const;
        // Every match, left to right, each search starting after the previous match.
        [[nodiscard]] std::vector<Match> findAll(std::string_view text) const;
        [[nodiscard]] const char* source() const { return source_; }
        [[nodiscard]] bool global() const { return global_; }

    private:
        const char* source_;
        bool global_;
        Matcher matcher_;
    };

    // `@@\w+@\w+@@` (global): a custom-action tag in dialogue text.
    [[nodiscard]] static const Pattern& AT_AT_REG_EXP();
    // `@@` (global): the tag's delimiters.
    [[nodiscard]] static const Pattern& AT_REG_EXP();
    // `@ab_tests=([\w\n]+)@` (first match): an A/B marker in a static-data cell; group 1 is the key.
    [[nodiscard]] static const Pattern& ABTEST_REG_EXP();
    // `\d([*\d.])+` (global): a product run.
    [[nodiscard]] static const Pattern& NUM_MUL_REG_EXP();
};

} // namespace vess::datatypes
