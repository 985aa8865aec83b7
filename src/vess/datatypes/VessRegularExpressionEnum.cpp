/*
 * Matches the game's four patterns with hand-written functions instead of a regex engine. Each
 * matcher tests one position only; Pattern::find slides it along the text, and findAll repeats
 * find from the end of the previous match. The accessors tie a matcher to its source text, which
 * is not interpreted, so a change to one must be made in the other too.
 */
#include "vess/datatypes/VessRegularExpressionEnum.h"

#include <cctype>

namespace vess::datatypes {

namespace {

using Match = VessRegularExpressionEnum::Match;

bool isWord(char c) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // from UTF-8 text can have.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool startsWith(std::string_view text, std::size_t at, std::string_view what) {
    // `at` may equal the text's size but not exceed it, or substr throws. Near the end the piece
    // is shorter than `what` and simply compares unequal.
    return text.substr(at, what.size()) == what;
}
// The end of a run of at least one character accepted by `accept`, or npos.
template <class F> std::size_t runEnd(std::string_view text, std::size_t at, F accept) {
    std::size_t i = at;
    while (i < text.size() && accept(text[i])) {
        ++i;
    }
    return i == at ? std::string_view::npos : i;
}

std::optional<Match> atAt(std::string_view text, std::size_t at) {
    if (!startsWith(text, at, "@@")) {
        return std::nullopt;
    }
    std::size_t w1 = runEnd(text, at + 2, isWord);
    if (w1 == std::string_view::npos || !startsWith(text, w1, "@")) {
        return std::nullopt;
    }
    // Word characters exclude "@", so a greedy run stops right at the delimiter and never has to
    // give characters back.
    std::size_t w2 = runEnd(text, w1 + 1, isWord);
    if (w2 == std::string_view::npos || !startsWith(text, w2, "@@")) {
        return std::nullopt;
    }
    return Match{at, w2 + 2 - at, {}};
}

std::optional<Match> delimiters(std::string_view text, std::size_t at) {
    return startsWith(text, at, "@@") ? std::optional<Match>(Match{at, 2, {}}) : std::nullopt;
}

std::optional<Match> abTest(std::string_view text, std::size_t at) {
    constexpr std::string_view head = "@ab_tests=";
    if (!startsWith(text, at, head)) {
        return std::nullopt;
    }
    std::size_t start = at + head.size();
    std::size_t end = runEnd(text, start, [](char c) { return isWord(c) || c == '\n'; });
    if (end == std::string_view::npos || !startsWith(text, end, "@")) {
        return std::nullopt;
    }
    // Spans both at signs, while group1 holds only the key: "@ab_tests=x1@" gives length 13 and
    // "x1".
    return Match{at, end + 1 - at, std::string(text.substr(start, end - start))};
}

std::optional<Match> product(std::string_view text, std::size_t at) {
    if (at >= text.size() || !isDigit(text[at])) {
        return std::nullopt;
    }
    // At least one more character must follow the digit: "x2*30" matches at 1 with length 4, a
    // lone "7" does not match.
    std::size_t end = runEnd(text, at + 1, [](char c) { return isDigit(c) || c == '*' || c == '.'; });
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return Match{at, end - at, {}};
}

} // namespace

std::optional<Match> VessRegularExpressionEnum::Pattern::find(std::string_view text, std::size_t from) const {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (auto m = matcher_(text, at)) {
            return m;
        }
    }
    return std::nullopt;
}

std::vector<Match> VessRegularExpressionEnum::Pattern::findAll(std::string_view text) const {
    std::vector<Match> out;
    std::size_t from = 0;
    while (auto m = find(text, from)) {
        // Matches never overlap: "@@@@" gives pairs at 0 and 2. The step of 1 keeps the loop
        // moving should a matcher return an empty match.
        from = m->position + (m->length == 0 ? 1 : m->length);
        out.push_back(std::move(*m));
    }
    return out;
}

const VessRegularExpressionEnum::Pattern& VessRegularExpressionEnum::AT_AT_REG_EXP() {
    // Built on the first call, so the pattern can be used from other files' static initialisers.
    static const Pattern p(R"(@@\w+@\w+@@)", true, &atAt);
    return p;
}

const VessRegularExpressionEnum::Pattern& VessRegularExpressionEnum::AT_REG_EXP() {
    static const Pattern p("@@", true, &delimiters);
    return p;
}

const VessRegularExpressionEnum::Pattern& VessRegularExpressionEnum::ABTEST_REG_EXP() {
    static const Pattern p(R"(@ab_tests=([\w\n]+)@)", false, &abTest);
    return p;
}

const VessRegularExpressionEnum::Pattern& VessRegularExpressionEnum::NUM_MUL_REG_EXP() {
    static const Pattern p(R"(\d([*\d.])+)", true, &product);
    return p;
}

} // namespace vess::datatypes
