/*
 * Looks up, changes and joins the parts of an XML node held in plain vectors. Lookups scan in
 * document order and take the first match, and names compare exactly, case included. A missing
 * attribute or child yields the caller's fallback, a null pointer or an empty list rather than an
 * error.
 */
#include "platform/codec/XmlNode.h"

namespace platform {

bool XmlNode::hasAttribute(std::string_view name) const {
    for (const auto& [k, v] : attributes_) {
        if (k == name) {
            return true;
        }
    }
    return false;
}

std::string XmlNode::attribute(std::string_view name, std::string_view fallback) const {
    for (const auto& [k, v] : attributes_) {
        if (k == name) {
            return v;
        }
    }
    return std::string(fallback);
}

XmlNode& XmlNode::setAttribute(std::string_view name, std::string value) {
    for (auto& [k, v] : attributes_) {
        if (k == name) {
            v = std::move(value);
            return *this;
        }
    }
    attributes_.emplace_back(std::string(name), std::move(value));
    return *this;
}

XmlNode& XmlNode::appendChild(XmlNode child) {
    children_.push_back(std::move(child));
    // The reference points into the vector, so a later append to the same parent may reallocate
    // and leave it dangling.
    return children_.back();
}

XmlNode& XmlNode::appendTextElement(std::string name, std::string text) {
    XmlNode e(std::move(name));
    e.appendChild(XmlNode::text(std::move(text)));
    return appendChild(std::move(e));
}

const XmlNode* XmlNode::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c.isElement() && c.name_ == name) {
            return &c;
        }
    }
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::elements(std::string_view name) const {
    std::vector<const XmlNode*> out;
    for (const auto& c : children_) {
        // Text, CDATA and comment nodes are skipped even when the name is empty.
        if (c.isElement() && (name.empty() || c.name_ == name)) {
            out.push_back(&c);
        }
    }
    return out;
}

std::string XmlNode::text() const {
    std::string out;
    for (const auto& c : children_) {
        if (c.kind_ == Kind::Text || c.kind_ == Kind::CData) {
            out += c.value_;
        }
    }
    return out;
}

std::string XmlNode::childText(std::string_view name, std::string_view fallback) const {
    const XmlNode* c = child(name);
    // The fallback stands for a missing element only: an element that is there but holds no text
    // gives an empty string.
    return c != nullptr ? c->text() : std::string(fallback);
}

} // namespace platform
