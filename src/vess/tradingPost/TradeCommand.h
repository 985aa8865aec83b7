#pragma once

#include <string>
#include <vector>

namespace vess::tradingPost {

// The console's `trade`: `open VIEW TYPE [KEY]` opens the trading post as its opener does (KEY a
// recipe key, for the detail page), `report` answers "trading: energy A -> B, gems C -> D, packs
// E -> F", the player's energy, gems and energy packs held at the first report and now.
class TradeCommand {
public:
    static constexpr const char* NAME = "trade";

    TradeCommand() = delete;

    static void registerCommand();
    [[nodiscard]] static std::string run(const std::vector<std::string>& words);
    // The energy packs held: every item an "ENERGY_PACK" recipe turns into energy.
    [[nodiscard]] static long long packsHeld();
};

} // namespace vess::tradingPost
