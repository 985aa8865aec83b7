/*
 * Runs the tile sheets on a test stage with a stepped clock, covering page filling, tile
 * placement, moves, fading, column fitting, page bullets, swiping and single highlight. A test
 * creates a sheet, hands it factory records and a viewport through render, then steps time in
 * whole frames, because delayed fills and tweens advance with that clock. Both fixtures reset the
 * shared juggler before any sheet exists. Expected positions come from the 100 px tile plus the
 * sheet's own gap and padding, so a 10 px gap gives a stride of 110.
 */
#include "vess/ui/base/tilesheet/TileSheet.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetArtFixture.h"
#include "platform/core/Event.h"
#include "platform/display/Capabilities.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UITileEvent.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/SwipeControl.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/base/tilesheet/PageIndicator.h"
#include "vess/ui/base/tilesheet/PageIndicatorBar.h"
#include "vess/ui/base/tilesheet/TileSheetData.h"
#include "vess/ui/extended/SingleHighlightVTileSheet.h"
#include "vess/ui/layout/ScrollTestSupport.h"
#include "vess/ui/tiles/UITile.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::HTileSheet;
using vess::ui::ITile;
using vess::ui::TileCreationData;
using vess::ui::TileSheet;
using vess::ui::UITile;
using vess::ui::VTileSheet;

// Whole-number sizes and gaps keep the expected positions exact in double arithmetic, which lets
// position checks use EXPECT_EQ without a tolerance.
constexpr double TILE_W = 100;
constexpr double TILE_H = 50;

// A 100 x 50 tile with nothing to load, drawn as a box once its UI is built.
class FakeTile : public UITile {
public:
    // The size is set here and not in createUI, so it is known from the moment the tile exists.
    explicit FakeTile(ConstructionKey key) : UITile(key) {
        tileWidth_ = TILE_W;
        tileHeight_ = TILE_H;
    }
    int refreshes = 0;
    // Counts the call without passing it on to UITile, so a test can zero the counter and see
    // whether refreshTiles reached this tile.
    void refresh() override { ++refreshes; }

protected:
    void createUI() override {
        UITile::createUI();
        // The box is 98 x 48, 2 px short of the cell each way. Tests expect a stride of 110 and
        // not 108, so placement has to follow tileWidth_ and not the drawn width.
        graphics()->beginFill(0x336699);
        graphics()->drawRect(0, 0, TILE_W - 2, TILE_H - 2);
        graphics()->endFill();
    }
};

// Each record carries a factory, not a tile: the FakeTile is made when the sheet fills the slot,
// which is what lets slots() show how far filling has got. The record's data is its index, 0 to n
// - 1, and n = 0 gives an empty list.
std::vector<TileCreationData> records(int n) {
    std::vector<TileCreationData> list;
    for (int i = 0; i < n; ++i)
        list.emplace_back([] { return WaitingForAssetsSprite::create<FakeTile>(); }, platform::amf::Value(i));
    return list;
}

// Which slots hold a tile, as "x" and "." in slot order.
std::string slots(const TileSheet& sheet) {
    // The length counts the slots made so far, not the items: a 10-item strip reads "xxxx" right
    // after render. A record that gave no tile still adds a dot, so later indexes stay in line.
    std::string s;
    for (const auto& t : sheet.renderedTiles())
        s += t ? 'x' : '.';
    return s;
}

class TileSheetTest : public scrolltest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        // The juggler is reached through a static call and outlives a single test, so it is reset
        // here to keep one test's tweens and delays out of the next.
        vess::ui::ToolkitJuggler::reset();
    }
    // Four columns, one row, 10 px between tiles, in a 430 x 50 window at (50, 50).
    std::shared_ptr<HTileSheet> strip(int items = 10) {
        // Four tiles and three gaps fill the window exactly, 4 x 100 + 3 x 10 = 430. The default
        // 10 items make three pages of 4, 4 and 2.
        auto sheet = WaitingForAssetsSprite::create<HTileSheet>(4, 10);
        sheet->setX(50);
        sheet->setY(50);
        stage->addChild(sheet);
        sheet->render(records(items), platform::Rectangle(0, 0, 430, 50));
        relayout();
        return sheet;
    }
    // Runs whole frames and rounds up: with 20 ms frames, wait(50) runs three of them and passes
    // 60 ms.
    void wait(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS)
            frame();
    }
};

