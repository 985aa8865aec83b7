/*
 * Builds the clip symbols of the task row, the story banner, the chain tile and a corner banner,
 * each laid out in fixed coordinates. questRowsArtSymbol answers for the outer symbols, whose
 * nested entries are only names; helpers() creates the symbols behind those names.
 * addQuestRowsArtHelpers passes them to addHelperSymbols, which decides whether the library needs
 * them. A renamed nested symbol therefore has to change in both places.
 */
#include "QuestRowsArt.h"

#include <utility>
#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int BAR_FRAMES = 11;
// A story task's row shows Skip, View story and Show me at once: three slots side by side, the
// done mark over the last (Show me and Skip go when the task is done, View story stays).
constexpr int BUTTON_W = 60;
// The slots start at 276, 338 and 400, and the last one ends at 460, exactly the width of
// "QuestListTile". A wider button or gap needs a wider row as well.
constexpr float SKIP_X = 276;
constexpr float VIEW_X = SKIP_X + BUTTON_W + 2;
constexpr float SHOW_X = VIEW_X + BUTTON_W + 2;

// The height is fixed at 32, which the row counts on: placed at y 16, a button is centred in the
// height of 64.
ClipSymbolSpec button(const std::string& name, int w, std::uint32_t fill,
                      std::vector<ClipSymbolSpec::Box> boxes) {
    auto s = plain(name, w, 32, fill, {"_up", "_over", "_disabled"});
    s.boxes = std::move(boxes);
    return s;
}

// Also calls questRowsArtSymbol for the banner and dereferences the result unchecked, so that
// function must go on knowing "QuestStoryBanner".
std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("QuestTaskImageArea", 56, 56, 0x20000000));
    list.push_back(plain("QuestTaskDoneMark", 28, 28, 0xFF3F8F3A));
    list.push_back(button("QuestSkipButton", BUTTON_W, 0xFFB07A20,
                          {textBox("label_tf", 2, 1, BUTTON_W - 4, 16, "Skip", 12, 0xFFFFFF, 1),
                           textBox("cost_tf", 2, 15, BUTTON_W - 4, 16, "0", 12, 0xFFFFE080, 1)}));
    list.push_back(button("QuestShowButton", BUTTON_W, 0xFF3F8F3A,
                          {textBox("label_tf", 2, 7, BUTTON_W - 4, 20, "Show me", 13, 0xFFFFFF, 1)}));
    list.push_back(button("QuestViewButton", BUTTON_W, 0xFF2E5A8A,
                          {textBox("label_tf", 2, 7, BUTTON_W - 4, 20, "View", 13, 0xFFFFFF, 1)}));
    list.push_back(button("QuestPlayVideoButton", BUTTON_W, 0xFF8A2E5A, {}));
    list.push_back(plain("QuestBannerBlue", 560, 8, 0xFF5A7EB0));
    list.push_back(plain("QuestBannerPurple", 560, 8, 0xFF9A5ACA));
    {
        std::vector<std::string> frames;
        for (int i = 1; i <= BAR_FRAMES; ++i) {
            frames.push_back("bar" + std::to_string(i));
        }
        auto s = plain("QuestStoryProgress", 300, 14, 0xFF3A3020, frames);
        // Frame i draws (i - 1) tenths of the bar.
        for (int i = 2; i <= BAR_FRAMES; ++i) {
            // Each fill has its own name and stands on a single frame. Frame 1 is the empty bar
            // and gets no box; frame 4 is 30 * 3 = 90 wide, and frame 11 fills all 300.
            s.boxes.push_back(shapeBox("fill" + std::to_string(i), 0, 0, 30.0F * static_cast<float>(i - 1),
                                       14, 0xFFF0C040, i, i));
        }
        list.push_back(s);
    }
    list.push_back(plain("QuestTileImage", 50, 50, 0x30000000));
    {
        auto s = plain("QuestTileRevisitItem", 60, 60, 0xFFC8B890);
        s.nested = {{"imageHolder", "QuestTileImage", 5, 5}};
        list.push_back(s);
    }
    list.push_back(plain("QuestTileCurrent", 70, 70, 0xFFF0C040));
    list.push_back(plain("QuestTileLater", 50, 50, 0xFFA09070));
    list.push_back(plain("QuestTileArrow", 20, 30, 0xFF4A2E10, {"ahead", "behind"}));
    // The description page nests the banner.
    list.push_back(*questRowsArtSymbol("QuestStoryBanner"));
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> questRowsArtSymbol(const std::string& name) {
    if (name == "QuestListTile") {
        auto s = plain(name, 460, 64, 0xFFF3E6C8);
        s.boxes = {textBox("title_tf", 66, 4, 168, 22, "Task", 15, INK, 0),
                   textBox("label_tf", 66, 28, 168, 30, "Hint", 11, INK, 0),
                   textBox("progress_tf", 236, 20, 38, 22, "", 14, INK, 1)};
        // Skip and Play video share the first slot. The 28 wide done mark at x 416 is centred in
        // the last slot, 400 to 460.
        s.nested = {{"imageHolder_mc", "QuestTaskImageArea", 4, 4},
                    {"checkmark_mc", "QuestTaskDoneMark", 416, 18},
                    {"skip_btn", "QuestSkipButton", SKIP_X, 16},
                    {"playVideo_btn", "QuestPlayVideoButton", SKIP_X, 16},
                    {"view_btn", "QuestViewButton", VIEW_X, 16},
                    {"show_btn", "QuestShowButton", SHOW_X, 16}};
        return s;
    }
    if (name == "QuestStoryBanner") {
        // The backdrops are bands along the top: the parts of a symbol stand above its texts.
        auto s = plain(name, 560, 56, 0xFF30405A);
        s.boxes = {textBox("label_tf", 20, 9, 520, 20, "Story", 15, 0xFFFFFF, 1),
                   textBox("perc_tf", 440, 30, 80, 20, "0%", 13, 0xFFFFFF, 1)};
        // The bands are 8 high and the title starts at y 9, so they do not cover it. The bar ends
        // at x 430, before the percent at 440.
        s.nested = {{"blue_mc", "QuestBannerBlue", 0, 0},
                    {"purple_mc", "QuestBannerPurple", 0, 0},
                    {"progress_mc", "QuestStoryProgress", 130, 32}};
        return s;
    }
    if (name == "revisit_quest_tile") {
        auto s = plain(name, 90, 90, 0xFFE8DCC0);
        // The four stacked parts differ in size but share the centre 45, 45: 20 + 50 / 2, 15 + 60
        // / 2 and 10 + 70 / 2. Resizing one means moving it too.
        s.nested = {{"image_holder", "QuestTileImage", 20, 20},
                    {"revisit_item", "QuestTileRevisitItem", 15, 15},
                    {"next_big_circle", "QuestTileCurrent", 10, 10},
                    {"next_next", "QuestTileLater", 20, 20},
                    {"initial_state_inner", "QuestTileArrow", 0, 30},
                    {"initial_state_edge", "QuestTileArrow", 70, 30}};
        return s;
    }
    if (name == "T2ExpirationCornerBanner") {
        auto s = plain(name, 160, 40, 0xFF7A4A9A, {"in", "shown"}, true);
        s.boxes = {textBox("time_tf", 6, 10, 148, 22, "", 14, 0xFFFFFF, 1)};
        return s;
    }
    return std::nullopt;
}

void addQuestRowsArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"QuestListTile", "QuestListViewAsset", "revisit_quest_tile"}, helpers());
}

} // namespace contentgen
