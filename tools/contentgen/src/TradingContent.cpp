// The trading post's world: the energy packs sold for gems (six over the three spellings of the
// category, so that the list shows two pages, with banners of each colour and none), the hints
// traded for materials (keyed like the item they give), and the consumable energy items of the
// inventory with the recipes that turn them into energy. The keys are fixed: the trading script
// and the server's tests name them.
#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {

struct TradeMaterial {
    const char* key;
    const char* image;
    const char* category;
    const char* subcategory;
    int sort;
    int consumable;
    int hidden;
    int limit; // 0: no limit
    int price; // gems
    int held;  // by a new player
};

// Two consumable energy items under "ink"/"energy" (sorted 9 before 10; one without a limit), the
// hints' outputs (one at most 1, so a second trade reaches its limit), the hints' ingredients and a
// hidden token the inventory must not list.
const std::vector<TradeMaterial> TRADE_MATERIALS = {
    {"energy_tonic", "energy_pack_10", "ink", "energy", 9, 1, 0, 10, 3, 2},
    {"energy_elixir", "energy_pack_25", "ink", "energy", 10, 1, 0, 0, 5, 1},
    {"hint_lens", "hint_lens", "other", "", 1, 0, 0, 1, 4, 0},
    {"hint_quill", "hint_quill", "other", "", 2, 0, 0, 5, 2, 0},
    {"sea_glass", "sea_glass", "other", "", 3, 0, 0, 99, 2, 5},
    {"tide_pearl", "tide_pearl", "other", "", 4, 0, 0, 99, 2, 2},
    {"trade_token", "trade_token", "other", "", 5, 0, 1, 99, 1, 3},
};

struct TradeRow {
    const char* key;
    const char* category;
    const char* ingredients;
    const char* output;
    const char* banner;
    const char* saleText; // empty: none
};

const std::vector<TradeRow> TRADE_ROWS = {
    {"trade_energy", "energy", "real_cash*2", "energy*10", "green_banner", "Starter"},
    {"trade_silver", "real_cash", "real_cash*5", "silver*500", "", ""},
    {"trade_hint", "hint", "silver*200", "", "", ""}, // output filled with the fourth material
    // The out-of-energy popup's two packs.
    {"energy_3", "Energy", "real_cash*3", "energy*10", "green_banner", "Popular"},
    {"energy_6", "Energy", "real_cash*6", "energy*25", "red_banner", "Best value"},
    {"energy_10", "ENERGY", "real_cash*25", "energy*10", "blue_banner", "New"},
    {"energy_20", "ENERGY", "real_cash*40", "energy*20", "", ""},
    {"energy_40", "Energy", "real_cash*60", "energy*40", "", ""},
    // Hints, keyed like their output.
    {"hint_lens", "HINT", "sea_glass*2,tide_pearl*1", "hint_lens*1", "", ""},
    {"hint_quill", "HINT", "tide_pearl*5", "hint_quill*1", "", ""},
    // The inventory's Use.
    {"use_energy_tonic", "ENERGY_PACK", "energy_tonic*1", "energy*10", "", ""},
    {"use_energy_elixir", "ENERGY_PACK", "energy_elixir*1", "energy*25", "", ""},
};

} // namespace

void ContentGenerator::addTradingContent() {
    auto& en = texts_en_;
    for (const auto& m : TRADE_MATERIALS) {
        addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(m.key)},
                                                        {"image_path", S(m.image)},
                                                        {"item_type", S("basic")},
                                                        {"inventory_sort", N(m.sort)},
                                                        {"is_viral", N(0)},
                                                        {"is_gift", N(0)},
                                                        {"soft_currency_sale_value", N(10)},
                                                        {"hide_from_inventory", N(m.hidden)},
                                                        {"is_consumable", N(m.consumable)},
                                                        {"inventory_category", S(m.category)},
                                                        {"inventory_subcategory", S(m.subcategory)},
                                                        {"sort", N(m.sort)},
                                                        {"giftable_item_key", S("")},
                                                        {"ingame_cash_cost", N(100.0 * m.price)},
                                                        {"color_value", S("0xffffff")},
                                                        {"real_cash_cost", S(std::to_string(m.price))},
                                                        {"max_limit", N(m.limit)}}));
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(m.key)}, {"item_type", S("material")}}));
        std::string title = m.key;
        for (auto& c : title)
            if (c == '_')
                c = ' ';
        en["material"][std::string(m.key) + "_title"] = title;
        if (m.held > 0)
            newPlayerHeld_.push_back({m.key, m.held});
    }
    // The trading post's titles are its own: the every-key texts written before would otherwise
    // give its energy list a title made of the key's words.
    for (const auto& [group, key, text] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"generic", "HINTS", "Hints"},
             {"generic", "ENERGY_CAPS", "ENERGY"},
             {"generic", "UNDEFINED_TRADE_TYPE", "Undefined"},
             {"trading", "TRADING_POST_TITLE", "Trading post"}})
        en[group][key] = text;
    // Its tiles and alerts; a text another part already gives stays.
    for (const auto& [group, key, text] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"generic", "TRADE_SUCCESSFUL", "Trade successful!"},
             {"generic", "TRADE_FAILED", "The trade did not go through."},
             {"generic", "TRADE_RESULT_UNKNOWN",
              "The server did not say whether the trade went through. Your energy and gems show what it "
              "holds."},
             {"generic", "ALREADY_FULL", "You already hold as many as you can."},
             {"generic", "ENERGY", "Energy"},
             {"generic", "BUY_ENERGY", "Buy energy"},
             {"generic", "OKAY", "Okay"},
             {"trading", "CURRENT_FUEL", "Current energy: %energy%"},
             {"trading", "MAX_ENERGY_USED", "Energy at its maximum"},
             {"trading", "MAX_ENERGY_USED_MSG",
              "Items can bring at most %maxItemEnergy% energy. Buy energy instead?"}})
        en[group].emplace(key, text);
    for (const auto& r : TRADE_ROWS) {
        const std::string key = r.key;
        const std::string output = key == "trade_hint" ? materials_[4] + "*1" : std::string(r.output);
        addRow("TradingRecipeVO", obj("TradingRecipeVO", {{"key", S(key)},
                                                          {"category", S(r.category)},
                                                          {"ingredients_list", S(r.ingredients)},
                                                          {"trade_output", S(output)},
                                                          {"sale_type", S(r.banner)},
                                                          {"sale_text", S("")}}));
        if (*r.saleText)
            en["trading_recipes"][key + "_sale_text"] = r.saleText;
    }
}

} // namespace contentgen
