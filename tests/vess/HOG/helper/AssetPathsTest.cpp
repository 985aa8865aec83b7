#include "vess/HOG/helper/AssetPaths.h"

#include <gtest/gtest.h>

#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"

namespace {

using vess::HOG::helper::AssetPaths;

class AssetPathsTest : public assettest::AssetFixture {
protected:
    void TearDown() override {
        AssetPaths::HOG_SCENE_FOLDER.reset();
        AssetPaths::EFFECTS_FOLDER.reset();
        AssetPaths::PARTICLES_FOLDER.reset();
        AssetFixture::TearDown();
    }
};

// The roots are resolved before the downloaded catalogue is in, and no catalogue lists a folder:
// each start used to warn three times about revisions a folder never has.
TEST_F(AssetPathsTest, TheFolderRootsAreTheirCdnAddressesWithoutARevisionWarning) {
    setLaunch(1);
    startPipeline();
    AssetPaths::initializePaths();
    const std::string cdn = assettest::CDN;
    EXPECT_EQ(AssetPaths::HOG_SCENE_FOLDER, cdn + "/catalog/assets/scenes/");
    EXPECT_EQ(AssetPaths::EFFECTS_FOLDER, cdn + "/catalog/assets/effects/");
    EXPECT_EQ(AssetPaths::PARTICLES_FOLDER, cdn + "/catalog/assets/particles/");
    EXPECT_FALSE(logger->has("Revision number not found")) << "a folder has no revision to look up";
}

} // namespace
