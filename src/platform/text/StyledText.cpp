/*
 * Keeps a text as code points beside a list of format runs, each a half-open range [begin, end).
 * The runs lie in order without gaps and cover the whole text, and neighbours with equal formats
 * are joined. Building and replacing go through append, which keeps these rules by itself, while
 * applyFormat cuts runs apart and then calls merge to join equal neighbours again.
 */
#include "platform/text/StyledText.h"

#include <algorithm>
#include <span>

#include "platform/core/Utf8.h"

namespace platform {

std::string StyledText::utf8() const {
    std::string out;
    out.reserve(text_.size());
    for (char32_t c : text_) {
        Utf8::append(out, c);
    }
    return out;
}

void StyledText::append(std::string_view utf8, const TextFormat& format) {
    std::u32string cps;
    cps.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = Utf8::decode(utf8, pos);
        cps.push_back(c == U'\r' ? U'\n' : c);
    }
    append(std::u32string_view(cps), format);
}

void StyledText::append(std::u32string_view text, const TextFormat& format) {
    if (text.empty()) {
        return;
    }
    int begin = length();
    text_.append(text);
    for (char32_t& c : std::span(text_).subspan(static_cast<std::size_t>(begin))) {
        if (c == U'\r') {
            c = U'\n';
        }
    }
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().end = length();
    } else {
        runs_.push_back({begin, length(), format});
    }
}

void StyledText::append(const StyledText& other) {
    for (const auto& r : other.runs_) {
        append(std::u32string_view(other.text_)
                   .substr(static_cast<std::size_t>(r.begin), static_cast<std::size_t>(r.end - r.begin)),
               r.format);
    }
}

void StyledText::applyFormat(const TextFormat& format, int begin, int end) {
    // The order matters: end is held to the begin already clamped, so a reversed range becomes
    // empty and changes nothing.
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    if (begin == end) {
        return;
    }
    std::vector<Run> out;
    out.reserve(runs_.size() + 2);
    for (const auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) {
            out.push_back(r);
            continue;
        }
        // A run that sticks out of the range is cut: 0..10 with the range 3..6 becomes 0..3, 3..6
        // and 6..10, and only the middle takes the new format. Two extra pieces are the most a
        // call can add, hence the + 2 above.
        if (r.begin < begin) {
            out.push_back({r.begin, begin, r.format});
        }
        Run mid{std::max(r.begin, begin), std::min(r.end, end), r.format};
        mid.format.apply(format);
        out.push_back(std::move(mid));
        if (r.end > end) {
            out.push_back({end, r.end, r.format});
        }
    }
    runs_ = std::move(out);
    merge();
}

TextFormat StyledText::formatOf(int begin, int end) const {
    if (runs_.empty()) {
        return {};
    }
    // An empty range is widened to one character, so a position at the end of five characters
    // reads 4..5.
    begin = std::clamp(begin, 0, length() - 1);
    end = std::clamp(end, begin + 1, length());
    std::optional<TextFormat> acc;
    for (const auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) {
            continue;
        }
        if (!acc) {
            acc = r.format;
        } else {
            acc->intersect(r.format);
        }
    }
    return acc.value_or(TextFormat{});
}

// Finds the first run that ends after index: with runs 0..3 and 3..5, index 3 gives the second.
// The text must not be empty, and the reference lasts only until the runs change.
const TextFormat& StyledText::formatAt(int index) const {
    index = std::clamp(index, 0, length() - 1);
    auto it =
        std::upper_bound(runs_.begin(), runs_.end(), index, [](int i, const Run& r) { return i < r.end; });
    return it == runs_.end() ? runs_.back().format : it->format;
}

void StyledText::replace(int begin, int end, std::u32string_view text, const TextFormat& format) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    // Built aside, so `text` and `format` may refer to this object's own contents until the final
    // assignment.
    StyledText out;
    for (const auto& r : runs_) {
        int b = r.begin, e = std::min(r.end, begin);
        if (b < e) {
            out.append(std::u32string_view(text_).substr(std::size_t(b), std::size_t(e - b)), r.format);
        }
    }
    out.append(text, format);
    for (const auto& r : runs_) {
        int b = std::max(r.begin, end), e = r.end;
        if (b < e) {
            out.append(std::u32string_view(text_).substr(std::size_t(b), std::size_t(e - b)), r.format);
        }
    }
    *this = std::move(out);
}

void StyledText::merge() {
    std::vector<Run> out;
    out.reserve(runs_.size());
    for (auto& r : runs_) {
        if (r.begin == r.end) {
            continue;
        }
        if (!out.empty() && out.back().format == r.format) {
            out.back().end = r.end;
        } else {
            out.push_back(std::move(r));
        }
    }
    runs_ = std::move(out);
}

} // namespace platform
