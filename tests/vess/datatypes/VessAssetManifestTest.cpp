/*
 * Checks the manifest built from the descriptor table, which lists the clip libraries with their
 * labels, the packaged files, the sounds and the preloader particle. SetUp takes one manifest per
 * test and indexes its libraries by asset id. The tests then compare it with the table's rows or
 * with fixed counts and paths. A new library, label or sound therefore needs its numbers here
 * changed too.
 */
#include "vess/datatypes/VessAssetManifest.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::datatypes {
namespace {

using E = VessAssetDescriptorEnum;
using Labels = std::vector<std::string>;

class VessAssetManifestTest : public ::testing::Test {
protected:
    platform::DebugOutput::Sink previous;
    VessAssetManifest manifest;
    // Points into the manifest member above, so the manifest's library list must not be changed or
    // replaced once this index is filled.
    std::map<std::string, const VessAssetManifest::ClipLibrary*> libraries;

    void SetUp() override {
        previous = platform::DebugOutput::setSink([](std::string_view) {});
        manifest = E::contentManifest();
        for (const auto& library : manifest.clipLibraries) {
            libraries[library.assetID] = &library;
        }
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(previous)); }

    [[nodiscard]] const VessAssetManifest::ClipLibrary&
    library(const std::string& pathWithoutExtension) const {
        // The index is keyed by the full asset id, so the clip extension is added here and callers
        // pass the path without it.
        auto it = libraries.find(pathWithoutExtension + E::CLIP_EXTENSION);
        if (it == libraries.end()) {
            // The method returns a reference and has nothing to return for a missing library. The
            // exception ends the test as failed and names the path.
            throw std::runtime_error("no library " + pathWithoutExtension);
        }
        return *it->second;
    }
};

// Every library the table names, once, with every label its rows ask for, so that no row of the
// table fails to load from generated content; the five font libraries carry no label.
TEST_F(VessAssetManifestTest, EveryLibraryOfTheTableIsListedWithTheLabelsOfItsRows) {
    EXPECT_EQ(manifest.clipLibraries.size(), 62u + 5u);
    // A repeated asset id would fold into one map entry and make the index smaller than the list.
    EXPECT_EQ(libraries.size(), manifest.clipLibraries.size()); // no library twice
    for (const auto& row : E::allRows()) {
        // Single files are not clip libraries, so they have no entry to look up.
        if (row.kind == E::Kind::Single) {
            continue;
        }
        auto it = libraries.find(row.ad->assetID());
        ASSERT_NE(it, libraries.end()) << row.name;
        if (row.kind == E::Kind::Symbol) {
            const auto& labels = it->second->labels;
            // Exactly one: 0 means that a row's symbol is missing, 2 that a symbol shared by two
            // rows was listed twice.
            EXPECT_EQ(std::count(labels.begin(), labels.end(), row.ad->exportName()), 1) << row.name;
        }
    }
    EXPECT_EQ(library("$FLASH$/swf/tutorial/$UISCALE$/Hand_gesture_animations").labels,
              (Labels{"handZoom", "handSwipe"}));
    EXPECT_EQ(library("$FLASH$/swf/shared/$UISCALE$/QuestAssets").labels.size(), 8u); // "CTAArrow" once
    EXPECT_EQ(library("$FLASH$/swf/ui/hud/$PLATFORM$/$UISCALE$/HUD_Device").labels, Labels{"optionsBtn"});
    EXPECT_EQ(library("$FLASH$/swf/hog/$UISCALE$/HogSceneFinish").labels.back(), "Add Friend");
    for (const char* fonts : {"latin", "ja_jp", "ko_kr", "ru_ru", "zh_tw"}) {
        EXPECT_TRUE(library(std::string("$FLASH$/embededFonts/") + fonts).labels.empty()) << fonts;
    }
}

TEST_F(VessAssetManifestTest, PackagedFilesAreMarked) {
    std::vector<std::string> packaged;
    for (const auto& l : manifest.clipLibraries) {
        if (l.packaged) {
            packaged.push_back(l.assetID);
        }
    }
    EXPECT_EQ(packaged,
              std::vector<std::string>{"app:/$BUNDLED$/common/ui/popups/$UISCALE$/General_Popup.clip"});
    // One label for each of the twelve symbols the table derives from this popup library.
    EXPECT_EQ(library("app:/$BUNDLED$/common/ui/popups/$UISCALE$/General_Popup").labels.size(), 12u);
    EXPECT_EQ(manifest.packagedFiles,
              (std::vector<std::string>{"app:/$BUNDLED$/common/ui/video/$UISCALE$/video_skip.png",
                                        "app:/$BUNDLED$/icons/icon114x114.png"}));
}

TEST_F(VessAssetManifestTest, TheNinetyFiveSoundsLieInTheirFolders) {
    ASSERT_EQ(manifest.sounds.size(), 95u);
    EXPECT_EQ(std::set<std::string>(manifest.sounds.begin(), manifest.sounds.end()).size(), 95u);
    std::map<std::string, int> perFolder;
    for (const auto& path : manifest.sounds) {
        const std::string root = "$CATALOG$/sounds/";
        ASSERT_EQ(path.rfind(root, 0), 0u) << path;
        // Searches from the end of the root, so the folder is the first part after it. For a path
        // such as $CATALOG$/sounds/UI/BV_UI_x.mp3 this gives the folder UI and the file
        // BV_UI_x.mp3.
        const auto slash = path.find('/', root.size());
        ASSERT_NE(slash, std::string::npos) << path;
        const std::string folder = path.substr(root.size(), slash - root.size());
        const std::string file = path.substr(slash + 1);
        ++perFolder[folder];
        // The length check comes first because file.size() - 4 would wrap around for a shorter
        // name. It also rejects a bare extension.
        EXPECT_TRUE(file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0) << path;
        const std::map<std::string, std::string> prefixes = {
            {"UI", "BV_UI_"}, {"SFX", "BV_SFX_"}, {"Music", "BV_MUS_"}, {"Ambience", "BV_AMB_"}};
        // Ends the test on an unknown folder, so the at() below cannot throw.
        ASSERT_EQ(prefixes.count(folder), 1u) << path;
        EXPECT_EQ(file.rfind(prefixes.at(folder), 0), 0u) << path;
    }
    // The four counts add up to the 95 sounds checked above.
    EXPECT_EQ(perFolder,
              (std::map<std::string, int>{{"UI", 50}, {"SFX", 43}, {"Music", 1}, {"Ambience", 1}}));
}

TEST_F(VessAssetManifestTest, ThePreloaderParticleComesWithItsTexture) {
    // Must hold before element 0 is read.
    ASSERT_EQ(manifest.preloaderParticles.size(), 1u);
    EXPECT_EQ(manifest.preloaderParticles[0].pex, E::magGlassHintPex()->assetID());
    EXPECT_EQ(manifest.preloaderParticles[0].texture, E::magGlassHintPng()->assetID());
}

} // namespace
} // namespace vess::datatypes