// The same sheets with their bullets on the generated crafting art.
class TileSheetBulletTest : public sheettest::SheetArtFixture {
protected:
    static constexpr double FRAME_MS = 20;
    void SetUp() override {
        SheetArtFixture::SetUp();
        serve(vess::datatypes::VessAssetDescriptorEnum::pageIndicatorOn(),
              contentgen::craftingTilesLibrary());
        platform::Capabilities::setScreenDPI(100);
        // 1000 / 20 is 50 frames per second, so one advance of FRAME_MS in wait or pressAndMove
        // equals one frame.
        platform::MainLoop::instance().setFrameRate(1000 / FRAME_MS);
        vess::ui::ToolkitJuggler::reset();
        time.advance(1000);
    }
    std::shared_ptr<HTileSheet> strip(int items = 10) {
        auto sheet = WaitingForAssetsSprite::create<HTileSheet>(4, 10);
        sheet->setX(50);
        sheet->setY(50);
        stage->addChild(sheet);
        sheet->render(records(items), platform::Rectangle(0, 0, 430, 50));
        relayout();
        return sheet;
    }
    // Validates the queued layout now, so sizes and positions can be read straight after a change.
    static void relayout() { vess::ui::UILayoutManager::instance().validateStack(); }
    void wait(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS)
            time.advance(FRAME_MS);
    }
    // Each step is measured from the press point, so step i lands at x + dx * i. Time advances
    // after every step, which gives the drag its speed. The pointer is left down, so release has
    // to follow.
    void pressAndMove(double x, double y, double dx, double dy, int steps) {
        stage->handlePointerDown(x, y);
        for (int i = 1; i <= steps; ++i) {
            stage->handlePointerMove(x + dx * i, y + dy * i);
            time.advance(FRAME_MS);
        }
    }
    void release() {
        // Lets go where the last move left the pointer, so the release adds no movement of its
        // own.
        const auto p = stage->pointerPosition();
        stage->handlePointerUp(p.x, p.y);
    }
};

// --- filling

TEST_F(TileSheetTest, TheCurrentPageAtOnceTheNextOneSecondLaterRestartedByAMove) {
    auto sheet = strip();
    EXPECT_EQ(slots(*sheet), "xxxx");
    EXPECT_EQ(sheet->numPages(), 3);
    // 980 ms stops one 20 ms step short of the second, so the two waits pin the delay from both
    // sides.
    wait(980);
    EXPECT_EQ(slots(*sheet), "xxxx");
    wait(20);
    EXPECT_EQ(slots(*sheet), "xxxxxxxx");

    // Two moves within a second: one extra page, a second after the later one, from its index.
    auto fresh = strip(20);
    fresh->gotoPage(1, nullptr, false);
    wait(500);
    // Page 2 gets its tiles at once, 12 in all. A delay still running from the move to page 1
    // would end 500 ms into the next wait and show 16 too early; 12 slots at 980 ms prove the
    // restart.
    fresh->gotoPage(2, nullptr, false);
    EXPECT_EQ(slots(*fresh), "xxxxxxxxxxxx");
    wait(980);
    EXPECT_EQ(slots(*fresh), "xxxxxxxxxxxx");
    wait(20);
    EXPECT_EQ(slots(*fresh), "xxxxxxxxxxxxxxxx");
}

TEST_F(TileSheetTest, TilesArePlacedByColumnAndRowOfTheFillDirection) {
    struct Case {
        const char* name;
        bool vertical;
        int columns, rows;
        int index;
        double x, y;
    };
    // 10 between columns, 6 between rows, padding 3 left and 4 top.
    const Case cases[] = {
        {"along x, next page right of the last column", false, 4, 1, 4, 3 + 4 * 110, 4},
        {"along x, two rows: column of rowsPerPage", false, 2, 2, 3, 3 + 110, 4 + 56},
        {"along y, rows of columnsPerPage", true, 3, 2, 4, 3 + 110, 4 + 56},
        {"along y, first of the third row", true, 3, 2, 6, 3, 4 + 2 * 56},
    };
    // A horizontal sheet fills down each column first: with two rows, index 3 is column 3 / 2 = 1
    // and row 3 % 2 = 1. A vertical one fills across each row first: with three columns, index 4
    // is row 4 / 3 = 1 and column 4 % 3 = 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<TileSheet> sheet;
        if (c.vertical)
            sheet = WaitingForAssetsSprite::create<VTileSheet>(c.columns, 10, c.rows, 6);
        else
            sheet = WaitingForAssetsSprite::create<HTileSheet>(c.columns, 10, c.rows, 6);
        sheet->setPadding(r51core::ui::Padding(3, 0, 4, 0));
        sheet->render(records(12), platform::Rectangle(0, 0, 400, 300));
        // Render fills only the first page, and slot 4 of the 4 x 1 sheet and slot 6 of the 3 x 2
        // sheet lie on the second. Moving there without a tween makes them at once, before
        // getTileAt asks for them.
        sheet->gotoPage(1, nullptr, false);
        relayout();
        auto tile = sheet->getTileAt(c.index);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->sprite()->x(), c.x);
        EXPECT_EQ(tile->sprite()->y(), c.y);
        EXPECT_EQ(tile->sprite()->parent(), sheet->container().get());
        EXPECT_EQ(sheet->maxTileWidth(), TILE_W + 20);
    }
}

