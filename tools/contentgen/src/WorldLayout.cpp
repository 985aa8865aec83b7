#include "WorldLayout.h"

#include "BundleWriter.h"

namespace contentgen {

namespace {

// An island's world picture in layout units (pixels of the 2x design).
constexpr int ISLAND_W = 2 * WORLD_ISLAND_WIDTH;
constexpr int ISLAND_H = 2 * WORLD_ISLAND_HEIGHT;
// A clear stretch of sea between neighbouring islands, also across the zig-zag.
constexpr int ISLAND_GAP = 100;
constexpr int ISLAND_SPACING = ISLAND_W + ISLAND_GAP;
constexpr int ZIG_ZAG = 160;
constexpr int ROW_SPACING = ISLAND_H + ZIG_ZAG + ISLAND_GAP;
constexpr int PER_ROW = 4;
constexpr int MARGIN = 200;
// The first row's top: the clouds drift in the sky above it, never over or under an island.
constexpr int FIRST_ROW = MARGIN + 220;
constexpr int CLOUD_TOP = 40;
constexpr int ISLAND_LAYER = 10;
// The coming-soon board (128 wide at UI scale 1) in layout units.
constexpr int COMING_SOON_WIDTH = 256;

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
    const int height = FIRST_ROW + ROW_SPACING * rows + MARGIN;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<worldLayout>\n";
    xml += "  <element" + attr("name", "document") + attr("width", width) + attr("height", height) + "/>\n";
    for (int c = 1; c <= 7; ++c) {
        const bool over = c >= 5;
        const int layer = over ? 35 + c : c;
        // One cloud of each group carries a fraction: the game drops it.
        const std::string alpha =
            c == 2 || c == 6 ? std::to_string(50 + 5 * c) + ".9" : std::to_string(60 + 5 * c);
        // Spread over the sky band left of the banner, staggered in height; the tallest (150) still
        // ends above the first row.
        const int cloudW = 160 + 20 * c, cloudH = 80 + 10 * c;
        const int x = MARGIN / 2 + ((c * 3) % 7) * (width - 2 * MARGIN - 300) / 7;
        const int y = CLOUD_TOP + (c % 3) * 70;
        xml += "  <element" + attr("type", "cloud" + std::to_string(c)) + attr("x", x) + attr("y", y) +
               attr("layer", layer) + attr("width", cloudW) + attr("height", cloudH) + attr("alpha", alpha) +
               "/>\n";
    }
    for (int i = 0; i < count; ++i) {
        const int x = MARGIN + ISLAND_SPACING * (i % PER_ROW);
        const int y = FIRST_ROW + ROW_SPACING * (i / PER_ROW) + (i % 2 == 0 ? 0 : ZIG_ZAG);
        xml += "  <element" + attr("name", kingdoms[static_cast<std::size_t>(i)]) + attr("x", x) +
               attr("y", y) + attr("layer", ISLAND_LAYER + i) + "/>\n";
    }
    // The map is centred and never drawn smaller than its own size, so a screen narrower than the
    // map cuts its sides: the banner ends where the islands' margin starts, inside what a 960-wide
    // screen shows of a full row.
    xml += "  <element" + attr("name", "comingSoon") + attr("x", width - MARGIN - COMING_SOON_WIDTH) +
           attr("y", 60) + "/>\n";
    xml += "</worldLayout>\n";
    return xml;
}

} // namespace contentgen
