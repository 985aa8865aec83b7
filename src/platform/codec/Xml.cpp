#include "platform/codec/Xml.h"

#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "platform/codec/CodecError.h"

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
                f.dst->appendChild(XmlNode::text(c.value()));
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

void build(pugi::xml_node parent, const XmlNode& root) {
    struct Frame {
        pugi::xml_node parent;
        const XmlNode* src;
    };
    std::vector<Frame> stack{{parent, &root}};
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        switch (f.src->kind()) {
        case XmlNode::Kind::Text:
            f.parent.append_child(pugi::node_pcdata).set_value(f.src->value().c_str());
            break;
        case XmlNode::Kind::CData:
            f.parent.append_child(pugi::node_cdata).set_value(f.src->value().c_str());
            break;
        case XmlNode::Kind::Comment:
            f.parent.append_child(pugi::node_comment).set_value(f.src->value().c_str());
            break;
        case XmlNode::Kind::Element: {
            pugi::xml_node e = f.parent.append_child(f.src->name().c_str());
            for (const auto& [k, v] : f.src->attributes()) {
                e.append_attribute(k.c_str()).set_value(v.c_str());
            }
            // Pushed in reverse so that they are appended in order.
            const auto& kids = f.src->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                stack.push_back({e, &*it});
            }
            break;
        }
        }
    }
}

} // namespace

XmlNode Xml::parse(std::string_view text, ReadOptions options) {
    // A DOCTYPE is looked for by the parser itself (parse_doctype keeps it as a node) rather than
    // by searching the text, so one inside a comment or CDATA section is no reason to refuse.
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
    pugi::xml_document doc;
    build(doc, root);
    std::ostringstream out;
    unsigned flags = pugi::format_no_declaration | (indent ? pugi::format_indent : pugi::format_raw);
    doc.save(out, "    ", flags, pugi::encoding_utf8);
    return out.str();
}

} // namespace platform
