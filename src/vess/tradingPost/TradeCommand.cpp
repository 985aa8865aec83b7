/*
 * Answers the trade console command by splitting its words into a subcommand and arguments. One
 * branch opens a trading post view, the other compares the player's present figures with those
 * kept from the first report. Each branch returns its result as text, bad arguments included, and
 * the registered callback writes lines to the log.
 */
#include "vess/tradingPost/TradeCommand.h"

#include <optional>
#include <set>

#include "platform/core/ProcessReset.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/UserState.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/tradingPost/datatypes/TradeRecipeItems.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/viz/VIZManager.h"

namespace vess::tradingPost {

namespace {

struct Figures {
    long long energy = 0;
    long long gems = 0;
    long long packs = 0;
};

std::optional<Figures>& firstReport() {
    static std::optional<Figures> first;
    // What the first report saw belongs to the process, as the script that asks for it does.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tradingPost::TradeCommand", [] { first.reset(); }, platform::ProcessReset::Scope::Process);
    return first;
}

Figures now() {
    const auto& player = vess::UserState::instance();
    // What the player state calls gold is printed as gems in the report.
    return {player.energy(), player.gold(), TradeCommand::packsHeld()};
}

std::string report() {
    auto& first = firstReport();
    const Figures current = now();
    // The first report compares the figures with themselves: 50 energy reads "50 -> 50". If 20 is
    // then spent, the next one reads "50 -> 30", since the stored figures are not replaced.
    if (!first) {
        first = current;
    }
    auto pair = [](long long a, long long b) { return std::to_string(a) + " -> " + std::to_string(b); };
    return "trading: energy " + pair(first->energy, current.energy) + ", gems " +
           pair(first->gems, current.gems) + ", packs " + pair(first->packs, current.packs);
}

std::string open(const std::vector<std::string>& words) {
    // The subcommand itself is the first word, so two words mean that a view was given.
    if (words.size() < 2) {
        return "usage: trade open VIEW [TYPE [KEY]]";
    }
    const std::string view = words[1];
    const std::string type = words.size() > 2 ? words[2] : std::string();
    vess::managers::TradingPostManager::Recipe recipe;
    // The detail page needs the fourth word as its recipe key. For other views the recipe stays
    // null and a fourth word is ignored.
    if (view == vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_DETAILS_PAGE_VIEW) {
        if (words.size() < 4) {
            return "trade open: a detail page needs a recipe key";
        }
        recipe = vess::managers::TradingPostManager::instance().getRecipesVOByKey(words[3]);
        if (!recipe) {
            return "trade open: no trading recipe " + words[3];
        }
    }
    // A type name that is not known is thrown as an exception, which is turned into the command's
    // answer here instead of leaving it.
    try {
        const auto shell = ui::TradingPostUIHelper::showTradingPostPopup(view, type, recipe);
        return shell ? "trade open: " + view + (type.empty() ? "" : " " + type)
                     : "trade open: nothing to show";
    } catch (const datatypes::UnknownTradeType& e) {
        return std::string("trade open: ") + e.what();
    }
}

} // namespace

long long TradeCommand::packsHeld() {
    const auto packs = vess::managers::TradingPostManager::instance().getTradeRecipeListByTradeType(
        datatypes::TradeTypeEnum::ENERGY_PACK);
    if (!packs) {
        return 0;
    }
    // The set counts an item once however many recipes use it. If two recipes take the same pack
    // and the player holds 3, the result is 3, not 6.
    std::set<std::string> items;
    for (const auto& [key, recipe] : *packs) {
        if (recipe) {
            for (const auto& item : datatypes::TradeRecipeItems::ingredients(*recipe)) {
                if (item) {
                    items.insert(item->itemKey);
                }
            }
        }
    }
    long long held = 0;
    for (const auto& item : items) {
        // This adds up the items in the inventory. The amounts that the recipes ask for play no
        // part.
        held += vess::managers::UserInventoryManager::instance().getMaterialCountInInventory(item);
    }
    return held;
}

std::string TradeCommand::run(const std::vector<std::string>& words) {
    // The emptiness test comes first because words[0] does not exist in an empty list, which ends
    // at the usage text.
    if (!words.empty() && words[0] == "report") {
        return report();
    }
    if (!words.empty() && words[0] == "open") {
        return open(words);
    }
    return "usage: trade open VIEW [TYPE [KEY]] | trade report";
}

void TradeCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "SUB [ARGS] - The trading post: open VIEW [TYPE [KEY]], report", 4,
        [](const std::vector<std::string>& words) { return run(words); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<TradeCommand>(), line);
        });
}

} // namespace vess::tradingPost
