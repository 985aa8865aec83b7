/*
 * Builds the quest book's page, its list tile and its check mark, and writes its texts and book
 * pictures. The page and the tile are mostly arrangements: their visible surfaces are helper
 * symbols, nested by name and added to the library by a separate call. That call belongs with any
 * library holding the page or the tile, while the check mark stands alone. Texts and pictures are
 * independent of the symbols and of each other.
 */
#include "QuestBookArt.h"

#include <fstream>
#include <utility>

#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("QuestBookLeftCover", 220, 600, 0xFF6A3F1C));
    list.push_back(plain("QuestBookPaper", 690, 580, 0xFFF0E4C8));
    list.push_back(plain("QuestBookBottomCover", 690, 20, 0xFF6A3F1C));
    list.push_back(plain("QuestBookCorner", 30, 30, 0xFFB08A40));
    list.push_back(plain("QuestBookLeftColumn", 190, 540, 0x18000000));
    {
        // Clear, and as wide as its divider: on a narrow screen the divider narrows, and the title
        // centred on this place stays on the paper.
        auto s = plain("QuestBookListBg", 1, 480, 0x00000000);
        // A helper that nests another helper, so "QuestBookDivider" has to stay in this list even
        // though no designed symbol names it directly.
        s.nested = {{"divider_mc", "QuestBookDivider", 0, 0}};
        list.push_back(s);
    }
    list.push_back(plain("QuestBookDivider", 620, 3, 0xFFB08A40));
    {
        auto s = plain("QuestBookTitle", 400, 40, 0x00000000);
        s.boxes = {textBox("title_tf", 0, 2, 400, 36, "Quests", 26, INK, 1)};
        list.push_back(s);
    }
    list.push_back(plain("QuestBookCloseButton", 40, 40, 0xFFB03020));
    {
        auto s = plain("QuestBookViewButton", 110, 40, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("label_tf", 0, 9, 110, 22, "View", 16, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    list.push_back(plain("QuestBookTileDivider", 600, 3, 0xFFB08A40));
    list.push_back(plain("QuestBookTimeBanner", 120, 24, 0xFF8040A0));
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> questBookArtSymbol(const std::string& name) {
    if (name == "QuestBookView_Asset") {
        // Transparent: the covers and the paper give the page its look.
        auto s = plain(name, 940, 620, 0x00000000);
        // The paper spans 230 to 920 across, 10 to the right of the left cover. The list's divider
        // (260 to 880) and the title (370 to 770) share the centre x = 570; moving one without the
        // other breaks that alignment.
        s.nested = {{"leftCover_mc", "QuestBookLeftCover", 0, 10},
                    {"paper_mc", "QuestBookPaper", 230, 20},
                    {"bottomCover_mc", "QuestBookBottomCover", 230, 596},
                    {"trCorner_mc", "QuestBookCorner", 900, 10},
                    {"brCorner_mc", "QuestBookCorner", 900, 586},
                    {"leftColumn_mc", "QuestBookLeftColumn", 15, 40},
                    {"listbg_mc", "QuestBookListBg", 260, 90},
                    {"title_mc", "QuestBookTitle", 370, 34},
                    {"close_btn", "QuestBookCloseButton", 880, 24}};
        return s;
    }
    if (name == "QuestBookTile") {
        auto s = plain(name, 600, 90, 0x00000000);
        // The title ends at 460, 20 before the button, and the first 100 on the left stay free of
        // parts.
        s.boxes = {textBox("macroQuestTitle", 100, 10, 360, 70, "Quest", 18, INK, 0)};
        s.nested = {{"view_btn", "QuestBookViewButton", 480, 25},
                    {"divider_mc", "QuestBookTileDivider", 0, 86},
                    {"timeBanner", "QuestBookTimeBanner", 100, 0}};
        return s;
    }
    if (name == "CheckMarkMC") {
        auto s = plain(name, 44, 44, 0x00000000);
        s.boxes = {shapeBox("tick", 0, 0, 44, 44, 0xFF3F8F3A)};
        // shapeBox is called without a shape choice, so the flag is set on the stored box
        // afterwards; with equal sides the ellipse is a circle.
        s.boxes.back().ellipse = true;
        return s;
    }
    return std::nullopt;
}

void addQuestBookArtHelpers(ClipLibrarySpec& spec) {
    // "CheckMarkMC" is left out because it nests nothing and so needs no helpers.
    addHelperSymbols(spec, {"QuestBookView_Asset", "QuestBookTile"}, helpers());
}

// Both assignments create a missing group and replace a text already stored under the key.
void addQuestBookTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    texts["quest_text"]["QUEST_BOOK_TITLE"] = "Quest Book";
    texts["generic"]["VIEW"] = "View";
}

// Writes one picture for each kingdom plus one for "world", so even an empty list gives a file. A
// repeated key just writes the same picture to the same path again.
void writeQuestBookPictures(const std::filesystem::path& out, const std::vector<std::string>& kingdoms) {
    std::vector<std::string> keys = kingdoms;
    keys.push_back("world");
    for (const auto& key : keys) {
        // The key becomes part of the file name as it is, so it has to be valid there. The content
        // is PNG data despite the .jxr ending.
        const auto path = out / "catalog/img/quests/questBook/1x" / (key + ".jxr");
        std::filesystem::create_directories(path.parent_path());
        // The prefix enters only the hash, not the file name: it gives the book picture its own
        // colours, apart from a placeholder drawn for the bare key.
        const auto png = encodePng(drawPlaceholder("book_" + key, 84, 84));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the next key is handled.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

} // namespace contentgen