TEST_F(TileSheetTest, RecordsWithoutATileLeaveEmptySlotsAndEmptyRendersCallBackAtOnce) {
    auto sheet = WaitingForAssetsSprite::create<HTileSheet>(4, 10);
    auto list = records(6);
    // Two ways to have no tile: record 1 has no factory, record 2 has one that returns null. Both
    // must keep their slot, or the tile of record 3 would slide down to index 1.
    list[1].tileClass = nullptr;
    list[2].tileClass = [] { return std::shared_ptr<ITile>(); };
    int rendered = 0;
    sheet->render(list, platform::Rectangle(0, 0, 430, 50), [&](TileSheet&) { ++rendered; });
    EXPECT_EQ(slots(*sheet), "x..x");
    EXPECT_EQ(rendered, 1);
    // Holding this pointer keeps the tile alive after the empty render drops it, so isDisposed can
    // still be asked.
    auto first = std::dynamic_pointer_cast<FakeTile>(sheet->getTileAt(0));
    first->refreshes = 0;
    sheet->refreshTiles();
    EXPECT_EQ(first->refreshes, 1) << "refreshTiles stops at the first empty slot";
    EXPECT_EQ(sheet->getRenderedTileIndex(first.get()), 0);
    EXPECT_EQ(first->parentSheet(), sheet.get());

    // An empty list clears the old tiles and runs the callback before render returns. Since the
    // provider is not emptied with them, numItems must not be read as the number of tiles shown.
    sheet->render({}, std::nullopt, [&](TileSheet&) { ++rendered; });
    EXPECT_EQ(rendered, 2);
    EXPECT_TRUE(sheet->renderedTiles().empty());
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(sheet->numItems(), 6) << "the provider keeps its previous items";
}

TEST_F(TileSheetTest, TheSheetIsReadyOnceItsFirstPageIs) {
    auto sheet = WaitingForAssetsSprite::create<HTileSheet>(4, 10);
    int ready = 0;
    // The listener has to be in place before render, because the first ready event is sent while
    // render is still running.
    auto h = sheet->addEventListener(vess::ui::UIComponentSprite::ASSETS_READY_EVENT,
                                     [&](platform::Event&) { ++ready; });
    sheet->render(records(10), platform::Rectangle(0, 0, 430, 50));
    EXPECT_TRUE(sheet->firstPageIsReady());
    EXPECT_EQ(ready, 1) << "at the fourth tile";
    // The second page adds four tiles and each sends the event again, 1 + 4 = 5, so a listener
    // that must act once has to guard itself.
    wait(1000);
    EXPECT_EQ(ready, 5) << "and again for every later tile";
}

// --- moving

