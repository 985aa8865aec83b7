// The inventory's world: two energy packs of "other"/"energy" (sorted 9 before 10, so the first is
// the one a new player holds a single of), the recipes that turn each into energy, and the texts of
// the inventory's tabs, subcategory headings, button and item-limit alert. The keys are fixed: the
// trading script and the inventory's tests name them.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "PngWriter.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::N;
using toolamf::S;

namespace {

// One energy pack. The key does the most work: it names the material row, its image path, the
// transaction item, the picture file and the recipe, so changing it here changes all of them
// together.
struct Pack {
    const char* key;
    const char* title;
    // Written to both "inventory_sort" and "sort" of the material row.
    int sort;
    int limit;
    // The energy one pack gives, which becomes the recipe's output.
    int energy;
    int held; // by a new player
};

// Both the content rows and the pictures are made by walking this table, so a new entry gets its
// rows, title, recipe, starting amount and picture without further code. The order here does not
// matter for sorting, which goes by the sort number.
const std::vector<Pack> PACKS = {
    {"fuel_flask", "Fuel flask", 10, 10, 10, 3},
    {"fuel_vial", "Fuel vial", 9, 5, 5, 1},
};

// A heading's words from its key, first letter upper case.
std::string headingOf(const std::string& key) {
    // Works on a copy: "craft_item" becomes "Craft item", since only the first letter is raised
    // and every underscore turns into a space.
    std::string out = key;
    for (auto& c : out)
        if (c == '_')
            c = ' ';
    // An empty key has no first letter to write to. The cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    if (!out.empty())
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Creates the folders on the way and replaces a file that is already there. A file that could not
// be opened is noticed too, because writing to it leaves the stream in its failed state.
void save(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace

// Fills the tables, the English texts and the list of what a new player holds; the pictures are
// written separately by writeInventoryPictures.
void ContentGenerator::addInventoryContent() {
    auto& en = texts_en_;
    for (const auto& p : PACKS) {
        addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(p.key)},
                                                        {"image_path", S(p.key)},
                                                        {"item_type", S("basic")},
                                                        {"inventory_sort", N(p.sort)},
                                                        {"is_viral", N(0)},
                                                        {"is_gift", N(0)},
                                                        {"soft_currency_sale_value", N(10)},
                                                        {"hide_from_inventory", N(0)},
                                                        {"is_consumable", N(1)},
                                                        {"inventory_category", S("other")},
                                                        {"inventory_subcategory", S("energy")},
                                                        {"sort", N(p.sort)},
                                                        {"giftable_item_key", S("")},
                                                        {"ingame_cash_cost", N(300)},
                                                        {"color_value", S("0xffffff")},
                                                        {"real_cash_cost", S("3")},
                                                        {"max_limit", N(p.limit)}}));
        // The same key again, so that the pack is also known as a transaction item of type
        // "material".
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(p.key)}, {"item_type", S("material")}}));
        en["material"][std::string(p.key) + "_title"] = p.title;
        // For "fuel_vial" this gives the recipe "use_fuel_vial", which takes "fuel_vial*1" and
        // puts out "energy*5".
        const std::string recipe = std::string("use_") + p.key;
        addRow("TradingRecipeVO",
               obj("TradingRecipeVO", {{"key", S(recipe)},
                                       {"category", S("ENERGY_PACK")},
                                       {"ingredients_list", S(std::string(p.key) + "*1")},
                                       {"trade_output", S("energy*" + std::to_string(p.energy))},
                                       {"sale_type", S("")},
                                       {"sale_text", S("")}}));
        newPlayerHeld_.push_back({p.key, p.held});
    }

    auto& inventory = en["inventory"];
    inventory["INVENTORY_TITLE"] = "Inventory";
    inventory["tab_title_ink"] = "Inks";
    inventory["tab_title_tools"] = "Tools";
    inventory["tab_title_other"] = "Other";
    inventory["tab_title_all"] = "All";
    // A heading for every subcategory a material names.
    std::set<std::string> subcategories;
    // Reads the table as it stands at this call, so a subcategory that only a later material names
    // gets no heading here. The set folds repeats: both packs name "energy", which yields one
    // heading.
    for (const auto& row : tables_.at("MaterialTypeVO"))
        if (!row.str("inventory_subcategory").empty())
            subcategories.insert(row.str("inventory_subcategory"));
    // emplace leaves a heading that already has a text alone, so a hand-written one set earlier
    // wins over the derived one.
    for (const auto& sub : subcategories)
        inventory.emplace(sub, headingOf(sub));

    auto& crafting = en["crafting"];
    crafting["CRAFT_INVENTORY_BTN"] = "Inventory";
    crafting["MAX_ITEM_ALERT_TITLE"] = "No more room";
    // %key%, like %TITLE% below, is stored as it stands; nothing here fills it in.
    crafting["MAX_ITEM_ALERT_MESSAGE"] = "You hold as many %key% as you can.";
    crafting["BUY_MATERIAL"] = "Buy %TITLE%";
    en["generic"]["BUY_ENERGY"] = "Buy energy";
}

// The file name has to match the "image_path" of the material row, and both come from the pack's
// key. The bytes are those of the PNG encoder although the name ends in ".jxr".
void ContentGenerator::writeInventoryPictures(const fs::path& out) const {
    for (const auto& p : PACKS)
        save(out / ("catalog/img/materials/1x/" + std::string(p.key) + ".jxr"),
             encodePng(drawPlaceholder(p.key, 80, 80)));
}

} // namespace contentgen
