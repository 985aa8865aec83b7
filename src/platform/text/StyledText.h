#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

// Text with a format per character, kept as runs. Line breaks are "\n" (a paragraph ends there);
// "\r" is read as "\n" on the way in. Runs cover the text from 0 to its length without gaps, and
// neighbours never share a format; a run's format is complete (every field set).
class StyledText {
public:
    struct Run {
        int begin = 0;
        int end = 0;
        TextFormat format;
        friend bool operator==(const Run&, const Run&) = default;
    };

    [[nodiscard]] const std::u32string& text() const { return text_; }
    [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }
    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] bool empty() const { return text_.empty(); }
    [[nodiscard]] std::string utf8() const;

    void clear() {
        text_.clear();
        runs_.clear();
    }
    // Appends UTF-8 text in one complete format.
    void append(std::string_view utf8, const TextFormat& format);
    void append(std::u32string_view text, const TextFormat& format);
    void append(const StyledText& other);
    // Applies the set fields of `format` to the characters [begin, end).
    void applyFormat(const TextFormat& format, int begin, int end);
    // The format over [begin, end): fields that vary come back null.
    [[nodiscard]] TextFormat formatOf(int begin, int end) const;
    // The format of one character (index clamped into the text; the text must not be empty).
    [[nodiscard]] const TextFormat& formatAt(int index) const;
    // Replaces [begin, end) with text in `format`.
    void replace(int begin, int end, std::u32string_view text, const TextFormat& format);

    friend bool operator==(const StyledText&, const StyledText&) = default;

private:
    void merge();

    std::u32string text_;
    std::vector<Run> runs_;
};

} // namespace platform
