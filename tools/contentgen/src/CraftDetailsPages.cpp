/*
 * Draws the parts of the workshop's details pages as symbol specs and adds the recipe and English
 * texts shown with them. craftDetailsPagesArtSymbol builds one designed symbol by its name and
 * refers to child clips by symbol name only; tileHelpers builds those children, and
 * addCraftDetailsPagesArtHelpers hands them to a library. The names on both sides must therefore
 * stay equal. ContentGenerator::addCraftDetailsPages shares no state with the art: it writes to
 * the generator's tables and texts and reads its list of kingdoms.
 */
#include "CraftDetailsPages.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int TILE_W = 150;
constexpr int TILE_H = 230;
constexpr int RIPPLE_W = 183;
constexpr int RIPPLE_H = 156;
constexpr int RIPPLE_FRAMES = 8;

// A button face with its label; `costField` adds a price field at its right.
ClipSymbolSpec button(const char* name, int w, std::uint32_t fill, const char* caption,
                      const char* costField) {
    auto s = plain(name, w, 30, fill, {"_up", "_over", "_disabled"});
    const bool cost = costField != nullptr;
    // On a 130-wide button with a price the caption spans 4 to 94 and the price 94 to 126, so they
    // touch without overlapping. Widening either one needs the other offset changed as well.
    s.boxes = {textBox("label_tf", 4, 6, cost ? w - 40.0F : w - 8.0F, 20, caption, 13, 0xFFFFFF, 1)};
    if (cost) {
        s.boxes.push_back(textBox(costField, w - 36.0F, 6, 32, 20, "0", 13, 0xFFE070, 1));
    }
    return s;
}

