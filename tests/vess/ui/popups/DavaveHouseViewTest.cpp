// The hub house page's parts: a building's score and readiness from its ranges and level, the
// trophy's and a missing building's tile on the generated art, the kingdom tile's figures and its
// lock laid on after the picture, and the order of the two lists.
#include "vess/ui/popups/views/DavaveHouseView.h"

#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "PopupArtFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/I18nManager.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/tiles/DavaveHouseUpgradeTile.h"
#include "vess/ui/tiles/KingdomProgressTile.h"

namespace {

using vess::datatypes::DavaveStructureUpgradeData;
using vess::datatypes::KingdomProgressData;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::DavaveHouseUpgradeTile;
using vess::ui::KingdomProgressTile;
using vess::ui::popups::DavaveHouseViewShared;

// Returns "(none)" when the art is null, the child is missing or the child is not a text field, so
// a missing field cannot be mistaken for an empty one, which gives "".
std::string textIn(const platform::DisplayObjectContainer* art, const char* name) {
    auto field = art ? std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(name)) : nullptr;
    return field ? field->text() : "(none)";
}

TEST(DavaveHouseScores, TheScoreShowsTheUpperBoundOfTheLevelsRangeAndReadinessNeedsAHigherEarnedLevel) {
    // The entries are pairs of lower and upper bound, one pair per level: level 1 is 0 to 10,
    // level 2 is 10 to 25, level 3 is 25 to 50. Score 12 at level 1 shows level 1's upper bound,
    // "12/10", and is ready because 12 lies in level 2's pair. Levels 0 and 4 have no pair, so the
    // score stands alone.
    const std::vector<std::string> ranges = {"0", "10", "10", "25", "25", "50"};
    struct Case {
        int level, score;
        const char* text;
        bool ready;
    };
    const Case cases[] = {
        {1, 5, "5/10", false},                      // level 1's range ends at 10
        {1, 12, "12/10", true},                     // 12 earns level 2: the button shows instead
        {3, 40, "40/50", false}, {0, 0, "0", true}, // every score earns level 1 at least
        {4, 60, "60", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.score));
        EXPECT_EQ(DavaveHouseUpgradeTile::scoreText(ranges, c.level, c.score), c.text);
        EXPECT_EQ(DavaveHouseUpgradeTile::isReady(ranges, c.level, c.score), c.ready);
    }
    EXPECT_EQ(DavaveHouseUpgradeTile::scoreText({"0", "0"}, 1, 3), "3") << "a bound of 0 is not shown";
}

TEST(DavaveHouseOrder, BuildingsGoByRankAndUnlockedKingdomsComeFirstKeepingTheirOrder) {
    // Given in rank order 5, 0, 2, so the expected 0, 2, 5 cannot come from leaving the list as it
    // is.
    std::vector<DavaveStructureUpgradeData> buildings(3);
    buildings[0].rank = 5;
    buildings[0].structureKey = "davave_trophy";
    buildings[1].rank = 0;
    buildings[1].structureKey = "davave_village";
    buildings[2].rank = 2;
    buildings[2].structureKey = "davave_social";
    std::vector<std::string> keys;
    for (const auto& b : DavaveHouseViewShared::orderUpgrades(buildings)) {
        keys.push_back(b.structureKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"davave_village", "davave_social", "davave_trophy"}));

    std::vector<KingdomProgressData> kingdoms;
    // Locked and unlocked are mixed, and within each group the names are not all in alphabetical
    // order: qel must stay before cairn. A sort by name, or one that does not keep equal entries
    // in place, would fail here.
    for (const auto& [key, locked] : std::vector<std::pair<std::string, bool>>{
             {"qel", true}, {"brim", false}, {"cairn", true}, {"dunmere", false}}) {
        KingdomProgressData k;
        k.kingdomKey = key;
        k.locked = locked;
        kingdoms.push_back(k);
    }
    keys.clear();
    for (const auto& k : DavaveHouseViewShared::orderKingdoms(kingdoms)) {
        keys.push_back(k.kingdomKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"brim", "dunmere", "qel", "cairn"}));
}

// Builds real tiles from generated art that a fake HTTP server hands out. A test fills a record,
// calls render(), then waitFor(), and reads the texts and children of the finished tile.
class DavaveHouseTilesTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // Loaded before any tile is made, because the expected labels "Coming soon" and "Kingdom
        // progress" come from these texts.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><COMING_SOON_NEW>Coming "
            "soon</COMING_SOON_NEW><UPGRADE>Upgrade</UPGRADE></generic>"
            "<davave_house><KINGDOM_PROGRESS>Kingdom progress</KINGDOM_PROGRESS></davave_house></texts>");
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::kingdomTile()));
        stage->addChild(container);
    }
    // Must be called before the tile asks for its picture. The address is worked out through the
    // catalog, since the path still holds $...$ placeholders. A path that is not served here makes
    // the picture fail, which one of the cases needs.
    void servePicture(const std::string& path) {
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *VessAssetDescriptorEnum::makeDescriptorForImageLoad(path, true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("picture", 40, 40));
        // Built from a begin and end pair, so zero bytes in the picture do not cut the string
        // short.
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // Puts the tile on the stage, then validates on every round until its assets are loaded and
    // its UI exists. Both are needed: the fields the tests read are created after the assets
    // arrive. The tile stays in the container until the caller disposes of it.
    template <class Tile> void waitFor(const std::shared_ptr<Tile>& tile) {
        container->addChild(tile);
        ASSERT_TRUE(pumpUntil(
            [&] {
                validate();
                return tile->isAllReady() && tile->uiCreated();
            },
            5000));
    }
};

