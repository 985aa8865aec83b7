#include "platform/codec/Xml.h"

#include <vector>

#include <pugixml.hpp>

#include "platform/codec/CodecError.h"
#include "platform/core/Error.h"

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& reason, std::size_t offset) {
    throw CodecError("XML", reason, offset);
}

// Copies the pugixml tree into ours without recursion, so the depth bound is the only limit.
XmlNode convert(const pugi::xml_node& root, const Xml::ReadOptions& options) {
    XmlNode out(root.name());
    struct Frame {
        pugi::xml_node src;
        XmlNode* dst;
    };
    std::vector<Frame> stack;
    stack.push_back({root, &out});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        for (pugi::xml_attribute a = f.src.first_attribute(); a; a = a.next_attribute()) {
            f.dst->setAttribute(a.name(), a.value());
        }
        // Children are appended first, then descended into: the vector no longer grows while
        // pointers into it sit on the stack.
        std::vector<pugi::xml_node> elements;
        for (pugi::xml_node c = f.src.first_child(); c; c = c.next_sibling()) {
            switch (c.type()) {
            case pugi::node_element:
                f.dst->appendChild(XmlNode(c.name()));
                elements.push_back(c);
                break;
            case pugi::node_pcdata:
                if (*c.value() != '\0') {
                    f.dst->appendChild(XmlNode::text(c.value()));
                }
                break;
            case pugi::node_cdata:
                f.dst->appendChild(XmlNode::cdata(c.value()));
                break;
            case pugi::node_comment:
                if (options.keepComments) {
                    f.dst->appendChild(XmlNode::comment(c.value()));
                }
                break;
            default:
                break;
            }
        }
        std::size_t e = 0;
        for (auto& child : f.dst->children()) {
            if (child.isElement()) {
                stack.push_back({elements[e++], &child});
            }
        }
    }
    return out;
}

void checkDepth(const pugi::xml_node& root) {
    // Iterative walk: depth of each element below the root.
    std::vector<std::pair<pugi::xml_node, std::size_t>> stack{{root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (depth > Xml::kMaxDepth) {
            fail("elements nested deeper than " + std::to_string(Xml::kMaxDepth),
                 node.offset_debug() < 0 ? 0 : static_cast<std::size_t>(node.offset_debug()));
        }
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_element) {
                stack.emplace_back(c, depth + 1);
            }
        }
    }
}

// Our own writer rather than pugixml's: pugixml writes a carriage return in text as it is, and
// a reader (pugixml included) turns it into a line feed, so such text would not read back the same.
void escape(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        default:
            out += c;
        }
    }
}

// A reader drops text made only of white space between tags, so such text goes out as character
// references, which it keeps.
void writeText(std::string& out, std::string_view text) {
    if (text.find_first_not_of(" \t\n\r") != std::string_view::npos) {
        escape(out, text, false);
        return;
    }
    for (char c : text) {
        out += "&#" + std::to_string(static_cast<int>(c)) + ";";
    }
}

void writeNode(std::string& out, const XmlNode& node, bool indent, std::size_t depth) {
    switch (node.kind()) {
    case XmlNode::Kind::Text:
        writeText(out, node.value());
        return;
    case XmlNode::Kind::CData: {
        const std::string& v = node.value();
        if (v.find('\r') != std::string::npos) {
            escape(out, v, false); // a reader would change the CR inside a CDATA section
            return;
        }
        out += "<![CDATA[";
        std::size_t from = 0;
        for (std::size_t at; (at = v.find("]]>", from)) != std::string::npos; from = at + 2) {
            out.append(v, from, at + 2 - from);
            out += "]]><![CDATA[";
        }
        out.append(v, from);
        out += "]]>";
        return;
    }
    case XmlNode::Kind::Comment: {
        // "--" cannot appear in a comment, nor a "-" at its end.
        std::string v;
        for (char c : node.value()) {
            if (c == '-' && !v.empty() && v.back() == '-') {
                v += ' ';
            }
            v += c == '\r' ? '\n' : c;
        }
        if (!v.empty() && v.back() == '-') {
            v += ' ';
        }
        out += "<!--" + v + "-->";
        return;
    }
    case XmlNode::Kind::Element:
        break;
    }
    if (node.name().empty()) {
        throw ArgumentError("an XML element needs a name");
    }
    if (depth >= Xml::kMaxDepth) {
        fail("elements nested deeper than " + std::to_string(Xml::kMaxDepth), 0);
    }
    out += '<';
    out += node.name();
    for (const auto& [k, v] : node.attributes()) {
        out += ' ';
        out += k;
        out += "=\"";
        escape(out, v, true);
        out += '"';
    }
    const auto& kids = node.children();
    if (kids.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // Elements holding text are written on one line, so indenting never adds to their text.
    bool block = indent;
    for (const auto& c : kids) {
        if (c.kind() == XmlNode::Kind::Text || c.kind() == XmlNode::Kind::CData) {
            block = false;
        }
    }
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].kind() == XmlNode::Kind::Text) {
            // Neighbouring texts read back as one, so they are written as one run.
            std::string run;
            for (; i < kids.size() && kids[i].kind() == XmlNode::Kind::Text; ++i) {
                run += kids[i].value();
            }
            --i;
            writeText(out, run);
            continue;
        }
        if (block) {
            out += '\n';
            out.append((depth + 1) * 4, ' ');
        }
        writeNode(out, kids[i], block, depth + 1);
    }
    if (block) {
        out += '\n';
        out.append(depth * 4, ' ');
    }
    out += "</";
    out += node.name();
    out += '>';
}

} // namespace

XmlNode Xml::parse(std::string_view text, ReadOptions options) {
    // A DOCTYPE is looked for by the parser itself (parse_doctype keeps it as a node) rather than
    // by searching the text, so one inside a comment or CDATA section is no reason to refuse.
    // XML has no NUL character; pugixml would silently cut a text at one.
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        fail("NUL character", nul);
    }
    unsigned flags = pugi::parse_default | pugi::parse_doctype;
    if (options.keepComments) {
        flags |= pugi::parse_comments;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!r) {
        fail(r.description(), r.offset < 0 ? 0 : static_cast<std::size_t>(r.offset));
    }
    pugi::xml_node root;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_doctype) {
            fail("DOCTYPE declarations are not allowed",
                 c.offset_debug() < 0 ? 0 : static_cast<std::size_t>(c.offset_debug()));
        }
        if (c.type() == pugi::node_element) {
            if (root) {
                fail("more than one root element",
                     c.offset_debug() < 0 ? 0 : static_cast<std::size_t>(c.offset_debug()));
            }
            root = c;
        }
    }
    if (!root) {
        fail("no root element", 0);
    }
    checkDepth(root);
    return convert(root, options);
}

std::string Xml::write(const XmlNode& root, bool indent) {
    std::string out;
    writeNode(out, root, indent, 0);
    if (indent) {
        out += '\n';
    }
    return out;
}

} // namespace platform
