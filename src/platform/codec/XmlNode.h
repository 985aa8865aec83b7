#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One node of an XML tree, owned by value: an element with its attributes (in document order) and
// children, or a text, CDATA or comment node. Code above the platform layer reads catalogues,
// texts and descriptions through this type only.
class XmlNode {
public:
    enum class Kind { Element, Text, CData, Comment };

    XmlNode() = default;
    explicit XmlNode(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] static XmlNode text(std::string value) { return XmlNode(Kind::Text, std::move(value)); }
    [[nodiscard]] static XmlNode cdata(std::string value) { return XmlNode(Kind::CData, std::move(value)); }
    [[nodiscard]] static XmlNode comment(std::string value) {
        return XmlNode(Kind::Comment, std::move(value));
    }

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] bool isElement() const noexcept { return kind_ == Kind::Element; }
    // The element's name; empty for other kinds.
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    // The text of a text, CDATA or comment node; empty for an element.
    [[nodiscard]] const std::string& value() const noexcept { return value_; }

    // --- attributes
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& attributes() const noexcept {
        return attributes_;
    }
    [[nodiscard]] bool hasAttribute(std::string_view name) const;
    [[nodiscard]] std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    // Replaces the value of an attribute of that name, else appends one.
    XmlNode& setAttribute(std::string_view name, std::string value);

    // --- children
    [[nodiscard]] const std::vector<XmlNode>& children() const noexcept { return children_; }
    [[nodiscard]] std::vector<XmlNode>& children() noexcept { return children_; }
    XmlNode& appendChild(XmlNode child);
    // Appends an element holding one text node and returns the new element.
    XmlNode& appendTextElement(std::string name, std::string text);
    // The first child element of that name, or null.
    [[nodiscard]] const XmlNode* child(std::string_view name) const;
    // The child elements of that name (all child elements for an empty name), in order.
    [[nodiscard]] std::vector<const XmlNode*> elements(std::string_view name = {}) const;
    // The text and CDATA of the direct children, joined: "<k>a/b.png</k>" gives "a/b.png".
    [[nodiscard]] std::string text() const;
    // The text of the first child element of that name, or `fallback` when there is none.
    [[nodiscard]] std::string childText(std::string_view name, std::string_view fallback = {}) const;

    friend bool operator==(const XmlNode&, const XmlNode&) = default;

private:
    XmlNode(Kind kind, std::string value) : kind_(kind), value_(std::move(value)) {}

    Kind kind_ = Kind::Element;
    std::string name_;
    std::string value_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<XmlNode> children_;
};

} // namespace platform