TEST_F(DavaveHouseTilesTest, TheTrophyShowsComingSoonAndABuildingThePlayerLacksShowsItsScoreWithoutAButton) {
    struct Case {
        const char* key;
        const char* title;
        const char* score;
    };
    // Both cases use the same name and score, and just the key differs. The trophy therefore has
    // to replace the title "Social" and drop the score 5 because of its key alone.
    const Case cases[] = {{"davave_trophy", "Coming soon", ""}, {"davave_social", "Social", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        DavaveStructureUpgradeData record;
        record.structureKey = c.key;
        record.stuctureScore = 5;
        record.stuctureName = "Social";
        record.structureURL = "$CATALOG$/img/davave_buildings/$UISCALE$/" + std::string(c.key) + ".jxr";
        auto tile = r51core::assets::WaitingForAssetsSprite::create<DavaveHouseUpgradeTile>();
        tile->render(record);
        waitFor(tile);
        // Checked again before use: a failed ASSERT inside waitFor() leaves just that helper, and
        // this test would go on with null fields.
        ASSERT_TRUE(tile->titleField() && tile->scoreField() && tile->upgradeButton() && tile->scoreBox());
        EXPECT_EQ(tile->titleField()->text(), c.title);
        EXPECT_EQ(tile->scoreField()->text(), c.score);
        EXPECT_FALSE(tile->upgradeButton()->visible());
        EXPECT_TRUE(tile->scoreBox()->visible());
        tile->dispose();
    }
}

TEST_F(DavaveHouseTilesTest, AKingdomTileShowsItsFiguresAndALockedOneLiesUnderTheLockAfterItsPicture) {
    struct Case {
        const char* key;
        bool locked;
        bool picture; // served, else it fails
    };
    // The third case shows that the lock does not depend on the picture arriving: a failed load
    // must lock the tile as well.
    const Case cases[] = {
        {"open_served", false, true}, {"locked_served", true, true}, {"locked_failed", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        KingdomProgressData data;
        data.kingdomKey = c.key;
        data.kingdomName = "Qel";
        data.kingdomImageUrl =
            "$CATALOG$/img/kingdom/craftingThumbs/$UISCALE$/" + std::string(c.key) + ".jpg";
        // 150 is above the full mark on purpose: the text shows it as it is, "150%", while the bar
        // stops at scale 1.
        data.kingdomProgressPercent = c.locked ? 0 : 150;
        data.questProgress = c.locked ? 0 : 42;
        data.masteryProgress = "3/10";
        data.upgradeProgress = "1/6";
        data.characterPrgress = "0/2";
        data.locked = c.locked;
        if (c.picture) {
            servePicture(data.kingdomImageUrl);
        }
        auto tile = r51core::assets::WaitingForAssetsSprite::create<KingdomProgressTile>();
        tile->render(data);
        waitFor(tile);
        // The picture may settle after the tile itself is ready, and the lock is put on after it,
        // so the lock checks below must wait for this.
        ASSERT_TRUE(pumpUntil([&] { return tile->pictureSettled(); }, 5000)) << "loaded or failed, it ends";
        const auto* art = tile->art().get();
        EXPECT_EQ(textIn(art, "kingdom_name"), "Qel");
        EXPECT_EQ(textIn(art, "kingdom_progress_txt"), "Kingdom progress");
        EXPECT_EQ(textIn(art, "tf_progressbar"), c.locked ? "0%" : "150%");
        EXPECT_EQ(textIn(art, "tf_quest"), c.locked ? "0%" : "42%");
        EXPECT_EQ(textIn(art, "tf_mastery"), "3/10");
        EXPECT_EQ(textIn(art, "tf_upgrades"), "1/6");
        EXPECT_EQ(textIn(art, "tf_characters"), "0/2");
        ASSERT_TRUE(tile->progressBar());
        EXPECT_DOUBLE_EQ(tile->progressBar()->targetScale(), c.locked ? 0 : 1) << "a full bar at most";
        // Counts as locked if the overlay exists and is a direct child of the tile. An open tile
        // may have no overlay at all or one that is not attached.
        const bool lockOn = tile->lockOverlay() && tile->lockOverlay()->parent() == tile.get();
        EXPECT_EQ(lockOn, c.locked);
        if (c.locked) {
            EXPECT_DOUBLE_EQ(tile->lockOverlay()->alpha(), KingdomProgressTile::LOCK_ALPHA);
            ASSERT_TRUE(tile->lockIcon());
            EXPECT_EQ(tile->lockIcon()->parent(), tile.get());
            // A higher child index is drawn later, so the icon is not dimmed by the half of the
            // lock that shades the tile.
            EXPECT_GT(tile->getChildIndex(tile->lockIcon().get()),
                      tile->getChildIndex(tile->lockOverlay().get()))
                << "the icon above the shade";
        }
        tile->dispose();
    }
}

} // namespace
