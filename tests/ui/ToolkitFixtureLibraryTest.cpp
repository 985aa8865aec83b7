#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClipLibraryWriter.h"
#include "platform/media/ClipLibraryReader.h"

namespace {

using platform::media::ClipLibraryDocument;
using Kind = ClipLibraryDocument::Placement::Kind;

// The written library read back through the client's own checks.
ClipLibraryDocument readBack(const contentgen::ClipLibrarySpec& spec) {
    return platform::media::ClipLibraryReader::read(contentgen::writeClipLibrary(spec));
}

std::vector<std::string> namesOf(const ClipLibraryDocument::Symbol& symbol) {
    std::vector<std::string> names;
    for (const auto& p : symbol.placements)
        names.push_back(p.name);
    return names;
}

const ClipLibraryDocument::Placement* named(const ClipLibraryDocument::Symbol& s, const std::string& name) {
    auto it =
        std::find_if(s.placements.begin(), s.placements.end(), [&](const auto& p) { return p.name == name; });
    return it == s.placements.end() ? nullptr : &*it;
}

// Three panel sizes, each with its close button inside the panel's top right corner.
TEST(ToolkitFixtureLibraryTest, PanelsOfThreeSizesWithACloseButtonInside) {
    auto spec = contentgen::toolkitFixtureLibrary();
    auto doc = readBack(spec);
    ASSERT_EQ(spec.symbols.size(), 3u);
    std::vector<double> widths;
    for (std::size_t i = 0; i < spec.symbols.size(); ++i) {
        SCOPED_TRACE(spec.symbols[i].name);
        const auto& symbol = doc.symbols.at(i);
        const auto* background = named(symbol, "background");
        const auto* close = named(symbol, "close_btn");
        ASSERT_TRUE(background && close);
        EXPECT_EQ(close->kind, Kind::Shape);
        EXPECT_GE(close->x, 0);
        EXPECT_LE(close->x + close->width, background->width);
        EXPECT_LE(close->y + close->height, background->height);
        EXPECT_NE(close->colour, background->colour);
        widths.push_back(background->width);
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_TRUE(std::adjacent_find(widths.begin(), widths.end()) == widths.end())
        << "two panels share a size";
}

// The broken variant still reads and still draws its parts, but a look-up by any name finds
// nothing; the intact symbols beside it keep their names.
TEST(ToolkitFixtureLibraryTest, TheBrokenVariantHasNoNamedChildren) {
    auto intact = contentgen::toolkitFixtureLibrary();
    auto broken = contentgen::withoutNamedChildren(intact);
    auto mixed = intact;
    mixed.symbols[1].withoutNamedChildren = true;
    auto brokenDoc = readBack(broken);
    auto mixedDoc = readBack(mixed);
    for (std::size_t i = 0; i < broken.symbols.size(); ++i) {
        SCOPED_TRACE(broken.symbols[i].name);
        const auto& symbol = brokenDoc.symbols.at(i);
        EXPECT_FALSE(symbol.placements.empty());
        for (const auto& name : namesOf(symbol))
            EXPECT_EQ(name, "");
        EXPECT_EQ(named(mixedDoc.symbols.at(i), "close_btn") == nullptr, i == 1);
    }
    // The exports and the root's labels are the symbol names, broken or not.
    ASSERT_EQ(brokenDoc.exports.size(), broken.symbols.size());
    for (std::size_t i = 0; i < broken.symbols.size(); ++i)
        EXPECT_EQ(brokenDoc.exports[i].name, broken.symbols[i].name);
}

// Button faces with an authored label field over their middle on the first frame; one label at half scale
// with a box twice the visible one; one clip without the "_disabled" frame; the broken variant without the
// field.
TEST(ToolkitFixtureLibraryTest, ButtonsCarryTheirLabelFieldAndFrames) {
    auto spec = contentgen::toolkitButtonLibrary();
    auto doc = readBack(spec);
    ASSERT_EQ(spec.symbols.size(), 3u);
    struct Case {
        const char* name;
        double scale;
        bool disabledFrame;
    };
    const Case cases[] = {
        {"ButtonGreen", 1, true}, {"ButtonHalf", 0.5, true}, {"ButtonNoDisabled", 1, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(doc.exports.at(i).name, c.name);
        const auto& symbol = doc.symbols.at(i);
        const auto* background = named(symbol, "background");
        const auto* label = named(symbol, "label_tf");
        ASSERT_TRUE(background && label);
        EXPECT_EQ(label->kind, Kind::TextField);
        EXPECT_EQ(label->scaleX, c.scale);
        EXPECT_DOUBLE_EQ(label->text.width * c.scale, background->width - 16);
        EXPECT_EQ(label->firstFrame, 1);
        EXPECT_EQ(label->lastFrame, 1);
        bool hasDisabled = std::any_of(symbol.labels.begin(), symbol.labels.end(),
                                       [](const auto& l) { return l.name == "_disabled"; });
        EXPECT_EQ(hasDisabled, c.disabledFrame);
        EXPECT_EQ(named(readBack(contentgen::withoutNamedChildren(spec)).symbols.at(i), "label_tf"), nullptr);
    }
}

TEST(ToolkitFixtureLibraryTest, TooltipArtAtBothUiScales) {
    for (const char* scale : {"1x", "2x"}) {
        SCOPED_TRACE(scale);
        auto spec = contentgen::tooltipLibrary(scale);
        EXPECT_EQ(spec.file, std::string("flash/swf/ui/components/") + scale + "/ToolTips.clip");
        auto doc = readBack(spec);
        ASSERT_EQ(doc.exports.size(), 2u);
        EXPECT_EQ(doc.exports[0].name, "ToolTip_Body");
        EXPECT_EQ(doc.exports[1].name, "Down_Arrow");
        double k = std::string(scale) == "2x" ? 2 : 1;
        EXPECT_EQ(named(doc.symbols.at(0), "background")->width, 120 * k);
        EXPECT_EQ(named(doc.symbols.at(1), "background")->height, 10 * k);
        EXPECT_EQ(doc.symbols.at(0).placements.size(), 1u) << "plain: the background alone";
    }
}

} // namespace
