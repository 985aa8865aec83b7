#include "WorldLayout.h"

namespace contentgen {

namespace {

constexpr int ISLAND_SPACING = 420;
constexpr int MAP_HEIGHT = 1200;

std::string attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}
std::string attr(const char* name, int value) {
    return attr(name, std::to_string(value));
}

} // namespace

std::string worldLayoutXml(const std::vector<std::string>& kingdoms) {
    const int count = static_cast<int>(kingdoms.size());
    const int width = 400 + ISLAND_SPACING * (count > 0 ? count : 1);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<worldLayout>\n";
    xml +=
        "  <element" + attr("name", "document") + attr("width", width) + attr("height", MAP_HEIGHT) + "/>\n";
    for (int c = 1; c <= 7; ++c) {
        xml += "  <element" + attr("type", "cloud" + std::to_string(c)) + attr("x", (c * 613) % width) +
               attr("y", 80 + (c * 157) % (MAP_HEIGHT - 200)) + attr("layer", c % 3) +
               attr("width", 260 + 20 * c) + attr("height", 120 + 10 * c) + attr("alpha", 60 + 5 * c) +
               "/>\n";
    }
    for (int i = 0; i < count; ++i) {
        const int x = 200 + ISLAND_SPACING * i;
        const int y = i % 2 == 0 ? 420 : 640;
        xml += "  <element" + attr("name", kingdoms[static_cast<std::size_t>(i)]) + attr("x", x) +
               attr("y", y) + attr("layer", 3) + "/>\n";
    }
    xml += "  <element" + attr("name", "comingSoon") + attr("x", width - 220) + attr("y", 300) + "/>\n";
    xml += "</worldLayout>\n";
    return xml;
}

} // namespace contentgen
