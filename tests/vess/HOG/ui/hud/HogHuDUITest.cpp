// The scene HUD of one module on the generated art: which top HUD and list each scene kind gets,
// where the parts are laid out, when it reports ready, and the name tiles' count of namesakes.
#include "vess/HOG/ui/hud/HogHuDUI.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/ui/QuadrantMiniMapTile.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/HOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHudSprite.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/STDSceneTopHud.h"
#include "vess/HOG/ui/hud/SceneHudFixture.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/STDSceneListLayout.h"
#include "vess/ui/hog/STDSceneObjectTile.h"
#include "vess/ui/hog/SceneObjectListLayout.h"
#include "vess/ui/hog/SceneObjectTile.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace {

using vess::HOG::ui::hud::HogHuDUI;
using vess::HOG::ui::hud::SceneTopHudInfo;

// The HUD is disposed before the base fixture tears down, while the art, the flow and the hint
// controller it was given still exist.
class SceneHud : public scenehudtest::SceneHudFixture {
protected:
    void TearDown() override {
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        SceneHudFixture::TearDown();
    }
    // The kind is set both on the running flow and in the HUD's info, so that the two agree. The
    // ready handler only counts, which lets the tests tell one report from several.
    void build(const std::string& kind) {
        run->kind = kind;
        SceneTopHudInfo info;
        info.sceneName = "attic";
        info.title = "The Attic";
        info.totalItems = 12;
        info.sceneType = kind;
        // Passed as a plain pointer, so the controller must live longer than the HUD.
        info.hints = &hints;
        info.flow = run.get();
        hud = HogHuDUI::make(info, [this] { ++ready; });
    }
    // Reaches through the current HUD, so it may be called only after build(), and the reference
    // ends with that HUD.
    [[nodiscard]] vess::ui::hog::BaseObjectListLayOut& list() const {
        return *hud->topHogHud()->objListLayOut();
    }

    // Declared before the HUD and therefore destroyed after it.
    vess::HOG::controllers::HintController hints;
    std::shared_ptr<HogHuDUI> hud;
    int ready = 0;
};

TEST_F(SceneHud, StdScenesGetFivePictureTilesAndEveryOtherKindFourNameTiles) {
    struct Case {
        std::string kind;
        bool pictures;
        std::size_t tiles;
    };
    for (const auto& c :
         std::vector<Case>{{"std", true, 5}, {"regular", false, 4}, {"lsd_timed", false, 4}}) {
        SCOPED_TRACE(c.kind);
        // Each round serves the art and builds a HUD anew, then disposes it, so that the three
        // kinds do not share a HUD.
        serveHud();
        startQueue();
        build(c.kind);
        pump(800);
        // A fatal check: before the HUD reports ready, its list and tiles may not be there to look
        // at.
        ASSERT_EQ(ready, 1);
        const auto& top = hud->topHogHud();
        // Both casts are checked with opposite expectations, so a scene kind must get the one top
        // HUD and must not get the other. The list layouts below are held to the same rule.
        EXPECT_EQ(dynamic_cast<vess::HOG::ui::hud::STDSceneTopHud*>(top.get()) != nullptr, c.pictures);
        EXPECT_EQ(dynamic_cast<vess::HOG::ui::hud::HOGSceneTopHud*>(top.get()) != nullptr, !c.pictures);
        EXPECT_EQ(dynamic_cast<vess::ui::hog::STDSceneListLayout*>(&list()) != nullptr, c.pictures);
        EXPECT_EQ(dynamic_cast<vess::ui::hog::SceneObjectListLayout*>(&list()) != nullptr, !c.pictures);
        ASSERT_EQ(list().tiles().size(), c.tiles);
        for (const auto& tile : list().tiles()) {
            if (c.pictures) {
                auto* picture = dynamic_cast<vess::ui::hog::STDSceneObjectTile*>(tile.get());
                ASSERT_TRUE(picture);
                // The child each tile type draws into must be bound as well: a picture holder
                // here, a text field for the names.
                EXPECT_TRUE(picture->imageHolder());
            } else {
                auto* name = dynamic_cast<vess::ui::hog::SceneObjectTile*>(tile.get());
                ASSERT_TRUE(name);
                EXPECT_TRUE(name->itemName());
            }
        }
        hud->dispose();
        hud.reset();
        // The count runs on across HUDs. Without this the next round would find 2 instead of 1.
        ready = 0;
    }
}

