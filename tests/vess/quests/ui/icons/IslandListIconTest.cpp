// The kingdom entry on the generated location tiles: its label by kind of record, the lock of a
// locked kingdom and its removal for good, the selected face only for kingdoms with listed quests,
// and the places of picture, label and lock.
#include "vess/quests/ui/icons/IslandListIcon.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/quests/ui/icons/KingdomEntryFixture.h"
#include "vess/ui/base/BaseIconImage.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIcon.h"

namespace kingdomtest {
namespace {

using vess::quests::ui::icons::IslandListIcon;

class IslandListIconTest : public KingdomEntryFixture {
protected:
    // Each entry a test makes is listed here, including those built without entry(), so that
    // TearDown can dispose them.
    std::vector<std::shared_ptr<IslandListIcon>> made;

    // Entries go before the base TearDown, which clears the island manager and the text provider
    // they draw on.
    void TearDown() override {
        for (const auto& icon : made) {
            icon->dispose();
        }
        KingdomEntryFixture::TearDown();
    }
    // Returns an entry that is on the stage with its art in. A null island is allowed and stands
    // for the world entry.
    std::shared_ptr<IslandListIcon> entry(Island island, bool wide = false) {
        auto icon = r51core::assets::WaitingForAssetsSprite::create<IslandListIcon>(std::move(island), wide);
        stage->addChild(icon);
        made.push_back(icon);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        // After a failure the test goes on with an entry that is not ready.
        EXPECT_TRUE(settle([&] { return icon->isAllReady(); })) << "the entry's art and picture arrive";
        return icon;
    }
    // The tile carries the toolkit's darkening (filters are handed out as copies).
    static bool darkened(const IslandListIcon& icon) {
        // The matrices are compared by value. Comparing filter pointers would fail even on a
        // darkened tile, since filters() hands out copies.
        const auto& darken = vess::ui::VessButtonState::darkenFilter()->matrix;
        for (const auto& f : icon.tile()->filters()) {
            if (auto m = std::dynamic_pointer_cast<platform::ColorMatrixFilter>(f);
                m && m->matrix == darken) {
                return true;
            }
        }
        return false;
    }
    static bool lockShown(const IslandListIcon& icon) {
        // The symbol object may outlive its removal from the entry, so having one is not enough:
        // it must also be the entry's child.
        return icon.lockSymbol() && icon.lockSymbol()->parent() == &icon;
    }
};

TEST_F(IslandListIconTest, BothLabelsShowTheTextOfTheRecordsKind) {
    // Adds a tier-4 record and one with an empty key to the standard kingdoms. record("inkling")
    // below finds the first of them.
    seedKingdoms({island("inkling", 4, "t4"), island("", 1)});
    struct Case {
        const char* what;
        Island record;
        std::string text;
        std::string key;
    };
    // The texts come from the fixture's table: "Qel" from qel_title, "Inkling quests" from
    // T4_INKLING_QUESTS, "World" from WORLD_TITLE. The last two cases show that a missing record
    // and an empty key lead to the same entry, key "world" included.
    const std::vector<Case> cases = {
        {"a kingdom: its title", record("qel"), "Qel", "qel"},
        {"the tier-4 entry", record("inkling"), "Inkling quests", "inkling"},
        {"no record: the world", nullptr, "World", "world"},
        {"a record without key: the world", island(""), "World", "world"},
    };
    // The base face and the selected face each have their own label, so both are checked.
    // Otherwise a selected entry could show a wrong text unnoticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto icon = entry(c.record);
        ASSERT_TRUE(icon->label());
        ASSERT_TRUE(icon->selectedLabel());
        EXPECT_EQ(icon->label()->text(), c.text);
        EXPECT_EQ(icon->selectedLabel()->text(), c.text);
        EXPECT_TRUE(icon->label()->wordWrap()) << "wrapped on several lines";
        EXPECT_EQ(icon->getUniqueKey(), c.key);
        EXPECT_EQ(icon->name(), c.key) << "a script taps an entry by its kingdom's key";
    }
}

TEST_F(IslandListIconTest, TheTileIsTheNarrowOrTheWideLocationTileAndItsSelectedFaceReplacesTheBase) {
    seedKingdoms();
    // The same kingdom twice, so the tile is the only difference between the two entries.
    auto narrow = entry(record("qel"));
    auto wide = entry(record("qel"), true);
    ASSERT_TRUE(narrow->tile());
    ASSERT_TRUE(wide->tile());
    EXPECT_LT(narrow->tile()->width(), wide->tile()->width());
    for (const auto& icon : {narrow, wide}) {
        ASSERT_TRUE(icon->background());
        // Name and parent together show that the face comes from the tile's art and was not added
        // by the entry as a separate background.
        EXPECT_EQ(icon->background()->name(), "_selectedBG");
        EXPECT_EQ(icon->background()->parent(), icon->tile().get()) << "the tile's own face";
        EXPECT_FALSE(icon->background()->visible());
        EXPECT_EQ(icon->getChildIndex(icon->tile().get()), 0) << "beneath the entry's other parts";
    }
}

// A locked kingdom with listed quests: darkened, picture hidden, lock shown, tooltip naming it; the
// first (de)selection takes the lock away for good.
TEST_F(IslandListIconTest, ALockedKingdomLosesItsLockForGoodOnItsFirstSelection) {
    seedKingdoms();
    // qel is among the unlocks seeded by the fixture, so this entry is the control: no lock, no
    // darkening, no tooltip.
    auto open = entry(record("qel"));
    EXPECT_FALSE(open->locked());
    EXPECT_FALSE(darkened(*open));
    EXPECT_FALSE(lockShown(*open));
    EXPECT_TRUE(open->tooltipText().empty());

    // coldmere is not unlocked but has the seeded quest "qc". That quest is what lets its
    // selection take effect, in contrast to frostfen.
    auto locked = entry(record("coldmere"));
    EXPECT_TRUE(locked->locked());
    EXPECT_TRUE(darkened(*locked));
    EXPECT_TRUE(lockShown(*locked));
    EXPECT_FALSE(locked->icon()->visible()) << "the kingdom picture is hidden";
    // The text is the template "Unlock %kingdom% first" with the kingdom's title filled in.
    EXPECT_EQ(locked->tooltipText(), "Unlock Coldmere first");

    // The first call removes the lock. The deselection and the second selection show that it does
    // not come back, while face and picture keep changing places.
    for (bool value : {true, false, true}) {
        SCOPED_TRACE(value ? "selected" : "deselected");
        locked->setSelected(value);
        EXPECT_FALSE(locked->locked());
        EXPECT_FALSE(darkened(*locked));
        EXPECT_FALSE(lockShown(*locked));
        EXPECT_EQ(locked->background()->visible(), value) << "the selected face while selected";
        EXPECT_EQ(locked->icon()->visible(), !value) << "the picture only while not selected";
    }
}

TEST_F(IslandListIconTest, AKingdomWithoutListedQuestsIgnoresItsSelection) {
    seedKingdoms();
    // frostfen is locked like coldmere, but neither seeded quest is in it: "qa" is in qel and "qc"
    // in coldmere.
    auto quiet = entry(record("frostfen"));
    ASSERT_TRUE(quiet->locked());
    quiet->setSelected(true);
    // The request is dropped as a whole. The selected state stays false and the lock is not
    // touched, so the entry looks as it did when built.
    EXPECT_FALSE(quiet->selected());
    EXPECT_FALSE(quiet->background()->visible());
    EXPECT_TRUE(quiet->locked()) << "the lock stays";
    EXPECT_TRUE(darkened(*quiet));
    EXPECT_TRUE(lockShown(*quiet));
}

// A selection made before the art arrived is applied when it arrives; the lock comes after it.
TEST_F(IslandListIconTest, ASelectionBeforeTheArtIsAppliedWhenItArrives) {
    seedKingdoms();
    // Built by hand because entry() would wait for the art, and the selection has to come before
    // it.
    auto icon = r51core::assets::WaitingForAssetsSprite::create<IslandListIcon>(record("coldmere"));
    made.push_back(icon);
    // At this point there is neither a tile nor a face to switch. The entry can only remember the
    // value until its art is in.
    icon->setSelected(true);
    stage->addChild(icon);
    ASSERT_TRUE(settle([&] { return icon->isAllReady(); }));
    EXPECT_TRUE(icon->background()->visible());
    // Applying the remembered selection shows the face but does not count as the selection that
    // removes the lock. The next setSelected() call does, even with false.
    EXPECT_TRUE(icon->locked()) << "the entry as built shows the lock";
    icon->setSelected(false);
    EXPECT_FALSE(icon->locked());
}

// A long title shrinks into the tile; the label's box is its text, so that its centre is the text's.
TEST_F(IslandListIconTest, ThePictureSitsBottomLeftTheLabelCentredAndRaisedTheLockOnThePicturesLeft) {
    seedKingdoms();
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        // frostfen has the longest title of the fixture, "The frozen fens of the far north", so
        // that wrapping and shrinking really happen.
        auto icon = entry(record("frostfen"), wide);
        auto* tile = icon->tile().get();
        // All boxes are taken in the entry's own coordinates. Marks inside the tile and parts
        // outside it could not be compared otherwise.
        const auto mark = tile->getChildByName("imagePosition_mc")->getBounds(icon.get());
        const auto bg = tile->getChildByName("bg_mc")->getBounds(icon.get());
        const auto picture = icon->icon()->getBounds(icon.get());
        EXPECT_NEAR(picture.x, mark.x, 0.01);
        // Bottom edges are compared, y plus height, because the picture and its mark may differ in
        // height.
        EXPECT_NEAR(picture.y + picture.height, mark.y + mark.height, 0.01);
        const auto label = icon->label()->getBounds(icon.get());
        // Centre against centre: the label's middle lies LABEL_RAISE above the middle of the
        // tile's background.
        EXPECT_NEAR(label.y + label.height / 2, bg.y + bg.height / 2 - IslandListIcon::LABEL_RAISE, 0.01);
        EXPECT_NEAR(label.height, icon->label()->textHeight() + 4, 0.5) << "the box is the text";
        EXPECT_GT(icon->label()->numLines(), 1) << "wrapped";
        // Despite the raise, the whole label must stay within the background, at its top and at
        // its bottom.
        EXPECT_GE(label.y, bg.y);
        EXPECT_LE(label.y + label.height, bg.y + bg.height);
        // The kingdom is locked, so its picture is hidden, yet its bounds still give the place
        // that the lock is aligned to.
        const auto lock = icon->lockSymbol()->getBounds(icon.get());
        EXPECT_NEAR(lock.x, picture.x, 0.01);
    }
}

