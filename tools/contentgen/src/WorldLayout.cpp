#include "WorldLayout.h"

namespace contentgen {

namespace {

constexpr int ISLAND_SPACING = 420;
constexpr int ROW_SPACING = 520;
constexpr int PER_ROW = 4;
constexpr int MARGIN = 200;
constexpr int ISLAND_LAYER = 10;

std::string attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}
std::string attr(const char* name, int value) {
    return attr(name, std::to_string(value));
}

} // namespace

std::string worldLayoutXml(const std::vector<std::string>& kingdoms) {
    const int count = static_cast<int>(kingdoms.size());
    const int columns = count < PER_ROW ? (count > 0 ? count : 1) : PER_ROW;
    const int rows = count > 0 ? (count + PER_ROW - 1) / PER_ROW : 1;
    const int width = 2 * MARGIN + ISLAND_SPACING * columns;
    const int height = 2 * MARGIN + 400 + ROW_SPACING * rows;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<worldLayout>\n";
    xml += "  <element" + attr("name", "document") + attr("width", width) + attr("height", height) + "/>\n";
    for (int c = 1; c <= 7; ++c) {
        const bool over = c >= 5;
        const int layer = over ? 35 + c : c;
        // One cloud of each group carries a fraction: the game drops it.
        const std::string alpha =
            c == 2 || c == 6 ? std::to_string(50 + 5 * c) + ".9" : std::to_string(60 + 5 * c);
        xml += "  <element" + attr("type", "cloud" + std::to_string(c)) + attr("x", (c * 613) % width) +
               attr("y", 80 + (c * 157) % (height - 200)) + attr("layer", layer) +
               attr("width", 160 + 20 * c) + attr("height", 80 + 10 * c) + attr("alpha", alpha) + "/>\n";
    }
    for (int i = 0; i < count; ++i) {
        const int x = MARGIN + ISLAND_SPACING * (i % PER_ROW);
        const int y = MARGIN + 220 + ROW_SPACING * (i / PER_ROW) + (i % 2 == 0 ? 0 : 160);
        xml += "  <element" + attr("name", kingdoms[static_cast<std::size_t>(i)]) + attr("x", x) +
               attr("y", y) + attr("layer", ISLAND_LAYER + i) + "/>\n";
    }
    xml += "  <element" + attr("name", "comingSoon") + attr("x", width - 260) + attr("y", 60) + "/>\n";
    xml += "</worldLayout>\n";
    return xml;
}

} // namespace contentgen