// The list serves two owners: CraftRecipeTile uses all but the last symbol, and the level badge at
// the end belongs to ActiveCraftTile.
std::vector<ClipSymbolSpec> tileHelpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("CraftRecipeTileImageHolder", 90, 90, 0x00000000));
    // This symbol stands behind both craft_btn and collect_btn of the tile, so a change to its
    // size, colour or caption shows on both.
    list.push_back(button("CraftRecipeTileButton", 130, 0xFF3F8F3A, "Craft", nullptr));
    list.push_back(button("CraftRecipeTileAskButton", 130, 0xFFB07020, "Ask", nullptr));
    list.push_back(button("CraftRecipeTilePlayButton", 130, 0xFF2F6FB0, "Play", nullptr));
    list.push_back(button("CraftRecipeTileInfoButton", 130, 0xFF707070, "Info", nullptr));
    list.push_back(button("CraftRecipeTileBuyButton", 130, 0xFF2F6FB0, "Buy", "cost_tf"));
    list.push_back(button("CraftRecipeTileFinishButton", 130, 0xFF8040A0, "Finish", "value_tf"));
    list.push_back(button("CraftRecipeTileMoreButton", 40, 0xFFB07020, "+", nullptr));
    {
        // The bar and the time text cover the same rectangle as the ground, so a new size has to
        // be given in all three places.
        auto s = plain("CraftRecipeTileProgressBar", 130, 18, 0xFF404040);
        s.boxes = {shapeBox("bar_mc", 0, 0, 130, 18, 0xFF3F8F3A),
                   textBox("time_tf", 0, 0, 130, 18, "00:00", 12, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    list.push_back(plain("CraftRecipeTileClock", 18, 18, 0xFF6A5A40));
    {
        // A tick: two strokes.
        auto s = plain("CraftRecipeTileCheckMark", 36, 36, 0x00000000);
        s.boxes = {shapeBox("short", 4, 18, 12, 6, 0xFF3F8F3A), shapeBox("long", 12, 10, 22, 6, 0xFF3F8F3A)};
        list.push_back(s);
    }
    // The level of the workshop's crafting tile ("2/5").
    {
        // The ground's alpha of 0xC0 is about three quarters, so what lies below stays faintly
        // visible. ActiveCraftTile puts the badge at x 12, from where it reaches 56 and covers the
        // left edge of the picture holder at 43.
        auto s = plain("ActiveCraftTileLevel", 44, 22, 0xC0FFFFFF);
        s.boxes = {textBox("label_tf", 0, 2, 44, 18, "", 13, INK, 1)};
        list.push_back(s);
    }
    return list;
}

} // namespace

// Returns no value for a name that isn't drawn here, so the caller can go on to ask elsewhere.
std::optional<ClipSymbolSpec> craftDetailsPagesArtSymbol(const std::string& name) {
    // craftDetailsItemsArtSymbol answers to this name too, with another size and layout, so the
    // one the caller asks decides which tile is used. The two sets of children have different
    // symbol names and don't collide. Here the finish-now button starts at y 178, below the time
    // bar that ends at 174, so both can be seen together, but it overlaps the button rows at 160
    // and 194.
    if (name == "CraftRecipeTile") {
        auto s = plain(name, TILE_W, TILE_H, 0x00000000);
        // The border is a full-size box, and the background, inset by 4 on each side, leaves a
        // frame 4 wide. The border has to come first in the list, or it would cover the rest.
        s.boxes = {shapeBox("border_mc", 0, 0, TILE_W, TILE_H, 0xFFB8A27A),
                   shapeBox("bg_mc", 4, 4, TILE_W - 8.0F, TILE_H - 8.0F, 0xFFF6EDD8),
                   textBox("title_tf", 6, 6, TILE_W - 12.0F, 34, "Item", 14, INK, 1),
                   textBox("count_tf", 6, 134, TILE_W - 12.0F, 20, "0/0", 15, INK, 1)};
        // The buttons share two places: the tile shows the ones its ingredient offers. Ask stands
        // with craft and play, which a viral ingredient never offers, since buy is shown beside it.
        s.nested = {{"imageHolder_mc", "CraftRecipeTileImageHolder", 30, 40},
                    {"checkmark_mc", "CraftRecipeTileCheckMark", 108, 100},
                    {"clock_mc", "CraftRecipeTileClock", 8, 156},
                    {"progress_mc", "CraftRecipeTileProgressBar", 10, 156},
                    {"moreButton", "CraftRecipeTileMoreButton", 104, 44},
                    {"craft_btn", "CraftRecipeTileButton", 10, 160},
                    {"play_btn", "CraftRecipeTilePlayButton", 10, 160},
                    {"collect_btn", "CraftRecipeTileButton", 10, 160},
                    {"collect_now_btn", "CraftRecipeTileFinishButton", 10, 178},
                    {"ask_btn", "CraftRecipeTileAskButton", 10, 160},
                    {"info_btn", "CraftRecipeTileInfoButton", 10, 194},
                    {"buy_btn", "CraftRecipeTileBuyButton", 10, 194}};
        return s;
    }
    if (name == "equalsIcon") {
        auto s = plain(name, 44, 44, 0x00000000);
        s.boxes = {shapeBox("top", 6, 12, 32, 8, 0xFF6A4A20), shapeBox("bottom", 6, 26, 32, 8, 0xFF6A4A20)};
        return s;
    }
    if (name == "EnergyDiscountBanner") {
        auto s = plain(name, 420, 56, 0x00000000);
        // The count keeps to the column from x 6 to 64, and both text lines start at 70, so the
        // large number and the texts have separate room.
        s.boxes = {shapeBox("bg_mc", 0, 0, 420, 56, 0xFF5A7A3A),
                   textBox("title_tf", 70, 4, 340, 24, "Scenes", 15, 0xFFFFFF, 0),
                   textBox("label_tf", 70, 30, 340, 22, "Energy", 13, 0xFFF0E0A0, 0),
                   textBox("count_tf", 6, 8, 58, 40, "0", 28, 0xFFE070, 1)};
        return s;
    }
    if (name == "CraftDescriptionText") {
        auto s = plain(name, 640, 36, 0x00000000);
        s.boxes = {textBox("description_tf", 0, 2, 640, 32, "", 20, INK, 1)};
        return s;
    }
    if (name == "RewardsBarLabel") {
        auto s = plain(name, 110, 34, 0x00000000);
        s.boxes = {textBox("label_tf", 0, 6, 110, 22, "Rewards", 16, INK, 1)};
        return s;
    }
    if (name == "RippleAnimationMc") {
        // Rings growing out of the middle, one frame each; the clip is played once per ingredient.
        std::vector<std::string> labels;
        // Frames count from 1, so f serves as the label's number, the ring's size step and the
        // frame the ring stands on.
        for (int f = 1; f <= RIPPLE_FRAMES; ++f) {
            labels.push_back("ripple" + std::to_string(f));
        }
        auto s = plain(name, RIPPLE_W, RIPPLE_H, 0x00000000, labels, false);
        for (int f = 1; f <= RIPPLE_FRAMES; ++f) {
            // The product is an integer and the division is in float, so fractions survive. For f
            // = 4 the ring is 91.5 by 78 and starts at (45.75, 39), which keeps it centred; for f
            // = 8 it fills the whole 183 by 156.
            const float w = RIPPLE_W * f / static_cast<float>(RIPPLE_FRAMES);
            const float h = RIPPLE_H * f / static_cast<float>(RIPPLE_FRAMES);
            // Each ring is fainter than the one before: alpha falls by 20 a frame, from 172 on
            // frame 1 to 32 on frame 8. With more than nine frames the difference would turn
            // negative and wrap to a high alpha, so a longer ripple needs a smaller step.
            const auto alpha = static_cast<std::uint32_t>(0xC0 - 0x14 * f) << 24;
            // The closing f, f are the first and last frame of the box, which confine each ring to
            // its own frame.
            auto ring = shapeBox("ring" + std::to_string(f), (RIPPLE_W - w) / 2, (RIPPLE_H - h) / 2, w, h,
                                 alpha | 0xFFF4C0, f, f);
            ring.ellipse = true;
            s.boxes.push_back(ring);
        }
        return s;
    }
    if (name == "CraftPaperOverlay") {
        auto s = plain(name, 880, 330, 0xFFF8F0DC);
        s.boxes = {shapeBox("edge", 0, 0, 880, 6, 0xFFD8C8A0),
                   shapeBox("edgeBottom", 0, 324, 880, 6, 0xFFD8C8A0)};
        return s;
    }
    if (name == "RecipeRewardsBG") {
        return plain(name, 880, 76, 0xFFE0CFA4);
    }
    if (name == "CraftedEverything_MC") {
        auto s = plain(name, 420, 240, 0x00000000);
        s.boxes = {shapeBox("ring", 0, 0, 420, 240, 0xFFB03A2A),
                   shapeBox("inner", 10, 10, 400, 220, 0xFFF6EDD8),
                   textBox("complete_tf", 20, 30, 380, 50, "Complete", 34, 0xB03A2A, 1),
                   textBox("label_tf", 30, 100, 360, 110, "", 16, INK, 1)};
        // The flags go by position, so ring and inner must remain the first two boxes. The inner
        // ellipse covers the middle of the filled outer one, leaving a rim 10 wide at the sides,
        // top and bottom.
        s.boxes[0].ellipse = true;
        s.boxes[1].ellipse = true;
        return s;
    }
    return std::nullopt;
}

// ActiveCraftTile is drawn by craftSlotArtSymbol, but its level badge is built only in
// tileHelpers. A library with that tile therefore needs this call as well as
// addCraftSlotArtHelpers.
void addCraftDetailsPagesArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftRecipeTile", "ActiveCraftTile"}, tileHelpers());
}

} // namespace contentgen

