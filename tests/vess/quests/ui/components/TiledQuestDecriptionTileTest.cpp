// The chains' tile base on the generated art: its place in the chain from the data, its seven parts
// found and hidden for the kinds to show, its width, and no taps of its own.
#include "vess/quests/ui/components/TiledQuestDecriptionTile.h"

#include <memory>

#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::quests::ui::components::TiledQuestDecriptionTile;

// Loads the tile's generated clip library through the asset queue and checks the tile once its art
// stands. The helper creates a tile, gives it its index as data and pumps loading and layout until
// the UI is created; until then the width is 0. The test then reads the place, the width, the
// parts and the tap settings, and disposes of the tile before the next index.
class ChainTile : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        // A fatal failure here keeps the test body from running without its art.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::T4Tile()));
    }
    std::shared_ptr<TiledQuestDecriptionTile> tile(double index) {
        auto t = r51core::assets::WaitingForAssetsSprite::create<TiledQuestDecriptionTile>();
        EXPECT_EQ(t->getTileWidth(), 0) << "no art yet";
        platform::amf::Value data = platform::amf::Value::object();
        data.set("index", platform::amf::Value(index));
        t->render(data);
        // At most 300 rounds, so art that never arrives fails the check below instead of hanging.
        for (int i = 0; i < 300 && !t->uiCreated(); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(t->uiCreated());
        return t;
    }
};

TEST_F(ChainTile, TheTileTakesItsWholePlaceInTheChainAndHidesItsPartsForTheKindsToShow) {
    // A fractional index is cut to its whole part: 2.7 gives 2, not 3.
    for (const auto& [index, expected] : {std::pair{3.0, 3}, std::pair{2.7, 2}, std::pair{0.0, 0}}) {
        SCOPED_TRACE(index);
        auto t = tile(index);
        EXPECT_EQ(t->questIndex(), expected);
        EXPECT_GT(t->getTileWidth(), 0);
        // The casts give the list one element type, which parts of different classes need.
        for (const auto& part :
             {std::static_pointer_cast<platform::DisplayObject>(t->imageHolder()),
              std::static_pointer_cast<platform::DisplayObject>(t->revisitItem()), t->nextBigCircle(),
              t->nextNext(), std::static_pointer_cast<platform::DisplayObject>(t->initialStateInner()),
              std::static_pointer_cast<platform::DisplayObject>(t->initialStateEdge())}) {
            ASSERT_TRUE(part);
            EXPECT_FALSE(part->visible()) << part->name();
        }
        EXPECT_FALSE(t->mouseEnabled()) << "no taps until a kind turns them on";
        EXPECT_FALSE(t->buttonMode());
        t->dispose();
    }
}

} // namespace
