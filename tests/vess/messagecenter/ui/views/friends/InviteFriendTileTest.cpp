// The invite tile on the generated social art: a person record shows the name and the picture fitted
// in its frame and takes taps that flip the mark; anything else leaves the tile hidden and deaf; a
// picture from outside the catalogue is never asked for.
#include "vess/messagecenter/ui/views/friends/InviteFriendTile.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/ui/base/text/CustomTextField.h"

namespace pickertest {
namespace {

using platform::amf::Value;
using vess::messagecenter::friends::InviteFriendTile;

// Holds what the tests share: a catalogue that can serve one picture, a person to show, and a list
// of the tiles made. The tiles are built one at a time through made(), without a picker around
// them.
class InviteFriendTileTest : public PickerFixture {
protected:
    // SetUp serves this address and the tests put the same string in the person's record, so the
    // two must stay equal for the picture to arrive.
    static constexpr const char* PICTURE = "$CATALOG$/img/test/wide.png";

    // The base goes first, since the tile's library and the picture are served through what it
    // sets up. The picture's web address is worked out by the catalogue from the descriptor, so
    // the test does not depend on how such an address is put together.
    void SetUp() override {
        PickerFixture::SetUp();
        serveAny(vess::datatypes::VessAssetDescriptorEnum::inviteFriendTile());
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("wide", 200, 100));
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                        *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(PICTURE, true)),
                    platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // The base disposes the views made by its own build(), and these tiles never pass through
    // that, so they are disposed here while the base's services still stand.
    void TearDown() override {
        for (auto& tile : tiles_) {
            tile->dispose();
        }
        PickerFixture::TearDown();
    }

    // The name carries markup on purpose, so that a tile which read it as formatted text would
    // show something else. With no argument the picture stays empty, which stands for a person
    // without one.
    static r51core::social::SocialUserVOPtr person(const std::string& picture = {}) {
        auto p = std::make_shared<r51core::social::SocialUserVO>();
        p->socialId = "9000";
        p->snType = 8;
        p->name = "<b>Ann</b>";
        p->picture = picture;
        return p;
    }
    // Takes the tile from the factory in the creation data, notes it for TearDown, puts it on the
    // stage and then renders the data. A record the tile refuses must still get as far as
    // uiCreated, because the tests of refused data come through here too.
    std::shared_ptr<InviteFriendTile> made(const Value& data) {
        auto tile =
            std::dynamic_pointer_cast<InviteFriendTile>(InviteFriendTile::creationData(nullptr).tileClass());
        EXPECT_FALSE(tile->mouseEnabled()) << "a new tile takes no taps";
        tiles_.push_back(tile);
        stage->addChild(tile);
        tile->render(data);
        EXPECT_TRUE(pumpUntil([&] { return tile->uiCreated(); })) << "the tile was never built";
        // Being built does not mean that the picture has come, so time runs on a little before the
        // tile is handed out.
        pump(500);
        return tile;
    }