TEST_F(TileSheetTest, GotoPageTweensQuadOutForHalfASecondAndAloneSendsChange) {
    auto sheet = strip();
    sheet->setPadding(r51core::ui::Padding(5, 5, 0, 0));
    int changes = 0;
    std::vector<double> fractions;
    auto hc = sheet->addEventListener(platform::Event::CHANGE, [&](platform::Event&) { ++changes; });
    int completions = 0;
    // Left padding counts once per page and the stride once per tile, so page 2 lies at 10 + 880 =
    // 890. The page jumped over is filled along with the last two tiles, which is why all ten
    // slots exist at once.
    sheet->gotoPage(2, [&] { ++completions; });
    // The target: left padding x page + 8 tiles of (spacing + width).
    const double target = 5 * 2 + 8 * (10 + TILE_W);
    EXPECT_EQ(slots(*sheet), "xxxxxxxxxx");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(sheet->isScrolling());
    EXPECT_FALSE(sheet->mouseChildren()) << "tiles take no input while the tween runs";
    wait(100);
    // Quadratic ease-out at 100 ms of 500: 1 - 0.8^2.
    EXPECT_NEAR(sheet->scrollPosOnAxis(), target * (1 - 0.8 * 0.8), 1e-6);
    wait(400);
    EXPECT_EQ(sheet->scrollPosOnAxis(), target);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sheet->isScrolling());
    EXPECT_TRUE(sheet->mouseChildren());

    struct Move {
        const char* name;
        std::function<bool()> act; // the result, where the move has one
        bool result;
        double position;
        int completions;
    };
    // The moves form one walk and depend on their order: from 890 to 445 on page 1, to 555 one
    // tile on, then to 0. Tile 5 still belongs to page 5 / 4 = 1, so padding counts once there. A
    // refused move returns false and must not run its callback; home is given none.
    const Move moves[] = {
        {"next on the last page", [&] { return sheet->shiftToNextPage([&] { ++completions; }); }, false,
         target, 0},
        {"previous", [&] { return sheet->shiftToPrevPage([&] { ++completions; }); }, true, 5 * 1 + 4 * 110.0,
         1},
        {"one tile right",
         [&] {
             sheet->shiftOneTileRight([&] { ++completions; });
             return true;
         },
         true, 5 * 1 + 5 * 110.0, 1},
        {"home",
         [&] {
             sheet->home();
             return true;
         },
         true, 0, 0},
        {"first page again, already there", [&] { return sheet->shiftToPrevPage([&] { ++completions; }); },
         false, 0, 0},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        completions = 0;
        changes = 0;
        EXPECT_EQ(m.act(), m.result);
        wait(500);
        EXPECT_DOUBLE_EQ(sheet->scrollPosOnAxis(), m.position);
        EXPECT_EQ(completions, m.completions);
        EXPECT_EQ(changes, 0) << "only gotoPage sends change";
    }
    // No frame runs between the call and the check, so the callback runs inside gotoPage. State
    // that a callback relies on must be set before the call.
    completions = 0;
    sheet->gotoPage(0, [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "a move to where the sheet is completes at once";
}

// The one-by-one carousel: moves by tile are capped by the tiles made so far.
TEST_F(TileSheetTest, MovesByTileAreCappedByTheTilesMade) {
    auto sheet = WaitingForAssetsSprite::create<HTileSheet>(1, 0);
    stage->addChild(sheet);
    sheet->render(records(5), platform::Rectangle(0, 0, 100, 50));
    wait(1000);
    ASSERT_EQ(slots(*sheet), "xx");
    struct Move {
        const char* name;
        std::function<void()> act;
        int index;
        std::string slots;
    };
    // With two tiles made, asking for tile 4 stops at index 1, and the later fill adds a third.
    // The step right reaches index 2 and brings a fourth. Going back to 0 adds nothing, as the
    // next tile exists already, and -3 is held at 0.
    const Move moves[] = {
        {"beyond the tiles made", [&] { sheet->shiftToTile(4, false); }, 1, "xxx"},
        {"one tile right", [&] { sheet->shiftOneTileRight(); }, 2, "xxxx"},
        {"into view", [&] { sheet->bringTileByIdInView(0, false); }, 0, "xxxx"},
        {"before the first", [&] { sheet->shiftOneTile(-3); }, 0, "xxxx"},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        m.act();
        // A second covers both the tween and the fill delay, so slots are read after the next tile
        // has joined.
        wait(1000);
        EXPECT_EQ(sheet->dataProvider()->index(), m.index);
        EXPECT_EQ(sheet->scrollPosOnAxis(), m.index * TILE_W);
        EXPECT_EQ(slots(*sheet), m.slots);
    }
}

TEST_F(TileSheetTest, ANewScrollKillsTheRunningTweenAndItsCompletion) {
    auto sheet = strip();
    int first = 0, second = 0;
    sheet->gotoPage(2, [&] { ++first; });
    wait(100);
    sheet->gotoPage(1, [&] { ++second; });
    // The first tween had 400 ms left, so 600 ms would have shown its callback had it survived,
    // and is also enough for the second tween's 500 ms.
    wait(600);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(sheet->scrollPosOnAxis(), 4 * 110.0);
}

TEST_F(TileSheetTest, AfterARenderThePositionIsZeroWithoutAMovedEvent) {
    auto sheet = strip();
    sheet->gotoPage(1, nullptr, false);
    int moved = 0;
    // Added after the jump to page 1, so that only events from the render would be counted.
    auto h = sheet->addEventListener(vess::ui::ScrollEvent::MOVED, [&](platform::Event&) { ++moved; });
    sheet->render(records(6));
    EXPECT_EQ(sheet->scrollPosOnAxis(), 0);
    EXPECT_EQ(sheet->currentPage(), 0);
    EXPECT_EQ(moved, 0);
}

TEST_F(TileSheetTest, FancyClearFadesFromTheLastTileAndTakesEachOutWhenDone) {
    auto sheet = strip(4);
    // The four starts lie 1 / 4 = 0.25 s apart and each fade lasts 0.5 s. Tile 0 therefore fades
    // from 0.75 s to 1.25 s, and the checks at 0.5 s and 1.26 s fall before and after that.
    sheet->fancyClear(1, 0.5);
    const auto& tiles = sheet->renderedTiles();
    wait(500);
    EXPECT_EQ(tiles[3]->sprite()->parent(), nullptr) << "the last fades first";
    EXPECT_NE(tiles[0]->sprite()->parent(), nullptr);
    EXPECT_EQ(tiles[0]->sprite()->alpha(), 1) << "the first starts after 3 x 0.25 s";
    wait(760);
    EXPECT_EQ(tiles[0]->sprite()->parent(), nullptr);
    EXPECT_EQ(slots(*sheet), "xxxx") << "the list keeps its tiles";
}

// --- layout

TEST_F(TileSheetTest, AdjustFitsTheColumnsAndCentresThem) {
    struct Case {
        double width;
        int columns;
        double padding;
    };
    // Five columns at most, of 100 with gaps of 10.
    const Case cases[] = {
        {560, 5, (560 - 40 - 500) / 2.0},
        {530, 5, (530 - 40 - 500) / 2.0}, // at the maximum a negative padding is applied
        {420, 3, (420 - 20 - 300) / 2.0}, // four tiles fit, their gaps do not
        {330, 3, 5},
        {250, 2, (250 - 10 - 200) / 2.0},
    };
    // n columns need n x 100 + (n - 1) x 10. At 420 four would need 430, so three are used and the
    // spare 100 is split into 50 a side. At 530 five need 540, yet five stay and the padding
    // becomes -5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto sheet = WaitingForAssetsSprite::create<HTileSheet>(5, 10);
        sheet->autoAdjust = true;
        stage->addChild(sheet);
        sheet->render(records(10), platform::Rectangle(0, 0, c.width, 50));
        relayout();
        EXPECT_EQ(sheet->dataProvider()->columnsPerPage(), c.columns);
        EXPECT_DOUBLE_EQ(sheet->padding().left, c.padding);
        EXPECT_DOUBLE_EQ(sheet->padding().right, c.padding);
    }
}

