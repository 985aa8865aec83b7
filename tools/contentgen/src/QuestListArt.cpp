/*
 * Builds the clip symbols of two kingdom tiles, a lock and a book button, and supplies their texts
 * and sound. questListArtSymbol returns a finished spec, or nullopt for a name it does not know;
 * that spec refers to its nested symbols by name only. addQuestListArtHelpers then adds the nested
 * symbols to the library, so the names and sizes used in both functions have to agree.
 */
#include "QuestListArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr std::uint32_t LIGHT_INK = 0xFFF4D0;

// A location tile: the picture stands bottom left on "imagePosition_mc", the title to its right;
// the selected face covers the whole tile with a darker card and a light title.
ClipSymbolSpec locationTile(const std::string& name, int w, int h, const std::string& selectedFace) {
    auto s = plain(name, w, h, 0xFFD8C8A0);
    // The title starts at x 92 and is w - 96 wide, which leaves 4 free on the right: it ends at
    // 176 on the 180 wide tile and at 256 on the 260 wide one.
    s.boxes = {shapeBox("bg_mc", 0, 0, static_cast<float>(w), static_cast<float>(h), 0xFFD8C8A0),
               shapeBox("imagePosition_mc", 6, static_cast<float>(h - 8), 8, 2, 0x00000000),
               textBox("label_tf", 92, 6, static_cast<float>(w - 96), static_cast<float>(h - 12), "Kingdom",
                       15, INK, 1)};
    s.nested = {{"_selectedBG", selectedFace, 0, 0}};
    return s;
}

// Repeats the label rectangle of locationTile, so the title keeps its place when this face covers
// the tile at 0, 0.
ClipSymbolSpec selectedFace(const std::string& name, int w, int h) {
    auto s = plain(name, w, h, 0xFF7A4A20);
    s.boxes = {textBox("label_tf", 92, 6, static_cast<float>(w - 96), static_cast<float>(h - 12), "Kingdom",
                       15, LIGHT_INK, 1)};
    return s;
}

constexpr int NARROW_W = 180;
constexpr int NARROW_H = 90;
constexpr int WIDE_W = 260;
constexpr int WIDE_H = 90;

} // namespace

std::optional<ClipSymbolSpec> questListArtSymbol(const std::string& name) {
    if (name == "SceneSelectorLocationTile") {
        return locationTile(name, NARROW_W, NARROW_H, "LocationTileSelected");
    }
    if (name == "QuestBookLocationTile") {
        return locationTile(name, WIDE_W, WIDE_H, "QuestBookLocationTileSelected");
    }
    if (name == "lockIcon") {
        auto s = plain(name, 26, 32, 0x00000000);
        s.boxes = {shapeBox("shackle", 5, 0, 16, 16, 0xFF606060), shapeBox("hole", 9, 4, 8, 12, 0x00000000),
                   shapeBox("body", 0, 12, 26, 20, 0xFF303030)};
        // Set by position: the shackle and the hole must stay the first two boxes.
        s.boxes[0].ellipse = true;
        s.boxes[1].ellipse = true;
        return s;
    }
    if (name == "collectionsBtn") {
        // The book stands on the bottom of its clip; the flows' "questHolder" meets its own.
        auto s = plain(name, 100, 100, 0x00000000);
        s.boxes = {textBox("label_txt", 0, 78, 100, 20, "All quests", 14, INK, 1),
                   shapeBox("questHolder", 50, 40, 2, 2, 0x00000000)};
        // The 80 by 72 hit area has its middle at 50, 40, where "questHolder" starts, and ends at
        // y 76, above the label at 78.
        s.nested = {{"hit_mc", "QuestBookHit", 10, 4}};
        return s;
    }
    return std::nullopt;
}

void addQuestListArtHelpers(ClipLibrarySpec& spec) {
    std::vector<ClipSymbolSpec> faces;
    faces.push_back(selectedFace("LocationTileSelected", NARROW_W, NARROW_H));
    faces.push_back(selectedFace("QuestBookLocationTileSelected", WIDE_W, WIDE_H));
    addHelperSymbols(spec, {"SceneSelectorLocationTile", "QuestBookLocationTile"}, std::move(faces));
    std::vector<ClipSymbolSpec> book;
    {
        auto face = plain("QuestBookHit", 80, 72, 0xFF6B3E1F);
        face.boxes = {shapeBox("page", 8, 8, 64, 56, 0xFFE8DCC0)};
        book.push_back(face);
    }
    addHelperSymbols(spec, {"collectionsBtn"}, std::move(book));
}

void addQuestListTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    // Assignment replaces a text already stored under the key, unlike the emplace calls in
    // addResultTexts.
    texts["generic"]["HUD_ALL_QUESTS"] = "All quests";
    texts["generic"]["WORLD_TITLE"] = "World";
    texts["quest_text"]["T4_INKLING_QUESTS"] = "Inkling quests";
    // The kingdom's title opens the line: it reads as a heading ("The kingdom of Qel").
    texts["tooltip"]["TOOLTIP_TEXT_QUEST_UNLOCK"] = "%kingdom%: unlock it to play its quests";
}

std::vector<std::string> questListSounds() {
    return {"UI/BV_UI_OpenQuestBook.mp3"};
}

} // namespace contentgen
