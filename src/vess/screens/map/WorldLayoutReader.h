#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class XmlNode;
}

namespace vess::screens::map {

// One `element` of the world layout, its attributes already numbers. A cloud has `type` "cloud1"
// to "cloud7" (its symbol); anything else is named: "comingSoon", "document" or an island key.
// Positions and sizes are layout units (pixels of the 2x design).
struct WorldLayoutElement {
    std::string type;
    std::string name;
    double x = 0;
    double y = 0;
    std::int32_t layer = 0;
    double width = 0;
    double height = 0;
    // Whole percent: the fraction of "50.9" is dropped. A cloud without `alpha` is opaque.
    std::int32_t alpha = 100;

    [[nodiscard]] bool isCloud() const;
};

// Reads the world layout file: only the root's child elements named `element`, in document order;
// the root's name and everything else is ignored. The attributes are text from the CDN: numbers go
// through the runtime's conversion of a text, so "12", " 12 ", "1.2e1" and "" read as numbers, and
// a text that is not a number reads 0 with a log line naming the element and the attribute.
class WorldLayoutReader {
public:
    static constexpr const char* COMING_SOON = "comingSoon";
    static constexpr const char* DOCUMENT = "document";

    [[nodiscard]] static std::vector<WorldLayoutElement> read(const platform::XmlNode& root);
    // The document text itself; none (logged) when it is not XML, or has a DTD.
    [[nodiscard]] static std::optional<std::vector<WorldLayoutElement>> readText(const std::string& text);

    // The runtime's conversion of an attribute text: none when it is not a number (NaN included).
    [[nodiscard]] static std::optional<double> toNumber(const std::string& text);
};

} // namespace vess::screens::map