TEST_F(TileSheetBulletTest, BulletsSitUnderTheViewportAndAClickGoesToTheirPage) {
    auto sheet = WaitingForAssetsSprite::create<HTileSheet>(4, 10);
    sheet->setShowPageIndicators(true);
    // The order is left, right, top, bottom. Top and bottom differ, so a sum that took the wrong
    // side would show.
    sheet->setPadding(r51core::ui::Padding(0, 0, 3, 4));
    stage->addChild(sheet);
    sheet->render(records(10), platform::Rectangle(0, 0, 430, 50));
    pump(200);
    relayout();
    const auto& bar = sheet->pageIndicatorBar();
    ASSERT_EQ(bar->parent(), sheet.get());
    EXPECT_EQ(bar->numPages(), 3);
    EXPECT_EQ(bar->explicitWidth(), 430);
    EXPECT_EQ(bar->y(), 50 + 4 + 3 + 10);
    EXPECT_EQ(sheet->height(), 50) << "the bar is left out";
    // The bar starts at 67 and its bullets end at 67 + 12 = 79; less the 3 px above the tiles that
    // leaves 76.
    sheet->includeScrollBarHeight = true;
    EXPECT_EQ(sheet->height(), 50 + 4 + 3 + 10 + 12 - 3) << "from the tiles' top to the bullets' bottom";

    int changes = 0;
    auto h = sheet->addEventListener(platform::Event::CHANGE, [&](platform::Event&) { ++changes; });
    // The sheet takes the target page from the bar, so currentPage must be set before the event
    // goes out.
    bar->currentPage = 2;
    bar->dispatchEvent(platform::Event(platform::Event::CHANGE)); // as a bullet's click does
    EXPECT_EQ(sheet->currentPage(), 2);
    EXPECT_EQ(changes, 1);

    sheet->render(records(3));
    relayout();
    EXPECT_EQ(bar->bullets().size(), 0u) << "a single page has no bullets";
    sheet->setScrollPolicy(TileSheet::SCROLL_POLICY_OFF);
    EXPECT_EQ(bar->parent(), nullptr);
}