// No module has taken pictures here, so a named silhouette tile has none to show: its holder stays
// bare, and the tile flips and refreshes as usual.
TEST_F(SceneHud, ASilhouetteTileWhoseObjectHasNoPictureStaysEmpty) {
    serveHud();
    startQueue();
    build("std");
    pump(800);
    ASSERT_EQ(ready, 1);
    auto* tile = dynamic_cast<vess::ui::hog::STDSceneObjectTile*>(list().tiles().front().get());
    ASSERT_TRUE(tile && tile->imageHolder());
    // The name is given to the tile directly, not through a list, so only the tile's own handling
    // of a missing picture is tested. The refresh after it must cope with the empty holder.
    tile->addObjectNameToTile("no_such_object");
    tile->refresh();
    // Holds both for a tile without any bitmap and for one whose bitmap carries no data.
    EXPECT_FALSE(tile->picture() && tile->picture()->bitmapData());
    EXPECT_TRUE(tile->imageHolder()->visible());
}

TEST_F(SceneHud, ThePartsStandInTheirPlacesOverTheVisibleArea) {
    serveHud();
    startQueue();
    build("regular");
    pump(800);
    ASSERT_EQ(ready, 1);
    const auto& sprite = hud->hogHudSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->parent(), hud->display().get());
    // The root itself takes no taps while its children do, so a tap between the parts is not
    // caught by the HUD.
    EXPECT_FALSE(hud->display()->mouseEnabled());
    EXPECT_TRUE(hud->display()->mouseChildren());

    // The top HUD heads a column over the visible area, the hint panel below it, hidden, holding
    // the hint controller's panel.
    const auto& column = sprite->topColumn();
    ASSERT_TRUE(column);
    EXPECT_EQ(hud->topHogHud()->parent(), column.get());
    EXPECT_EQ(sprite->hintPanelHolder()->parent(), column.get());
    // The hint panel must be the very next child, because the column places its children in their
    // order, 10 apart.
    EXPECT_EQ(column->getChildIndex(hud->topHogHud().get()) + 1,
              column->getChildIndex(sprite->hintPanelHolder().get()));
    EXPECT_EQ(column->spacing(), 10);
    EXPECT_EQ(column->width(), 960);
    EXPECT_EQ(column->height(), 640);
    // The panel belongs to the controller passed in through build(); the HUD only gives it a place
    // in its own holder.
    EXPECT_EQ(hints.hintHolder()->parent(), sprite->hintPanelHolder().get());
    EXPECT_FALSE(hints.hintHolder()->visible());
    ASSERT_EQ(hints.hintInstances().size(), 1U);

    // The pot rests hidden beyond the right edge, the panel hides until a block, both beside the
    // column; the mini map waits hidden in its corner row.
    ASSERT_TRUE(hud->inkPot()->pot());
    EXPECT_EQ(hud->inkPot()->parent(), column->parent());
    EXPECT_FALSE(hud->inkPot()->pot()->visible());
    // The visible area is 960 wide, so an x of 960 or more puts the whole pot outside it.
    EXPECT_GE(hud->inkPot()->x(), 960);
    EXPECT_EQ(hud->tooManyClicks()->parent(), column->parent());
    ASSERT_TRUE(hud->tooManyClicks()->panel());
    EXPECT_FALSE(hud->tooManyClicks()->panel()->visible());
    EXPECT_EQ(hud->zoomMiniMap()->parent(), sprite->miniMapRow().get());
    EXPECT_FALSE(hud->zoomMiniMap()->visible());

    // The bottom bar: the full width, along the bottom edge, taking no taps.
    const auto& bar = sprite->bottomBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), sprite.get());
    EXPECT_NEAR(bar->width(), 960, 1e-6);
    // The bar's top plus its height meets the stage height of 640, whatever height the art gives
    // it.
    EXPECT_NEAR(bar->y() + bar->height(), 640, 1e-6);
    EXPECT_FALSE(bar->mouseEnabled());
}

