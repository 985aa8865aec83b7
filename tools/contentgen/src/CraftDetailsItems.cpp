// The details pages' small parts: their art (see CraftDetailsItems.h) and the materials they tell
// apart: scene drops (one of them viral) and basic materials the info bubble explains (the five
// forms, one of them viral), each with its gold price; the crafted ones are the workshop's own.
#include "CraftDetailsItems.h"

#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"
#include "ResultArt.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int TILE_W = 160;
constexpr int TILE_H = 250;
constexpr int BUTTON_W = 140;
constexpr int BUTTON_H = 28;

// A button face with its label; `costField` adds the price field at its right.
ClipSymbolSpec button(const std::string& name, int w, std::uint32_t fill, const std::string& caption,
                      const char* costField = nullptr) {
    // A new frame label here has to suit all the buttons built in helpers(), since each gets the
    // same three frames and the same fixed height of 28.
    auto s = plain(name, w, BUTTON_H, fill, {"_up", "_over", "_disabled"});
    const bool cost = costField != nullptr;
    // The price narrows the caption. On a 140-wide button the caption spans 4 to 98 with a price
    // and 4 to 136 without one, while the price field spans 100 to 136. The gap of 2 between them
    // holds for other widths too, as both are measured from w.
    s.boxes = {textBox("label_tf", 4, 4, cost ? w - 46.0F : w - 8.0F, 20, caption, 13, 0xFFFFFF, 1)};
    if (cost) {
        s.boxes.push_back(textBox(costField, w - 40.0F, 4, 36, 20, "0", 13, 0xFFE070, 1));
    }
    return s;
}