// --- swiping and highlight

TEST_F(TileSheetBulletTest, APageThrowEndsOnAPageMovesTheBulletsAndGivesTheTilesTheirInputBack) {
    auto sheet = strip();
    sheet->setShowPageIndicators(true);
    sheet->enableSwipeAction(true);
    relayout();
    ASSERT_TRUE(sheet->scrollRect().has_value()) << "the viewport clips once swiping is on";
    int changes = 0;
    auto h = sheet->addEventListener(platform::Event::CHANGE, [&](platform::Event&) { ++changes; });
    // A fast throw to the left from inside the window: 30 px per 20 ms frame, 6 frames.
    stage->handlePointerMove(400, 75);
    // Six steps cover 180 px, less than half the 440 px page stride, so distance alone would be
    // nearer to page 0; the throw has to carry it to page 1.
    pressAndMove(400, 75, -30, 0, 6);
    EXPECT_FALSE(sheet->mouseChildren());
    release();
    wait(600);
    EXPECT_EQ(sheet->currentPage(), 1);
    EXPECT_EQ(sheet->scrollPosOnAxis(), 4 * 110.0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(sheet->pageIndicatorBar()->bullets()[1]->isLit());
    EXPECT_TRUE(sheet->mouseChildren());
    EXPECT_FALSE(sheet->isScrolling());
}

TEST_F(TileSheetTest, FreeSwipingMovesTheWindowOverTheWholeContent) {
    auto sheet = strip(8);
    sheet->enableSwipeAction(false);
    // Lets the second page fill first, so all eight tiles exist and no late fill can invalidate
    // the sheet during the drag.
    wait(1000);
    relayout();
    stage->handlePointerMove(400, 75);
    stage->handlePointerDown(400, 75);
    int invalidatedFrames = 0;
    // Twenty steps of 40 px pull 800 px, well past the 440 px there is to scroll, so the end
    // position also shows the window stopping at the edge of the content.
    for (int i = 1; i <= 20; ++i) {
        stage->handlePointerMove(400 - 40 * i, 75);
        frame();
        // Moving the window is not a layout: nothing joins the validation queue while dragging.
        invalidatedFrames += sheet->invalidated() || sheet->container()->invalidated() ? 1 : 0;
    }
    EXPECT_EQ(invalidatedFrames, 0);
    release();
    // 8 tiles of 110 less the last gap, less the 430 window.
    EXPECT_EQ(sheet->scrollPosOnAxis(), 8 * 110 - 10 - 430);
    ASSERT_TRUE(sheet->scrollRect().has_value());
    EXPECT_EQ(sheet->scrollRect()->x, sheet->scrollPosOnAxis()) << "only the clip window moved";
    EXPECT_EQ(sheet->getTileAt(0)->sprite()->x(), 0);
}

TEST_F(TileSheetTest, ASingleHighlightSheetKeepsOneTileHighlighted) {
    auto sheet = WaitingForAssetsSprite::create<vess::ui::SingleHighlightVTileSheet>(2, 10, 2);
    sheet->render(records(4), platform::Rectangle(0, 0, 210, 110));
    auto tile = [&](int i) { return std::dynamic_pointer_cast<UITile>(sheet->getTileAt(i)); };
    int selected = 0;
    auto h = sheet->addEventListener(vess::events::UITileEvent::EVENT_TILE_SELECTED,
                                     [&](platform::Event&) { ++selected; });
    // The tile is highlighted directly and the sheet reacts by clearing the previous one. Choosing
    // tile 2 twice must leave it lit and still send an event, so tiles 1, 2 and 2 make three.
    tile(1)->highlight(true);
    tile(2)->highlight(true);
    EXPECT_FALSE(tile(1)->isHighlighted());
    EXPECT_TRUE(tile(2)->isHighlighted());
    EXPECT_EQ(sheet->selectedTile(), sheet->getTileAt(2));
    tile(2)->highlight(true);
    EXPECT_TRUE(tile(2)->isHighlighted());
    EXPECT_EQ(selected, 3) << "screens hear every choice";
    // The selection has to go with the tiles, or selectedTile would hand out a disposed one.
    sheet->disposeTiles();
    EXPECT_EQ(sheet->selectedTile(), nullptr);
}

} // namespace