// Tiles without their named parts still give an entry: no labels, no face of their own, nothing
// thrown, the lock and the selection kept working.
TEST_F(IslandListIconTest, TilesWithoutTheirPartsStillGiveAnEntry) {
    seedKingdoms();
    using vess::datatypes::VessAssetDescriptorEnum;
    // Serves both tiles again without their named parts, in place of those from SetUp. This must
    // happen before an entry is made and loads its tile.
    for (const auto& ad : {VessAssetDescriptorEnum::sceneSelectorLocationTile(),
                           VessAssetDescriptorEnum::questBookLocationTile()}) {
        ASSERT_TRUE(serveGeneratedLibrary(ad, 0, withoutParts()));
    }
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        auto icon = entry(record("coldmere"), wide);
        ASSERT_TRUE(icon->tile());
        // Without the named fields both labels are null, so code that uses them has to check
        // first.
        EXPECT_FALSE(icon->label());
        EXPECT_FALSE(icon->selectedLabel());
        EXPECT_TRUE(icon->locked());
        icon->setSelected(true);
        // Runs the pending layout after the selection, so that a layout step relying on a missing
        // part would show up here.
        validate();
        EXPECT_FALSE(icon->locked());
        // The tile has no face to switch, so background() is a separate one and the selection
        // stays visible.
        EXPECT_TRUE(icon->background()->visible()) << "the column's own selection background";
    }
}

// The scene selector's kingdom is the same entry on the narrow tile.
TEST_F(IslandListIconTest, TheSceneSelectorsKingdomIsANarrowEntry) {
    seedKingdoms();
    // Made directly, since entry() builds an IslandListIcon. The constructor takes no width, and
    // the checks below show the narrow tile as its choice.
    auto icon =
        r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::sceneSelector::IslandScenesIcon>(
            record("coldmere"));
    // This compiles because IslandScenesIcon derives from IslandListIcon, so the same TearDown
    // disposes it.
    made.push_back(icon);
    stage->addChild(icon);
    ASSERT_TRUE(settle([&] { return icon->isAllReady(); }));
    EXPECT_FALSE(icon->useWideTiles());
    EXPECT_EQ(icon->label()->text(), "Coldmere");
    EXPECT_TRUE(icon->locked());
}

} // namespace
} // namespace kingdomtest
