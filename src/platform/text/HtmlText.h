#pragma once

#include <string>
#include <string_view>

#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"

namespace platform {

// The runtime's simple HTML for text fields.
//
// Read: <font> with face, size (pixels; "+n"/"-n" relative) and color ("#RRGGBB"), <b>, <i>, <u>,
// <p> (align), <br>, the entities &lt; &gt; &amp; &apos; &quot; and numeric ones; raw "\n" and "\t"
// stay as they are, and a carriage return, raw or as a reference, is a break. Reading is lenient and never
// throws: a "<" or "&" that does not start markup shows as typed, unknown tags are dropped with their content
// kept, a closing tag closes up to the last opening tag of its name, and tags still open at the end close
// there.
//
// Written: one <p align> per paragraph, and per run of one format a <font face size color> with
// <b>, <i>, <u> inside; the text escaped. What is written reads back to the same text and formats
// (face, size, colour, bold, italic, underline, alignment).
class HtmlText {
public:
    // The characters of `html` with their formats: `base` (complete) changed by the markup.
    [[nodiscard]] static StyledText parse(std::string_view html, const TextFormat& base);
    [[nodiscard]] static std::string write(const StyledText& text);
    // "<", ">" and "&" as entities: a plain text that must show as typed inside HTML.
    [[nodiscard]] static std::string escape(std::string_view text);
};

} // namespace platform
