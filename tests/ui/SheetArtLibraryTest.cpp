#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "SheetArt.h"
#include "platform/media/ClipLibraryReader.h"

namespace {

using platform::media::ClipLibraryDocument;

ClipLibraryDocument readBack(const contentgen::ClipLibrarySpec& spec) {
    return platform::media::ClipLibraryReader::read(contentgen::writeClipLibrary(spec));
}

const ClipLibraryDocument::Symbol* exported(const ClipLibraryDocument& doc, const std::string& name) {
    for (const auto& e : doc.exports) {
        if (e.name == name)
            return &doc.symbols.at(e.symbol);
    }
    return nullptr;
}

const ClipLibraryDocument::Placement* named(const ClipLibraryDocument::Symbol& s, const std::string& name) {
    auto it =
        std::find_if(s.placements.begin(), s.placements.end(), [&](const auto& p) { return p.name == name; });
    return it == s.placements.end() ? nullptr : &*it;
}

// The paper tab's parts are clips of their own holding the title field, as the tab looks them up;
// the broken tab has none of them and the untitled one keeps its parts without fields.
TEST(SheetArtLibraryTest, ThePaperTabCarriesItsPartsAndTheirTitles) {
    struct Case {
        const char* name;
        contentgen::ClipLibrarySpec spec;
        bool parts, titles;
    };
    const Case cases[] = {
        {"intact", contentgen::miscTilesLibrary(), true, true},
        {"broken", contentgen::brokenMiscTilesLibrary(), false, false},
        {"untitled", contentgen::untitledMiscTilesLibrary(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = readBack(c.spec);
        const auto* tab = exported(doc, "PaperTab");
        ASSERT_NE(tab, nullptr);
        for (const char* part : {"size_mc", "on_mc", "off_mc"}) {
            const auto* p = named(*tab, part);
            ASSERT_EQ(p != nullptr, c.parts) << part;
            if (p == nullptr || std::string(part) == "size_mc")
                continue;
            EXPECT_EQ(p->kind, ClipLibraryDocument::Placement::Kind::Clip);
            EXPECT_EQ(named(doc.symbols.at(p->symbol), "label_tf") != nullptr, c.titles) << part;
        }
    }
}

// Each file's broken variant lacks the export (or the named parts) the widget needs and sits in a
// file of its own.
TEST(SheetArtLibraryTest, EveryFileHasItsExportsAndABrokenVariantWithout) {
    struct Case {
        contentgen::ClipLibrarySpec intact, broken;
        const char* exportName;
        const char* child; // a named child the broken variant loses, or null
    };
    const Case cases[] = {
        {contentgen::craftingTilesLibrary(), contentgen::brokenCraftingTilesLibrary(), "PageIndicator_on",
         nullptr},
        {contentgen::socialLibrary(), contentgen::brokenSocialLibrary(), "horiz_rule", nullptr},
        {contentgen::sheetFixtureLibrary(), contentgen::brokenSheetFixtureLibrary(), "SheetTile", "tile_btn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportName);
        EXPECT_NE(c.intact.file, c.broken.file);
        auto intact = readBack(c.intact);
        auto broken = readBack(c.broken);
        ASSERT_NE(exported(intact, c.exportName), nullptr);
        if (c.child == nullptr) {
            EXPECT_EQ(exported(broken, c.exportName), nullptr);
        } else {
            EXPECT_NE(named(*exported(intact, c.exportName), c.child), nullptr);
            EXPECT_NE(named(*exported(intact, c.exportName), "label_tf"), nullptr);
            ASSERT_NE(exported(broken, c.exportName), nullptr);
            EXPECT_EQ(named(*exported(broken, c.exportName), c.child), nullptr);
        }
    }
    EXPECT_NE(exported(readBack(contentgen::craftingTilesLibrary()), "PageIndicator_off"), nullptr);
}

// The game's own asset table gets the same art in its files.
TEST(SheetArtLibraryTest, TheGamesLibrariesAreDressedWithTheSheetArt) {
    contentgen::ClipLibrarySpec misc{"flash/swf/ui/tiles/1x/MiscTiles.clip",
                                     {{"MessageTab"}, {"PaperTab"}, {"InventoryTile"}}};
    contentgen::dressSheetArt(misc);
    auto doc = readBack(misc);
    ASSERT_NE(exported(doc, "PaperTab"), nullptr);
    EXPECT_NE(named(*exported(doc, "PaperTab"), "on_mc"), nullptr);
    EXPECT_NE(exported(doc, "MessageTab"), nullptr) << "the other placeholders stay";
}

} // namespace
