#include "r51core/utils/UnicodeCase.h"

#include <gtest/gtest.h>

namespace {

using r51core::utils::UnicodeCase;

TEST(UnicodeCase, UpperCasesLatinAndCyrillicAndKeepsEverythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "ENGLISH"},
        {"Español", "ESPAÑOL"},
        {"Français", "FRANÇAIS"},
        {"Português", "PORTUGUÊS"},
        {"Русский", "РУССКИЙ"},
        {"ёжик ѓ ѝ", "ЁЖИК Ѓ Ѝ"},     // Cyrillic beyond the basic block
        {"ҝ ӑ ӏ", "Ҝ Ӑ Ӏ"},           // the Cyrillic supplement's pairs and the palochka
        {"straße", "STRASSE"},        // full mapping: one letter becomes two
        {"ﬁnale", "FINALE"},          // a ligature
        {"łódź ğ ı ÿ", "ŁÓDŹ Ğ I Ÿ"}, // Latin Extended-A
        {"ǆ ǳ ș", "Ǆ Ǳ Ș"},           // Latin Extended-B
        {"tiếng việt", "TIẾNG VIỆT"}, // Latin Extended Additional
        {"ｖｅｓｓ", "ＶＥＳＳ"},     // full-width forms
        {"中文", "中文"},
        {"日本語", "日本語"},
        {"한국어", "한국어"},
        {"αβγ", "αβγ"}, // Greek is not among the scripts
        {"a1-b_c!", "A1-B_C!"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(UnicodeCase::toUpperCase(in), out) << in;
    }
}

TEST(UnicodeCase, PassesBytesThatAreNotUtf8Through) {
    const std::string cases[] = {
        std::string("a\xC3"),         // a sequence cut short at the end
        std::string("\xC3(b"),        // a lead byte without its continuation
        std::string("\xC0\xAFz"),     // an over-long form
        std::string("\xED\xA0\x80y"), // a surrogate
        std::string("\xFF\xFEq"),     // bytes that never start a sequence
    };
    const std::string expected[] = {
        std::string("A\xC3"),         std::string("\xC3(B"),    std::string("\xC0\xAFZ"),
        std::string("\xED\xA0\x80Y"), std::string("\xFF\xFEQ"),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(UnicodeCase::toUpperCase(cases[i]), expected[i]) << i;
    }
}

} // namespace