// Builds the child symbols that craftDetailsItemsArtSymbol refers to by name in its nested lists.
// The two sides are tied together only by those strings, so a symbol renamed here must be renamed
// there, and a new nested entry there needs a symbol in this list.
std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    // A fill of zero has zero alpha, so the holder paints nothing itself and only fixes the 90 by
    // 90 area of the picture.
    list.push_back(plain("CraftRecipeImageHolder", 90, 90, 0x00000000));
    {
        // The two boxes overlap between x 10 and 12 and share their bottom edge at y 26, so they
        // read as one bent stroke.
        auto s = plain("CraftRecipeCheckMark", 36, 30, 0x00000000);
        s.boxes = {shapeBox("tick_long", 10, 20, 26, 6, 0xFF3F8F3A),
                   shapeBox("tick_short", 2, 12, 10, 14, 0xFF3F8F3A)};
        list.push_back(s);
    }
    // The finish-now button, collect and craft stand where the play button does: the tile shows one.
    list.push_back(button("CraftRecipeCraftButton", BUTTON_W, 0xFF3F8F3A, "Craft"));
    list.push_back(button("CraftRecipePlayButton", BUTTON_W, 0xFF2F6FB0, "Play"));
    list.push_back(button("CraftRecipeInfoButton", BUTTON_W, 0xFF6A5A40, "Info"));
    list.push_back(button("CraftRecipeCollectButton", BUTTON_W, 0xFF3F8F3A, "Collect"));
    list.push_back(button("CraftRecipeAskButton", BUTTON_W, 0xFFB07020, "Ask"));
    list.push_back(button("CraftRecipeBuyButton", BUTTON_W, 0xFF2F6FB0, "Buy", "cost_tf"));
    list.push_back(button("CraftRecipeFinishNowButton", BUTTON_W, 0xFF8040A0, "Finish", "value_tf"));
    // At 28 wide the button is as wide as it is high, and its caption box keeps 28 - 8 = 20, which
    // is enough for a single sign but not for a word.
    list.push_back(button("CraftRecipeMoreButton", 28, 0xFF6A5A40, "+"));
    {
        // The bar is drawn at its full width of 110 and then hides the dark ground completely; the
        // ground can be seen only where the bar is made shorter.
        auto s = plain("CraftRecipeProgressBar", 110, 18, 0xFF404040);
        s.boxes = {shapeBox("bar_mc", 0, 0, 110, 18, 0xFF3F8F3A),
                   textBox("time_tf", 0, 0, 110, 18, "00:00", 12, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("CraftRecipeClock", 22, 22, 0x00000000);
        s.boxes = {shapeBox("face", 0, 0, 22, 22, 0xFFF2E3BF), shapeBox("hand", 10, 4, 2, 9, INK)};
        // Only the first box is rounded, so the face must stay at the front of the list; the hand
        // remains a rectangle.
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    // The four icons differ in name and colour alone. The range-for keeps the temporary vector
    // alive until the loop ends, so the references to its names stay valid inside the body.
    for (const auto& [name, fill] :
         std::vector<std::pair<std::string, std::uint32_t>>{{"InfoDialogCharactersIcon", 0xFFB03020},
                                                            {"InfoDialogMasteryIcon", 0xFF8040A0},
                                                            {"InfoDialogQuestIcon", 0xFFE0A020},
                                                            {"InfoDialogUpgradeIcon", 0xFF3F8F3A}}) {
        auto s = plain(name, 30, 30, 0x00000000);
        s.boxes = {shapeBox("disc", 0, 0, 30, 30, fill)};
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    list.push_back(plain("RewardItemImageHolder", 52, 52, 0x00000000));
    {
        auto s = plain("RewardItemSpecial", 56, 56, 0x00000000);
        s.boxes = {shapeBox("disc", 0, 0, 56, 56, 0xFFF3E6C8)};
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    return list;
}

} // namespace

// Matches the name exactly, including case, and returns no value for a name it doesn't draw, which
// the caller can tell apart from a symbol without boxes. The children are only named here;
// addCraftDetailsItemsArtHelpers supplies their symbols.
std::optional<ClipSymbolSpec> craftDetailsItemsArtSymbol(const std::string& name) {
    if (name == "CraftRecipeTile") {
        auto s = plain(name, TILE_W, TILE_H, 0xFFF0E4C8);
        // The top part is stacked without overlap: the title ends at y 40, the picture placed
        // below spans 42 to 132, and the count starts at 134.
        s.boxes = {shapeBox("border", 0, 0, TILE_W, 4, 0xFFB8A27A),
                   textBox("title_tf", 6, 6, TILE_W - 12.0F, 34, "", 14, INK, 1),
                   textBox("count_tf", 6, 134, TILE_W - 12.0F, 20, "0/0", 15, INK, 1)};
        // Centres the buttons: (160 - 140) / 2 = 10. Dividing by a float keeps the half when the
        // difference is odd.
        const float bx = (TILE_W - BUTTON_W) / 2.0F;
        // Buttons are 28 high, so the three rows span 152 to 180, 182 to 210 and 214 to 242 within
        // the 250 of the tile. The five at 182 cover one another exactly. Ask also lies across the
        // time bar and clock, which stand between 156 and 178, and the check mark reaches from 170
        // to 200 into two rows, so moving one of these changes what may be visible together.
        s.nested = {{"imageHolder_mc", "CraftRecipeImageHolder", 35, 42},
                    {"checkmark_mc", "CraftRecipeCheckMark", 62, 170},
                    {"progress_mc", "CraftRecipeProgressBar", 40, 158},
                    {"clock_mc", "CraftRecipeClock", 14, 156},
                    {"craft_btn", "CraftRecipeCraftButton", bx, 182},
                    {"play_btn", "CraftRecipePlayButton", bx, 182},
                    {"info_btn", "CraftRecipeInfoButton", bx, 182},
                    {"collect_btn", "CraftRecipeCollectButton", bx, 182},
                    {"collect_now_btn", "CraftRecipeFinishNowButton", bx, 182},
                    {"ask_btn", "CraftRecipeAskButton", bx, 152},
                    {"buy_btn", "CraftRecipeBuyButton", bx, 214},
                    {"moreButton", "CraftRecipeMoreButton", TILE_W - 32.0F, 42}};
        return s;
    }
    if (name == "infoDialog") {
        auto s = plain(name, 240, 120, 0xFFFFF6DC);
        s.boxes = {shapeBox("edge", 0, 0, 240, 3, 0xFFB8A27A),
                   textBox("title_Tf", 44, 8, 188, 36, "", 15, INK, 1),
                   textBox("desc_Tf", 10, 50, 220, 62, "", 12, INK, 0)};
        // The four icons share one place, so just one is meant to be visible. They end at x 38,
        // which leaves the title, starting at 44, clear of them.
        s.nested = {{"characters_icon", "InfoDialogCharactersIcon", 8, 10},
                    {"mastery_icon", "InfoDialogMasteryIcon", 8, 10},
                    {"quest_icon", "InfoDialogQuestIcon", 8, 10},
                    {"upgrade_icon", "InfoDialogUpgradeIcon", 8, 10}};
        return s;
    }
    if (name == "RequirementNumber") {
        auto s = plain(name, 32, 32, 0x00000000);
        s.boxes = {shapeBox("disc", 0, 0, 32, 32, 0xFF2D426D),
                   textBox("label_tf", 0, 6, 32, 20, "1", 15, 0xFFFFFF, 1)};
        s.boxes.front().ellipse = true;
        return s;
    }
    if (name == "VerticalDivider") {
        return plain(name, 4, 200, 0xFF8A7A5A);
    }
    if (name == "RewardItemHolder") {
        auto s = plain(name, 120, 60, 0x00000000);
        // The title starts at y 44 while the picture below reaches down to 56, so it runs over the
        // picture's lower edge; the label stands to the right, from x 60.
        s.boxes = {textBox("label_tf", 60, 18, 56, 24, "", 15, INK, 0),
                   textBox("title_tf", 0, 44, 56, 16, "", 11, INK, 1)};
        // The disc and the picture are concentric: 56 wide at (0, 2) and 52 wide at (2, 4) both
        // have their middle at (28, 30). Resizing one means moving it by half the difference.
        s.nested = {{"special_mc", "RewardItemSpecial", 0, 2},
                    {"imageHolder_mc", "RewardItemImageHolder", 2, 4}};
        return s;
    }
    if (name == "plusIcon") {
        auto s = plain(name, 40, 40, 0x00000000);
        s.boxes = {shapeBox("across", 6, 17, 28, 6, INK), shapeBox("down", 17, 6, 6, 28, INK)};
        return s;
    }
    return std::nullopt;
}

// Lists the designed symbols that nest others. RequirementNumber, VerticalDivider and plusIcon
// nest nothing and are left out; if one of them gains a child, its name belongs in this list.
void addCraftDetailsItemsArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftRecipeTile", "infoDialog", "RewardItemHolder"}, helpers());
}

// Needs the MaterialTypeVO table to exist with the scene materials in it, because at() doesn't
// create a table and the first loop only changes rows that are there.
void ContentGenerator::addCraftDetailsItems() {
    auto& en = texts_en_;
    // The scene materials are drops; the second one friends can send too.
    auto& rows = tables_.at("MaterialTypeVO");
    // This walk is finished before addRow is called for the same table below, so no row is added
    // while the rows are being iterated.
    for (auto& row : rows) {
        // A row without a key gives a null pointer here and is treated as having an empty key.
        const Value* keyValue = row.get("key");
        const std::string key = keyValue ? keyValue->asString() : std::string();
        // The position in materials_ decides which one is viral, so reordering that list moves the
        // flag. There is no break: if a key stood in it twice, the later position would settle
        // is_viral.
        for (std::size_t i = 0; i < materials_.size(); ++i) {
            if (key == materials_[i]) {
                row.set("item_type", S("drop"));
                row.set("is_viral", N(i == 1 ? 1 : 0));
            }
        }
    }
    // The basic materials the info bubble explains; paper is viral as well.
    for (const auto& [key, gold, viral, title] :
         std::vector<std::tuple<std::string, int, int, std::string>>{{"form_paper", 3, 1, "Paper"},
                                                                     {"form_dyecut", 2, 0, "Paper doll"},
                                                                     {"form_gear", 4, 0, "Gear"},
                                                                     {"form_lantern", 3, 0, "Lantern"},
                                                                     {"form_base", 5, 0, "House base"}}) {
        // The gold price is written twice, as text in real_cash_cost and times 100 as a number in
        // ingame_cash_cost: form_paper with 3 gold gets "3" and 300. The key doubles as the
        // picture's path.
        addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(key)},
                                                        {"image_path", S(key)},
                                                        {"item_type", S("basic")},
                                                        {"inventory_sort", N(60)},
                                                        {"is_viral", N(viral)},
                                                        {"is_gift", N(0)},
                                                        {"soft_currency_sale_value", N(10)},
                                                        {"hide_from_inventory", N(0)},
                                                        {"is_consumable", N(0)},
                                                        {"inventory_category", S("other")},
                                                        {"inventory_subcategory", S("")},
                                                        {"sort", N(60)},
                                                        {"giftable_item_key", S("")},
                                                        {"ingame_cash_cost", N(100.0 * gold)},
                                                        {"color_value", S("0xffffff")},
                                                        {"real_cash_cost", S(std::to_string(gold))},
                                                        {"max_limit", N(99)}}));
        // The same key is registered as a transaction item of type material, so this table and
        // MaterialTypeVO have to agree on it.
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(key)}, {"item_type", S("material")}}));
        en["material"][key + "_title"] = title;
    }
    // Each form has a short earn_ text and a longer crafting_ text. Their keys don't follow the
    // form keys: the gear's stand under paper_zeppelin and the base's under paper_house, so one
    // can't be built from the other.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"earn_paper", "Earn paper from quests"},
             {"crafting_paper", "Finish quests to receive paper for your crafts."},
             {"earn_paper_doll", "Earn paper dolls by upgrading"},
             {"crafting_paper_doll", "Upgrade buildings on your hub to receive paper dolls."},
             {"earn_paper_zeppelin", "Earn gears from characters"},
             {"crafting_paper_zeppelin", "Craft characters in the kingdoms to receive gears."},
             {"earn_paper_lantern", "Earn lanterns by mastering scenes"},
             {"crafting_paper_lantern", "Raise a scene's mastery to receive lanterns."},
             {"earn_paper_house", "Earn house bases by mastering scenes"},
             {"crafting_paper_house", "Raise a scene's mastery to receive house bases."}}) {
        // emplace leaves a text that already stands under the key as it is, whereas the titles
        // above are assigned and replace it.
        en["crafting"].emplace(key, value);
    }
}

} // namespace contentgen
