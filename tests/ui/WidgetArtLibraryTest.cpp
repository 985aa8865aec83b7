#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "WidgetArt.h"
#include "platform/media/ClipLibraryReader.h"

namespace {

using platform::media::ClipLibraryDocument;

ClipLibraryDocument readBack(const contentgen::ClipLibrarySpec& spec) {
    return platform::media::ClipLibraryReader::read(contentgen::writeClipLibrary(spec));
}

const ClipLibraryDocument::Placement* named(const ClipLibraryDocument::Symbol& s, const std::string& name) {
    auto it =
        std::find_if(s.placements.begin(), s.placements.end(), [&](const auto& p) { return p.name == name; });
    return it == s.placements.end() ? nullptr : &*it;
}

// The widgets' art as the client reads it: the label button's field, the bar of 100 bar frames
// followed by its flourish, and the broken variant whose button has no field to write into.
TEST(WidgetArtLibraryTest, TheLabelButtonAndTheFrameBarCarryWhatTheWidgetsLookUp) {
    auto spec = contentgen::widgetArtLibrary();
    auto doc = readBack(spec);
    ASSERT_EQ(doc.exports.size(), 5u);
    EXPECT_EQ(doc.exports[0].name, "LabelButton");
    const auto* label = named(doc.symbols.at(0), "label_tf");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, ClipLibraryDocument::Placement::Kind::TextField);

    const auto& star = doc.symbols.at(3);
    EXPECT_EQ(doc.exports[3].name, "StarBar");
    EXPECT_EQ(star.frameCount, 130);
    EXPECT_EQ(star.labels.at(99).name, "bar100");
    EXPECT_EQ(star.labels.at(100).name, "flourish1");

    auto broken = readBack(contentgen::brokenWidgetArtLibrary());
    EXPECT_EQ(named(broken.symbols.at(0), "label_tf"), nullptr);
    EXPECT_NE(contentgen::brokenWidgetArtLibrary().file, spec.file);
}

} // namespace