    // Looks through the holder's direct children for the first bitmap. Null means no holder or no
    // bitmap yet, so a test can wait for it to turn into a picture or check that it stays null.
    static std::shared_ptr<platform::Bitmap> pictureIn(const InviteFriendTile& tile) {
        const auto& holder = tile.thumbHolder();
        for (int i = 0; holder && i < holder->numChildren(); ++i) {
            if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(holder->getChildAt(i))) {
                return bitmap;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<InviteFriendTile>> tiles_;
};

TEST_F(InviteFriendTileTest, APersonShowsTheNameAsTextAndTheMarkFlipsWithEveryTap) {
    const auto tile = made(InviteFriendTile::personRecord(person()));
    ASSERT_TRUE(tile->getFriend());
    EXPECT_EQ(tile->getFriend()->socialId, "9000");
    EXPECT_EQ(tile->getFriend()->snType, 8U);
    EXPECT_TRUE(tile->visible());
    EXPECT_TRUE(tile->mouseEnabled());
    EXPECT_FALSE(tile->mouseChildren()) << "the tile takes the taps, not its parts";
    ASSERT_TRUE(tile->titleField());
    EXPECT_EQ(tile->titleField()->text(), "<b>Ann</b>") << "another player's name is plain text";
    EXPECT_DOUBLE_EQ(tile->tileWidth(), 120);
    EXPECT_DOUBLE_EQ(tile->tileHeight(), 140);
    ASSERT_TRUE(tile->highlightMark());
    // The state is checked before the tap, so the first round sees the untouched tile and the next
    // three see the outcome of the tap before them. The fourth tap is made but its outcome is not
    // checked.
    for (const bool expected : {false, true, false, true}) {
        EXPECT_EQ(tile->selected(), expected);
        EXPECT_EQ(tile->highlightMark()->visible(), expected) << "the mark shows exactly while selected";
        tap(*tile);
    }
    EXPECT_TRUE(tile->pictureUrl().empty()) << "no picture of its own, none asked for";
}

TEST_F(InviteFriendTileTest, ThePictureIsFittedIntoTheFrameLessItsPaddingAndCentred) {
    const auto tile = made(InviteFriendTile::personRecord(person(PICTURE)));
    EXPECT_EQ(tile->pictureUrl(), PICTURE);
    // The tile may be ready before its picture, so the arrival is waited for on its own before
    // anything is measured.
    ASSERT_TRUE(pumpUntil([&] { return pictureIn(*tile) != nullptr; })) << "the picture never arrived";
    const auto picture = pictureIn(*tile);
    // The frame is 100 x 100: a 200 x 100 picture fits 92 wide, half as high, centred.
    EXPECT_NEAR(picture->width(), 92, 0.5);
    EXPECT_NEAR(picture->height(), 46, 0.5);
    EXPECT_NEAR(picture->x(), 4, 0.5);
    // The scale is 92 / 200 = 0.46, which makes the height 46. The margins are then (100 - 92) / 2
    // = 4 at the side and (100 - 46) / 2 = 27 above.
    EXPECT_NEAR(picture->y(), 27, 0.5);
}

TEST_F(InviteFriendTileTest, APictureFromOutsideTheCatalogueIsNotAskedFor) {
    // One address on another host, one that starts like a catalogue address but climbs out of it,
    // and one local file. The second shows that the right beginning is not enough.
    for (const char* address :
         {"https://elsewhere.example/ann.png", "$CATALOG$/../secrets/ann.png", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        const auto tile = made(InviteFriendTile::personRecord(person(address)));
        EXPECT_TRUE(tile->pictureUrl().empty());
        // Absence cannot be waited for, so the tile gets a further stretch of time in which a
        // picture could have turned up.
        pump(500);
        EXPECT_FALSE(pictureIn(*tile));
    }
}

// The untyped object carries the same id and a name, and the typed one has another type's name, so
// having the right fields does not make a person record. A null person must end the same way.
TEST_F(InviteFriendTileTest, DataThatIsNoPersonRecordLeavesTheTileHiddenAndDeaf) {
    auto other = Value::typedObject("RequestVO");
    other.set("name", Value::string("Ann"));
    auto untyped = Value::object();
    untyped.set("socialId", Value::string("9000"));
    untyped.set("name", Value::string("Ann"));
    for (const auto& [what, data] :
         std::vector<std::pair<std::string, Value>>{{"no person", InviteFriendTile::personRecord(nullptr)},
                                                    {"a social id alone", Value::string("9000")},
                                                    {"an untyped object", untyped},
                                                    {"another record", other}}) {
        SCOPED_TRACE(what);
        const auto tile = made(data);
        EXPECT_FALSE(tile->getFriend());
        EXPECT_FALSE(tile->visible());
        EXPECT_FALSE(tile->mouseEnabled());
        // The click is dispatched on the tile itself, so the check does not rest on mouseEnabled
        // alone: a listener that still answered would flip the mark.
        tap(*tile);
        EXPECT_FALSE(tile->selected());
    }
}

} // namespace
} // namespace pickertest
