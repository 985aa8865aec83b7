/*
 * Describes the trading post's clip symbols and writes the placeholder pictures of its goods.
 * tradingPostArtSymbol() builds a symbol by name and refers to nested parts by their symbol names
 * alone; addTradingPostArtHelpers() supplies those parts to a library that holds a symbol nesting
 * them. The picture writer depends on neither.
 */
#include "TradingPostArt.h"

#include <vector>

#include "BundleNodes.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr std::uint32_t WHITE = 0xFFFFFF;

std::vector<ClipSymbolSpec> helpers() {
    return {plain("TPOPictureHolder", 110, 110, 0x00000000), plain("TPORedBanner", 181, 30, 0xFFB03020),
            plain("TPOGreenBanner", 181, 30, 0xFF3F8F3A),    plain("TPOBlueBanner", 181, 30, 0xFF3060A0),
            plain("TPOItemHolder", 100, 100, 0x00000000),    plain("TPOOutputPicture", 130, 120, 0x00000000)};
}

} // namespace

std::optional<ClipSymbolSpec> tradingPostArtSymbol(const std::string& name) {
    if (name == "BuySilverTile") {
        auto s = plain(name, 201, 286, 0xFFF3E6C8);
        s.boxes = {textBox("type_Tf", 10, 40, 181, 26, "Energy", 20, INK, 1),
                   textBox("typeValue_Tf", 10, 186, 181, 30, "+10", 24, INK, 1),
                   shapeBox("price_plate", 20, 226, 161, 50, 0xFF3F8F3A),
                   textBox("Cost_Tf", 26, 229, 149, 20, "Buy", 15, WHITE, 1),
                   textBox("costValue_Tf", 26, 249, 149, 24, "10", 20, WHITE, 1),
                   shapeBox("locked", 0, 0, 201, 286, 0xA0302820)};
        // The three banners share one position and size, so they would cover one another if shown
        // together; a trade recipe names one at most. The picture holder is centred: 45.5 + 110 +
        // 45.5 = 201.
        s.nested = {{"ImageHolder", "TPOPictureHolder", 45.5F, 72},
                    {"red_banner", "TPORedBanner", 10, 6},
                    {"green_banner", "TPOGreenBanner", 10, 6},
                    {"blue_banner", "TPOBlueBanner", 10, 6}};
        return s;
    }
    if (name == "craftItemTile") {
        auto s = plain(name, 166, 222, 0xFFF3E6C8);
        // The locked shape has the tile's full size and a partly transparent fill, so it dims the
        // whole tile while it shows.
        s.boxes = {textBox("titleText", 8, 150, 150, 60, "Hint", 16, INK, 1),
                   shapeBox("locked", 0, 0, 166, 222, 0xA0302820)};
        s.nested = {{"imageHolder", "TPOItemHolder", 33, 30}};
        return s;
    }
    if (name == "craftTypeTile") {
        return plain(name, 300, 240, 0xFFF3E6C8);
    }
    if (name == "craftTypeImageholder") {
        return plain(name, 160, 160, 0x00000000);
    }
    if (name == "GemCounter") {
        auto s = plain(name, 150, 44, 0xFF5A3A1E);
        s.boxes = {textBox("gemCount_Tf", 40, 8, 104, 28, "0", 20, WHITE, 1),
                   shapeBox("gem", 8, 10, 24, 24, 0xFF40C0E0)};
        // Reaches the gem through back(), so the gem must stay the last box in the list above; a
        // box added after it would become the ellipse instead.
        s.boxes.back().ellipse = true;
        return s;
    }
    if (name == "TradeOutputTile") {
        return plain(name, 200, 250, 0xFFF3E6C8);
    }
    if (name == "TradeOutputImageHolder") {
        auto s = plain(name, 180, 180, 0x00000000);
        s.nested = {{"ImageHolder", "TPOOutputPicture", 25, 40}};
        return s;
    }
    if (name == "tradeBtn") {
        return plain(name, 170, 48, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
    }
    return std::nullopt;
}

void addTradingPostArtHelpers(ClipLibrarySpec& spec) {
    // These three are the symbols above that nest parts. Another symbol that gains a nested part
    // has to join them, or a library holding it alone would lack that part.
    addHelperSymbols(spec, {"BuySilverTile", "craftItemTile", "TradeOutputImageHolder"}, helpers());
}

void writeTradingPostFiles(const std::filesystem::path& out) {
    // Every pack amount the generated energy recipes give (the tally's own packs are written there).
    for (const char* picture : {"energy_pack_20", "energy_pack_40", "fuel_pack_lg"})
        bundle::save(out / "catalog/img/materials/1x" / (std::string(picture) + ".jxr"),
             encodePng(drawPlaceholder(picture, 60, 60)));
    // The hints and their ingredients.
    for (const char* picture : {"hint_lens", "hint_quill", "sea_glass", "tide_pearl", "trade_token"})
        bundle::save(out / "catalog/img/materials/1x" / (std::string(picture) + ".jxr"),
                     encodePng(drawPlaceholder(picture, 48, 48)));
    // The capital letter is part of the file name, which matters on a case-sensitive file system.
    for (const char* type : {"Hint", "Energy"})
        bundle::save(out / "catalog/img/trade/TradeTypeIcons/1x" / (std::string(type) + ".jxr"),
             encodePng(drawPlaceholder(type, 120, 120)));
}

} // namespace contentgen