TEST_F(SceneHud, TheTopHudMarksTheQuadrantInViewOnTheMiniMap) {
    serveHud();
    startQueue();
    build("regular");
    pump(800);
    // The call is made on the top HUD, but the mark shows on the mini map, which is a separate
    // part: this tests the link between the two.
    hud->topHogHud()->setSelectedMiniMapRegion(1);
    auto tile = hud->zoomMiniMap()->tileOfQuadrant(1);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->isSelected());
    hud->topHogHud()->setSelectedMiniMapRegion(4);
    // Only one quadrant is marked at a time, so choosing the fourth takes the mark off the first.
    EXPECT_FALSE(tile->isSelected());
}

// Which file comes last: the top HUD's art, the HUD library (layout, pot and panel), the tiles.
// One case a test: the loader keeps a library once it is in.
struct ArrivalOrder {
    // Becomes part of the test's name, so it may hold only characters that a test name allows: no
    // spaces or punctuation.
    const char* last;
    // Delays in milliseconds, in the order in which serveHud() takes them.
    double deviceMs, hudMs, tilesMs;
};

// Adds the parameter to the fixture, so each arrival order runs as a test with a fixture of its
// own.
class SceneHudArrival : public SceneHud, public ::testing::WithParamInterface<ArrivalOrder> {};

// Two parts arrive at 100 ms and one at 900 ms. At 600 ms the late one is still out and nothing
// may be reported; at 2100 ms all are in and the report has come once.
TEST_P(SceneHudArrival, ReadyOnceWhenTheLastOfTheAwaitedPartsArrives) {
    const auto& c = GetParam();
    serveHud(c.deviceMs, c.hudMs, c.tilesMs);
    startQueue();
    build("regular");
    pump(600);
    EXPECT_EQ(ready, 0);
    pump(1500);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(hud->topHudReady());
    EXPECT_TRUE(hud->layoutReady());
    EXPECT_TRUE(hud->tooManyClicksReady());
    // A new layout pass runs through the HUD again after it was reported ready, and it must not
    // report a second time.
    hud->topHogHud()->invalidate();
    pump(200);
    EXPECT_EQ(ready, 1);
}

// Each case holds back another part, so whichever part completes the set must be able to trigger
// the report.
INSTANTIATE_TEST_SUITE_P(AnyOrder, SceneHudArrival,
                         ::testing::Values(ArrivalOrder{"TopHudArt", 900, 100, 100},
                                           ArrivalOrder{"HudLibrary", 100, 900, 100},
                                           ArrivalOrder{"Tiles", 100, 100, 900}),
                         [](const ::testing::TestParamInfo<ArrivalOrder>& info) {
                             return std::string(info.param.last) + "Last";
                         });

// The art is due at 500 ms and the HUD is disposed before any time passes. The 1500 ms afterwards
// let the late files arrive, and they must not reach the ready handler of a HUD that is gone.
TEST_F(SceneHud, AHudDisposedBeforeItsArtArrivesNeverReportsAndIsNoLongerCurrent) {
    serveHud(500, 500, 500);
    startQueue();
    build("regular");
    EXPECT_EQ(HogHuDUI::current(), hud);
    hud->dispose();
    // Disposing clears the current HUD by itself, though the test still holds a pointer to the
    // object.
    EXPECT_EQ(HogHuDUI::current(), nullptr);
    pump(1500);
    EXPECT_EQ(ready, 0);
}

