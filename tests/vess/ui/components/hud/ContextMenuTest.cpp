// The context menu on the generated art: one row of three scenes and the upgrade tile, exactly
// four, nine on pages with the highlighted scene's page first, the upgrade tile alone and its
// "Level 2/4", and a menu whose tiles' art fails.
#include "vess/ui/components/hud/ContextMenu.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/managers/structures/StructureFixture.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/tiles/PlaySceneTile.h"
#include "vess/ui/tiles/SceneTileFixture.h"
#include "vess/ui/tiles/ShowUpgradeTile.h"

namespace {

using backend::seams::ContextMenuTile;
using platform::amf::Value;
using vess::testing::location;
using vess::testing::scene;
using vess::ui::components::hud::ContextMenu;

// Opens a real menu from hand-built tile records, lets its art settle, then reads back layout,
// paging and readiness. A test calls loadBuilding first, because records looks its scenes up by
// name, then passes the records to open, which leaves the menu and its count of ready events in
// the fixture. Glows and failing responses are set up before open, as the menu takes them in while
// it is built and loaded. Expected positions are derived from the widths of the background and
// arrows, so they hold whatever size the generated art has.
class ContextMenuTest : public scenetiletest::SceneTileFixture {
protected:
    // Nine unlocked scenes "s0" to "s8" in building "b" (levels 0 to 4) of island "isle".
    void loadBuilding() {
        // Nine scenes at four a page give pages of 4, 4 and 1, enough for a first, a middle and a
        // last page.
        std::vector<Value> scenes;
        for (int i = 0; i < 9; ++i) {
            scenes.push_back(
                scene("s" + std::to_string(i), {{"location", Value("hall")}, {"kind", Value("regular")}}));
        }
        loadScenes({{"LocationVO", {location("hall", "b")}},
                    {"SceneVO", scenes},
                    {"StructureBaseTypeVO", {vess::testing::baseType("b", "isle")}},
                    {"StructureTypeVO", vess::testing::levels("b")}});
        vess::managers::structures::StructureStaticDataManager::instance().initialize();
        islands->unlockedBuildings["b"] = true;
        for (int i = 0; i < 9; ++i) {
            unlockScene("s" + std::to_string(i));
        }
    }
    // At most nine scenes can be asked for, since only "s0" to "s8" are loaded. The upgrade record
    // comes last and carries the building instead of a scene: records(3, true) gives s0, s1, s2
    // and the upgrade.
    std::vector<ContextMenuTile> records(int scenes, bool upgrade) {
        std::vector<ContextMenuTile> out;
        for (int i = 0; i < scenes; ++i) {
            out.push_back({ContextMenuTile::PLAY_SCENE_TILE, sceneNamed("s" + std::to_string(i)), {}});
        }
        if (upgrade) {
            out.push_back({ContextMenuTile::SHOW_UPGRADE_TILE, nullptr, building});
        }
        return out;
    }
    // A second call in the same test replaces the menu and starts the event count again from zero,
    // so tiles fetched from the earlier menu must be fetched anew.
    std::shared_ptr<ContextMenu> open(std::vector<ContextMenuTile> tiles) {
        menu = r51core::assets::WaitingForAssetsSprite::create<ContextMenu>(std::move(tiles));
        readyEvents = 0;
        // The listener is attached before the menu joins the stage, so a ready event sent while
        // the art loads during the pump is counted.
        readyListener = menu->addEventListener(ContextMenu::CONTEXT_MENU_READY,
                                               [this](platform::Event&) { ++readyEvents; });
        stage->addChild(menu);
        pump(1500);
        // Draws at once, so the positions the tests read do not depend on a redraw still to come.
        menu->drawNow();
        return menu;
    }
    // The listener goes first because its callback writes to this fixture. The menu is disposed
    // before the base class takes its own state down, and the check covers a test that opened
    // none.
    void TearDown() override {
        readyListener = platform::ScopedListener();
        if (menu) {
            menu->dispose();
            menu.reset();
        }
        SceneTileFixture::TearDown();
    }
    // The id and island match the rows in loadBuilding. Level 2 of 4 is behind both the "2/4"
    // label and the "b_3" glow key of the next level.
    std::shared_ptr<scenetiletest::FakeBuilding> building =
        std::make_shared<scenetiletest::FakeBuilding>("b", "isle", 2);
    std::shared_ptr<ContextMenu> menu;
    int readyEvents = 0;
    platform::ScopedListener readyListener;
};

TEST_F(ContextMenuTest, ThreeScenesAndTheUpgradeMakeOneCentredPageWithoutBackgroundOrArrows) {
    loadBuilding();
    open(records(3, true));
    // Three scenes and the upgrade tile make 4, and the ready count must reach the same number
    // before the menu reports ready.
    EXPECT_EQ(menu->expectedTileCount(), 4);
    EXPECT_EQ(menu->readyTileCount(), 4);
    EXPECT_TRUE(menu->isReady());
    EXPECT_EQ(readyEvents, 1);
    const auto& sheet = menu->sceneTileSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->renderedTiles().size(), 3U);
    EXPECT_DOUBLE_EQ(sheet->explicitWidth(), 540);
    EXPECT_FALSE(menu->background()->visible());
    EXPECT_FALSE(menu->nextArrow()->visible());
    EXPECT_FALSE(menu->prevArrow()->visible());
    // The arrows straddle the background's edges, so half of each one adds to the width. With a
    // background of 800 and arrows of 40, the menu is 840 wide and a row of 540 starts at 150.
    const double menuWidth =
        menu->prevArrow()->width() / 2 + menu->background()->width() + menu->nextArrow()->width() / 2;
    EXPECT_DOUBLE_EQ(sheet->x(), (menuWidth - 540) / 2) << "centred";
    ASSERT_TRUE(menu->upgradeTile());
    // The upgrade tile stands 20 after the row's right edge: in the same example at 150 + 540 + 20
    // = 710.
    EXPECT_DOUBLE_EQ(menu->upgradeTile()->x(), sheet->x() + 540 + 20);
}

