#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codec/XmlNode.h"

namespace platform {

// XML reading and writing.
//
// Reading is safe for documents from the network: a document with a DOCTYPE is refused outright
// (so no DTD, no entity declarations, no external entities and no entity expansion: a
// "billion laughs" document fails fast instead of growing), only the five predefined entities and
// character references are replaced, and nesting deeper than kMaxDepth elements is refused.
// Failures throw a CodecError with the offset. The XML declaration, processing instructions and
// white-space-only text between elements are dropped; comments are dropped unless asked for.
class Xml {
public:
    static constexpr std::size_t kMaxDepth = 1000;

    struct ReadOptions {
        bool keepComments = false;
    };

    // The document's root element.
    [[nodiscard]] static XmlNode parse(std::string_view text, ReadOptions options);
    [[nodiscard]] static XmlNode parse(std::string_view text) { return parse(text, ReadOptions{}); }

    // The element as XML text, without an XML declaration; `indent` puts each element on a line
    // of its own, indented by four spaces per level (elements holding text stay on one line, so
    // their text is unchanged). What this writes reads back as the same tree; a carriage return in
    // text is written as "&#13;" for that reason. Throws ArgumentError for an element without a
    // name, CodecError for nesting deeper than kMaxDepth.
    [[nodiscard]] static std::string write(const XmlNode& root, bool indent = false);
};

} // namespace platform