TEST_F(SceneHud, ANameTileCountsItsNamesakesDownAndPlaysItsExitWithTheLast) {
    // The names differ but the titles match, and it is the shared title that the tile shows with a
    // count.
    run->titles = {{"lamp1", "Lamp"}, {"lamp2", "Lamp"}, {"lamp3", "Lamp"}, {"vase", "Vase"}};
    serveHud();
    startQueue();
    build("regular");
    pump(800);
    auto& top = *hud->topHogHud();
    // Three names added as one group take a single tile, so the search for "lamp2" further down
    // finds the tile that stands for all three.
    top.addSceneItem({"lamp1", "lamp2", "lamp3"});
    top.addSceneItem({"vase"});
    pump(100);
    auto* tile = dynamic_cast<vess::ui::hog::SceneObjectTile*>(list().findSlotWithItemName("lamp2"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->itemName()->text(), "Lamp x3");
    auto& names = dynamic_cast<vess::ui::hog::SceneObjectListLayout&>(list());
    EXPECT_EQ(names.tryFindingDuplicateObjectTile("lamp3"), tile);
    // An empty name and a name that is not in the list both give null, not some free tile.
    EXPECT_EQ(names.tryFindingDuplicateObjectTile(""), nullptr);
    EXPECT_EQ(names.tryFindingDuplicateObjectTile("clock"), nullptr);

    // The namesakes may be found in any order. The count goes from "Lamp x3" to "Lamp x2", and
    // with one left the number is dropped.
    top.removeSceneItem("lamp2");
    EXPECT_EQ(tile->itemName()->text(), "Lamp x2");
    EXPECT_NE(tile->tileUI()->currentLabel(), "shine");
    top.removeSceneItem("lamp1");
    EXPECT_EQ(tile->itemName()->text(), "Lamp");
    // The found count goes by items, not by tiles: two lamps are found while their tile is still
    // in place.
    EXPECT_EQ(top.foundCountText(), "2/12");
    top.removeSceneItem("lamp3");
    // Only the removal of the last namesake starts the exit label; the two before it only changed
    // the text.
    EXPECT_EQ(tile->tileUI()->currentLabel(), "shine");
    // A removal no tile shows changes nothing.
    top.removeSceneItem("clock");
    EXPECT_EQ(list().findSlotWithItemName("vase")->currentItemName(), "vase");
}

// The long title makes the tile lower its font size. The size lives in the field's default format,
// so it would carry over to the next title if the tile did not set it back.
TEST_F(SceneHud, ATitleShrunkToFitLeavesTheNextTitleOfItsTileAtTheAuthoredSize) {
    run->titles = {{"scroll", "The Illuminated Manuscript Of The Seven Lighthouses"}, {"vase", "Vase"}};
    serveHud();
    startQueue();
    build("regular");
    pump(800);
    auto& top = *hud->topHogHud();
    top.addSceneItem({"scroll"});
    pump(100);
    auto* tile = dynamic_cast<vess::ui::hog::SceneObjectTile*>(list().findSlotWithItemName("scroll"));
    ASSERT_TRUE(tile);
    const double authored = tile->defaultFontSize();
    ASSERT_GT(authored, 0);
    EXPECT_LT(tile->itemName()->defaultTextFormat().size.value_or(0), authored);
    top.removeSceneItem("scroll");
    // Lets the exit play out, so the tile is free again for the next item.
    pump(1000);
    top.addSceneItem({"vase"});
    pump(100);
    // The size check below means something only if the second title landed in the same tile that
    // was shrunk.
    ASSERT_EQ(list().findSlotWithItemName("vase"), tile);
    EXPECT_EQ(tile->itemName()->text(), "Vase");
    // A missing size would read as 0 and fail here, since the authored size was shown to be above
    // 0.
    EXPECT_EQ(tile->itemName()->defaultTextFormat().size.value_or(0), authored);
}

TEST_F(SceneHud, APictureTilePlaysItsExitOnEveryFindEvenWithNamesakesLeft) {
    serveHud();
    startQueue();
    build("std");
    pump(800);
    auto& top = *hud->topHogHud();
    // Two names in one group share a tile, as with the name tiles. A picture tile has no count to
    // lower, so the first find already starts the exit while "lamp2" is still to be found.
    top.addSceneItem({"lamp1", "lamp2"});
    pump(100);
    auto* tile = list().findSlotWithItemName("lamp1");
    ASSERT_TRUE(tile);
    top.removeSceneItem("lamp1");
    EXPECT_EQ(tile->tileUI()->currentLabel(), "shine");
}

} // namespace