// --- the details pages' content ----------------------------------------------------------------

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

// kingdoms_ must hold at least two entries, since the recipe is placed in the second one by index.
// addCraftingWorld copies recipes from the tables it is given, so this row has to be added before
// that step to be included; there the time "600" becomes a number and the ingredient list is split
// at commas and stars.
void ContentGenerator::addCraftDetailsPages() {
    auto& en = texts_en_;
    // The recipe of the details page's run: three ingredients, 600 s; a new player holds one cloth
    // of two (cloth costs 3 gems), the thread and the wax.
    addRow(
        "CraftingRecipeGeneralVO",
        obj("CraftingRecipeGeneralVO", {{"key", S(DETAILS_RECIPE)},
                                        {"text_recipe_hint", S("")},
                                        {"craft_displaying_recipe", S("")},
                                        {"ingredients_list", S("craft_cloth*2,craft_thread*1,craft_wax*1")},
                                        {"start_date", S("")},
                                        {"end_date", S("")},
                                        {"unlock_level", N(1)},
                                        {"crafting_output", S("craft_charm*1")},
                                        {"kingdom", S(kingdoms_[1])},
                                        {"order", N(9)},
                                        {"crafting_time", S("600")}}));
    // The conversion to std::string makes + join the texts even when the constant is a plain
    // literal. The title's key is the recipe's key plus _title.
    en["crafting"][std::string(DETAILS_RECIPE) + "_title"] = "Charm of three";
    // The pages' texts, with the variables their pages set.
    // The titles are names that carry their own article, if any ("Quenna's basket"): none here.
    en["crafting"]["CRAFT_RECIPE_DESC"] = "Craft %title%";
    en["crafting"]["UPGRADE_DIS_ENERGY_LABEL"] = "less energy for every scene";
    en["crafting"]["SCENE_DIS_LABEL"] = "Scenes of %LOC_NAME%";
    // These two texts belong to the generic group, while the others here go to crafting; the group
    // is part of the lookup, so a key moved between them is a different text.
    en["generic"]["CRAFTED_EVERYTHING_COMPLETED"] = "Complete!";
    en["generic"]["CRAFTED_EVERYTHING_DESCRIPTION"] = "You have crafted everything this kingdom holds.";
    en["crafting"]["CRAFT_NOW_BTN"] = "Craft now";
    en["crafting"]["UPDGRADE_NOW_BTN"] = "Upgrade now";
}

} // namespace contentgen
