#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/text/TextMetrics.h"

namespace texttest {

// Known numbers in place of the installed fonts: every character but CJK and Hangul is half the
// size wide, those a whole size; ascent 0.8 and descent 0.2 of the size; "AV" kerns by -1.
class MetricsDouble : public platform::TextMetrics {
public:
    static bool wide(char32_t c) {
        return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xFF00 && c <= 0xFFEF);
    }
    Glyph glyph(const platform::FontKey& font, char32_t cp) override {
        return {font.size * (wide(cp) ? 1.0 : 0.5), font.size * 0.8, font.size * 0.2, 0};
    }
    Glyph emptyLine(const platform::FontKey& font) override {
        return {0, font.size * 0.8, font.size * 0.2, 0};
    }
    double kerning(const platform::FontKey&, int, char32_t left, char32_t right) override {
        return left == U'A' && right == U'V' ? -1 : 0;
    }
};

// Installs the double for the test and puts the installed fonts back after it.
class WithMetricsDouble : public ::testing::Test {
protected:
    void SetUp() override { platform::TextMetrics::install(std::make_shared<MetricsDouble>()); }
    void TearDown() override { platform::TextMetrics::install(nullptr); }
};

} // namespace texttest
