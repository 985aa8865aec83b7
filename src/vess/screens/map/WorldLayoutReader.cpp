/*
 * Turns the world layout XML into a flat list of elements whose attributes are already numbers.
 * The text is parsed first, then the root's children are walked once and each number attribute is
 * converted on its own. A bad number costs only that attribute, which is logged and read as 0; a
 * text that cannot be parsed gives no list at all.
 */
#include "vess/screens/map/WorldLayoutReader.h"

#include <cmath>

#include "platform/amf/Value.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"

namespace vess::screens::map {

namespace {

constexpr const char* ELEMENT = "element";

// A number attribute: absent reads `missing`; present but not a number reads 0, logged.
double numberAttribute(const platform::XmlNode& node, const char* attribute, std::size_t index,
                       double missing = 0) {
    // The default stands in for an absent attribute only: without `alpha` a cloud gets 100, while
    // alpha="abc" gives 0.
    if (!node.hasAttribute(attribute)) {
        return missing;
    }
    const std::string text = node.attribute(attribute);
    const auto value = WorldLayoutReader::toNumber(text);
    if (!value) {
        platform::trace("WorldLayoutReader: element " + std::to_string(index) + " has " + attribute + "=\"" +
                        text + "\", not a number; read as 0");
        return 0;
    }
    return *value;
}

} // namespace

bool WorldLayoutElement::isCloud() const {
    // The size test comes first, so type[5] is in range. "cloud7" passes; "cloud8" and "cloud12"
    // do not.
    return type.size() == 6 && type.compare(0, 5, "cloud") == 0 && type[5] >= '1' && type[5] <= '7';
}

std::optional<double> WorldLayoutReader::toNumber(const std::string& text) {
    // "NaN" is a number to the runtime, but no place or size can use it.
    const double value = platform::amf::Value(text).asNumber(std::nan(""));
    // NaN is also the fallback passed above, so one test catches both unreadable text and "NaN".
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<WorldLayoutElement> WorldLayoutReader::read(const platform::XmlNode& root) {
    std::vector<WorldLayoutElement> elements;
    // Counts `element` nodes only, so the number in a log line is the position in the returned
    // list.
    std::size_t index = 0;
    for (const auto& node : root.children()) {
        if (!node.isElement() || node.name() != ELEMENT) {
            continue;
        }
        WorldLayoutElement e;
        e.type = node.attribute("type");
        e.name = node.attribute("name");
        e.x = numberAttribute(node, "x", index);
        e.y = numberAttribute(node, "y", index);
        e.layer = platform::toInt32(numberAttribute(node, "layer", index));
        e.width = numberAttribute(node, "width", index);
        e.height = numberAttribute(node, "height", index);
        e.alpha = platform::toInt32(numberAttribute(node, "alpha", index, 100));
        elements.push_back(std::move(e));
        ++index;
    }
    return elements;
}

std::optional<std::vector<WorldLayoutElement>> WorldLayoutReader::readText(const std::string& text) {
    try {
        return read(platform::Xml::parse(text));
    } catch (const platform::CodecError& e) {
        platform::trace(std::string("WorldLayoutReader: the layout is not readable XML: ") + e.what());
        return std::nullopt;
    }
}

} // namespace vess::screens::map
