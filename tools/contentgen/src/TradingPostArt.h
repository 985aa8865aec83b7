#pragma once
// Art of the trading post's shared library: the energy pack tile, the hint tile, the type tile and
// its icon holder, the gem counter, and the detail page's output tile, picture holder and button,
// with the named parts the pages look up; and the trading post's pictures.

#include <filesystem>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "BuySilverTile" (201 x 286: "ImageHolder", "type_Tf", "typeValue_Tf", "costValue_Tf", "Cost_Tf",
// "red_banner", "green_banner", "blue_banner", "locked"), "craftItemTile" (166 x 222: "imageHolder",
// "titleText", "locked"), "craftTypeTile", "craftTypeImageholder", "GemCounter" ("gemCount_Tf"),
// "TradeOutputTile", "TradeOutputImageHolder" ("ImageHolder") and "tradeBtn".
[[nodiscard]] std::optional<ClipSymbolSpec> tradingPostArtSymbol(const std::string& name);
// The holders and banners the designed symbols nest.
void addTradingPostArtHelpers(ClipLibrarySpec& spec);
// The energy packs' pictures the generated recipes name, the trade type icons ("Hint.jxr",
// "Energy.jxr") and the max-energy alert's "fuel_pack_lg.jxr".
void writeTradingPostFiles(const std::filesystem::path& out);

} // namespace contentgen
