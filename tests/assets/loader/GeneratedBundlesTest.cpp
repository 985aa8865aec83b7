/*
 * Reads the bundles of a generated world through the real loader and checks that they are
 * complete. The first test walks all the bundles, the second looks closely at one structure, and
 * the third uploads in-file textures through a provider on the GL fixture. The world is shared
 * with other tests, so nothing here may write to it.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/BundledSpriteSheetTextureProvider.h"
#include "assets/textures/TextureFixture.h"
#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/CollisonUtils.h"
#include "r51/assetdata/data/TextFieldAssetData.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using assets::loader::BaseAssetLoader;
using namespace r51::assetdata::data;

namespace {

// The generated world, shared by the program's tests, which only read it.
const fs::path& world() {
    return testsupport::sharedWorld(7);
}

BaseAssetLoader::ReadResult readFile(const fs::path& p) {
    // Binary mode keeps the bytes unchanged on every platform. Opening a missing file does not
    // throw; it only gives an empty byte array.
    std::ifstream f(p, std::ios::binary);
    platform::ByteArray bytes(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), {}));
    return BaseAssetLoader::readBundle(bytes, p.parent_path().string() + "/");
}

// Directory order is not fixed, so "first" means some matching bundle, not a certain one. The
// result is an empty path when none matches.
fs::path firstBundle(const std::string& kind) {
    const fs::path root = world() / "catalog/assets" / kind;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // The full-scale folder of a kind (at most <name>/<os>/<scale>/), not the world map's small
        // pictures beside it nor the per-level folders one level deeper.
        const auto rel = fs::relative(e.path(), root);
        if (e.path().filename() == "scene_definition.ba" &&
            e.path().string().find("/thumb_") == std::string::npos &&
            std::distance(rel.begin(), rel.end()) <= 4) {
            return e.path();
        }
    }
    return {};
}

} // namespace

TEST(GeneratedBundlesTest, EveryGeneratedBundleReadsWithARootAndItsTextures) {
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(world() / "catalog/assets")) {
        if (e.path().filename() != "scene_definition.ba" ||
            e.path().string().find("/test/failing/") != std::string::npos ||
            e.path().string().find("/scenes/test_failing_scene/") != std::string::npos) {
            continue; // the folders that never load lack their texture on purpose
        }
        SCOPED_TRACE(e.path().string());
        ++count;
        auto md = readFile(e.path()).metaData;
        ASSERT_TRUE(md);
        ASSERT_TRUE(md->rootAssetData);
        // Some bundles keep their textures as separate files in the same folder. For those it is
        // enough that each file exists, and the checks on in-file bytes are skipped.
        if (md->texturesBesideFile()) {
            for (const auto& img : md->imgDataList) {
                EXPECT_TRUE(fs::exists(e.path().parent_path() / (img->fileName + ".atf")));
            }
            continue;
        }
        auto textures = md->textureList()->getAllTextureBytes();
        ASSERT_FALSE(textures.empty());
        const bool atf = md->type == "atf";
        // A bundle does not mix formats: either all of its textures are ATF or none is.
        EXPECT_EQ(md->textureList()->getATFTextures().size(), atf ? textures.size() : 0u);
        for (const auto& img : md->imgDataList) {
            EXPECT_NE(md->textureList()->getTextureBytesByKey(img->fileName), nullptr) << img->fileName;
        }
    }
    // Without this the test would also pass if the walk had found no bundles at all.
    EXPECT_GT(count, 4);
}

TEST(GeneratedBundlesTest, AStructureBundleHasItsTapAreaClipAndTextBox) {
    const fs::path p = firstBundle("structures");
    ASSERT_FALSE(p.empty());
    auto md = readFile(p).metaData;
    auto root = md->rootAssetData;
    // The order of the children is fixed: body, clip, text box. The checks below rely on these
    // indexes.
    ASSERT_EQ(root->_children.size(), 3u);
    EXPECT_EQ(root->_children[0]->_name, "body");
    // The tap area is stored under "collision_" and the root's name, and covers the full 64 by 64
    // square.
    RectangleData r = CollisonUtils::getBoundRect(root->_collisionData, "collision_" + root->_name);
    EXPECT_EQ(std::vector<double>({r.x, r.y, r.width, r.height}), std::vector<double>({0, 0, 64, 64}));
    const auto& grid = *md->imageContourDataDict.at(root->_name + "_body");
    // The point (32, 32) is the middle of the 64-pixel square and (1, 1) is almost its corner.
    // Together they show that the contour follows the shape and not just its box.
    EXPECT_TRUE(CollisonUtils::hitImageContour(&grid, 32, 32)) << "the centre is solid";
    EXPECT_FALSE(CollisonUtils::hitImageContour(&grid, 1, 1)) << "a corner is not";
    auto clip = std::dynamic_pointer_cast<AnimatedAssetData>(root->_children[1]);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->numFrames(), 2u);
    // The label gives a frame number counted from 1, so "idle" is the first of the two frames.
    EXPECT_EQ(clip->_frameIndexes.at("idle"), 1);
    EXPECT_FALSE(clip->holdsOnFrame());
    auto text = std::dynamic_pointer_cast<TextFieldAssetData>(root->_children[2]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, root->_name);
    EXPECT_EQ(text->defaultTextFormat->size, 14);
    ASSERT_EQ(text->nativeFilters.size(), 1u);
    EXPECT_EQ(text->nativeFilters[0]->className, "GlowFilter");
    EXPECT_EQ(root->getImageKeys(), (std::vector<std::string>{root->_name + "_body"}));
}

using GeneratedTexturesTest = texfix::TextureTest;

TEST_F(GeneratedTexturesTest, GeneratedInFileTexturesUploadThroughAProvider) {
    for (const char* kind : {"structures", "islands", "scenes", "gpu_symbols"}) {
        SCOPED_TRACE(kind);
        auto md = readFile(firstBundle(kind)).metaData;
        ASSERT_TRUE(md);
        // The provider receives its own copy of the contour dictionary, so it does not depend on
        // `md`, which ends with each turn of the loop.
        auto p = std::make_shared<assets::textures::SpriteSheetTextureProviderV2>(
            std::string(kind) + "/", md->type, md->imgDataList,
            std::make_shared<const ContourDictionary>(md->imageContourDataDict), md->mapTxrs,
            [this, kind] { log.push_back(std::string("ready ") + kind); },
            [this, kind] { log.push_back(std::string("failed ") + kind); });
        // The fixture's list keeps the provider alive beyond this turn of the loop.
        providers.push_back(p);
        p->init();
        // Loading goes on over several frames after init, so the ready callback is expected within
        // these four ticks. The check on the last log entry also tells ready from failed.
        for (int i = 0; i < 4; ++i) {
            frameTick();
        }
        ASSERT_EQ(log.back(), std::string("ready ") + kind);
        auto t = p->getTextureFromKey(md->imgDataList.front()->name);
        ASSERT_TRUE(t);
        // The image is a region of a larger sheet and not a texture of its own.
        EXPECT_FALSE(t->isRoot());
    }
}
