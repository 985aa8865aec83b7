/*
 * Lays out a 900-wide page for one kingdom: a full-width row on top and two half-width rows side
 * by side below it. Each row is a title box over a 4 x 4 holder symbol that only marks where the
 * row starts. kingdomPageArtSymbol() gives the layout and addKingdomPageArtHelpers() the holder it
 * nests; the two are tied by name alone, so a rename has to reach both.
 */
#include "KingdomPageArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
// Five crafting tiles side by side, and under them the two stacked rows.
constexpr int WIDTH = 900;
constexpr int ROW_H = 232;
constexpr int TITLE_H = 24;

std::vector<ClipSymbolSpec> helpers() {
    return {plain("CraftKingdomViewHolder", 4, 4, 0x00000000)};
}

} // namespace

std::optional<ClipSymbolSpec> kingdomPageArtSymbol(const std::string& name) {
    if (name != "CraftKingdomViewMc") {
        return std::nullopt;
    }
    // The lower titles start at 24 + 232 = 256, their holders at 280, and the page ends at 512.
    const float second = TITLE_H + ROW_H;
    auto s = plain(name, WIDTH, static_cast<int>(second) + TITLE_H + ROW_H, 0x00000000);
    s.boxes = {
        textBox("upgrades_tf", 0, 0, WIDTH, TITLE_H - 2, "Upgrades", 18, INK, 0),
        textBox("location_tf", 0, second, WIDTH / 2.0F, TITLE_H - 2, "Location items", 18, INK, 0),
        textBox("characters_tf", WIDTH / 2.0F, second, WIDTH / 2.0F, TITLE_H - 2, "Characters", 18, INK, 0)};
    s.nested = {{"upgradeHolder_mc", "CraftKingdomViewHolder", 0, TITLE_H},
                {"locationHolder_mc", "CraftKingdomViewHolder", 0, second + TITLE_H},
                {"characterHolder_mc", "CraftKingdomViewHolder", WIDTH / 2.0F, second + TITLE_H}};
    return s;
}

void addKingdomPageArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftKingdomViewMc"}, helpers());
}

} // namespace contentgen