TEST_F(ContextMenuTest, ExactlyFourScenesSitWhereThePagedRowWouldWithoutBackgroundOrArrows) {
    loadBuilding();
    open(records(4, false));
    EXPECT_EQ(menu->expectedTileCount(), 4);
    EXPECT_TRUE(menu->isReady());
    const double menuWidth =
        menu->prevArrow()->width() / 2 + menu->background()->width() + menu->nextArrow()->width() / 2;
    // A full row is not centred but starts at 6% of the menu's width, for example at 50.4 in a
    // menu 840 wide.
    EXPECT_DOUBLE_EQ(menu->sceneTileSheet()->x(), 0.06 * menuWidth);
    EXPECT_FALSE(menu->background()->visible());
    EXPECT_FALSE(menu->nextArrow()->visible());
    EXPECT_FALSE(menu->prevArrow()->visible());
    EXPECT_FALSE(menu->upgradeTile());
}

TEST_F(ContextMenuTest, NineScenesOpenOnTheHighlightedPageAndTheArrowsFollowThePages) {
    loadBuilding();
    // Seeded before the menu is opened, because the opening page is chosen from it. Scene s5 has
    // index 5, and 5 / 4 rounds down to page 1, counted from zero.
    scenetiletest::seedGlow("play_scene", "s5");
    open(records(9, true));
    // Only four of the nine scenes count here: 4 + 1 = 5. Scenes on the other pages do not hold
    // back the ready event.
    EXPECT_EQ(menu->expectedTileCount(), 5) << "the first page and the upgrade tile";
    EXPECT_TRUE(menu->isReady());
    EXPECT_EQ(readyEvents, 1);
    EXPECT_TRUE(sceneNamed("s5")->highlightFlag);
    // s4 shares the page with s5, so this tells a highlighted scene from a highlighted page.
    EXPECT_FALSE(sceneNamed("s4")->highlightFlag);
    EXPECT_EQ(menu->highlightedPage(), 1);
    const auto& sheet = menu->sceneTileSheet();
    EXPECT_EQ(sheet->numPages(), 3);
    EXPECT_EQ(sheet->currentPage(), 1);
    EXPECT_TRUE(menu->background()->visible());
    EXPECT_TRUE(menu->nextArrow()->visible());
    EXPECT_TRUE(menu->prevArrow()->visible());
    // With pages, the row's width comes from the background and not from its tiles: 800 less two
    // halves of a 40 wide arrow less 10 gives 750.
    EXPECT_DOUBLE_EQ(sheet->explicitWidth(), menu->background()->width() - menu->prevArrow()->width() / 2 -
                                                 menu->nextArrow()->width() / 2 - 10);
    // The arrows sit on the background's edges, centred on its height.
    EXPECT_DOUBLE_EQ(menu->background()->x(), menu->prevArrow()->width() / 2);
    // The background ends at half an arrow plus its own width, and the arrow begins half an arrow
    // before that, so with equal arrows the halves cancel out: 20 + 800 - 20 = 800.
    EXPECT_DOUBLE_EQ(menu->nextArrow()->x(), menu->background()->width());
    EXPECT_DOUBLE_EQ(menu->prevArrow()->y(),
                     menu->background()->height() / 2 - menu->prevArrow()->height() / 2);
    // The 20 gap is measured from the background's edge here, whereas the unpaged menu measures it
    // from the row.
    EXPECT_DOUBLE_EQ(menu->upgradeTile()->x(), menu->background()->x() + menu->background()->width() + 20);

    menu->nextArrow()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    pump(1000);
    EXPECT_EQ(sheet->currentPage(), 2);
    EXPECT_FALSE(menu->nextArrow()->visible());
    EXPECT_TRUE(menu->prevArrow()->visible());
    // Two clicks with no time between them must both count, taking page 2 to page 0 even though
    // the first page change has had no time to play.
    menu->prevArrow()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    menu->prevArrow()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    pump(1500);
    EXPECT_EQ(sheet->currentPage(), 0);
    EXPECT_TRUE(menu->nextArrow()->visible());
    EXPECT_FALSE(menu->prevArrow()->visible());
}

TEST_F(ContextMenuTest, WithoutAHighlightedSceneThePagedMenuStaysOnItsFirstPage) {
    loadBuilding();
    // Six scenes make two pages, 4 and 2, so there is a next page but no previous one.
    open(records(6, false));
    EXPECT_TRUE(menu->isReady());
    EXPECT_EQ(menu->sceneTileSheet()->currentPage(), 0);
    EXPECT_TRUE(menu->nextArrow()->visible());
    EXPECT_FALSE(menu->prevArrow()->visible());
}

TEST_F(ContextMenuTest, TheUpgradeTileAloneReadsLevelTwoOfFourAndAsksForTheNextLevelsGlow) {
    loadBuilding();
    auto tiles = records(0, true);
    // A record of no known shape is skipped.
    tiles.insert(tiles.begin(), ContextMenuTile{"SocialSceneTile", nullptr, {}});
    open(tiles);
    // Two records go in but one tile is expected. If the skipped record were counted, the menu
    // would wait for a tile that is not built.
    EXPECT_EQ(menu->expectedTileCount(), 1);
    EXPECT_TRUE(menu->isReady());
    auto upgrade = std::dynamic_pointer_cast<vess::ui::ShowUpgradeTile>(menu->upgradeTile());
    ASSERT_TRUE(upgrade);
    ASSERT_TRUE(upgrade->levelText());
    const std::string level = upgrade->levelText()->text();
    // The size is unsigned, so a text shorter than three characters would make size() - 3 wrap
    // round to a huge position. Only the ending is compared, which leaves the wording before it
    // free.
    ASSERT_GE(level.size(), 3U);
    EXPECT_EQ(level.substr(level.size() - 3), "2/4");
    EXPECT_EQ(upgrade->glowKey(), "b_3");
    EXPECT_TRUE(upgrade->art()->filters().empty());
    EXPECT_DOUBLE_EQ(upgrade->art()->y(), 25) << "the art moves down";
    // The next level's upgrade task, chosen to glow on the island, lights the tile.
    scenetiletest::seedGlow("upgrade_location", "b_3");
    // The first menu was built before the glow was seeded and showed no filter, so the same
    // records are opened again to compare.
    open(tiles);
    upgrade = std::dynamic_pointer_cast<vess::ui::ShowUpgradeTile>(menu->upgradeTile());
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->art()->filters().size(), 1U);
}

TEST_F(ContextMenuTest, TilesWhoseArtFailsCountAsSettledSoTheMenuStillBecomesReady) {
    loadBuilding();
    // The scene tiles need the HUD file's alert; the menu and the upgrade tile do not.
    http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                    *vess::datatypes::VessAssetDescriptorEnum::alert()),
                platform::net::FakeHttpResponse::withStatus(404));
    open(records(3, true));
    EXPECT_TRUE(menu->isReady());
    EXPECT_EQ(readyEvents, 1);
    for (const auto& tile : menu->sceneTileSheet()->renderedTiles()) {
        // Shows that the 404 really reached these tiles, so the ready event above was not earned
        // by art that loaded after all.
        EXPECT_TRUE(std::dynamic_pointer_cast<vess::ui::PlaySceneTileShared>(tile)->artFailed());
    }
}

} // namespace
