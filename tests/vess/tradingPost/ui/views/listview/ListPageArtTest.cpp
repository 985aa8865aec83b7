// The list pages on the art the content generator writes: the paper under the row at every page
// height, the energy list's horizontal scroll bar under its row, and the base's own tile for a list
// that names none.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "backend/VO/TradingRecipeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/crafts/inventory/InventoryFixture.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/tradingPost/ui/tiles/BaseListTile.h"
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"
#include "vess/tradingPost/ui/tiles/HintsListSubTile.h"
#include "vess/tradingPost/ui/tiles/TradeBaseTypeTile.h"
#include "vess/tradingPost/ui/views/TradingPostMainPageView.h"
#include "vess/tradingPost/ui/views/details/TradingPostDetailPageView.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/tradingPost/ui/views/listview/HintsListPageView.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VessDeviceScrollBar.h"
#include "vess/ui/base/scrolling/ScrollBarTweened.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace inventorytest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::tradingPost::ui::TradingPostUIHelper;
using vess::tradingPost::ui::tiles::BaseListTile;
using vess::tradingPost::ui::views::listview::BaseListPageView;
using vess::tradingPost::ui::views::listview::EnergyListPageView;

// The generated paper overlay's height.
constexpr double PAPER_HEIGHT = 330;

// A list of items that names no tile class of its own.
class PlainList : public BaseListPageView {
public:
    // The construction key is supplied by WaitingForAssetsSprite::create, so callers pass only the
    // item keys.
    PlainList(ConstructionKey key, std::vector<std::string> items)
        : BaseListPageView(key), items_(std::move(items)) {}
    // Returns one entry per item: a maker that builds and renders the tile when it is called, and
    // the data that tile renders. No tile exists until the sheet asks for one.
    std::vector<vess::ui::TileCreationData> getCraftTileData() override {
        std::vector<vess::ui::TileCreationData> out;
        // tileClass() is not overridden here, so this is the base list's default maker, the very
        // thing the tests of this class check.
        const auto make = tileClass();
        for (const auto& item : items_) {
            auto data = Value::object();
            data.set("item", Value(item));
            // The maker and the data are captured by value, because the closure is run after this
            // function has returned.
            out.emplace_back(
                [make, data]() -> std::shared_ptr<vess::ui::ITile> {
                    auto tile = make();
                    tile->render(data);
                    return tile;
                },
                data);
        }
        return out;
    }

private:
    std::vector<std::string> items_;
};

// Serves the art and the recipes the list pages need, opens pages on the stage or through the
// popup shell, and pumps until their tiles are ready to be measured or clicked.
class ListPageArtTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        using vess::datatypes::VessAssetDescriptorEnum;
        // These descriptors are served before any page is made, so that a page's first request for
        // them finds an answer.
        for (const auto& ad :
             {VessAssetDescriptorEnum::craftItemTileContainer(), VessAssetDescriptorEnum::craftItemTile(),
              VessAssetDescriptorEnum::TPOBuySilverTile(), VessAssetDescriptorEnum::TPOGemCounter(),
              VessAssetDescriptorEnum::craftKingdomViewLayout(), VessAssetDescriptorEnum::craftTypeTile(),
              VessAssetDescriptorEnum::craftTypeImageHolder()}) {
            serveAny(ad);
        }
        // Six energy packs, costing 10 to 60 real cash. The energy row shows five at a time, so
        // the sixth is what gives it a second page and something to scroll.
        std::vector<std::shared_ptr<backend::VO::TradingRecipeVO>> packs;
        for (int i = 1; i <= 6; ++i) {
            auto r = std::make_shared<backend::VO::TradingRecipeVO>();
            r->key = "energy_" + std::to_string(i);
            r->category = "ENERGY";
            r->ingredients_list = "real_cash*" + std::to_string(10 * i);
            r->trade_output = "energy*10";
            packs.push_back(r);
        }
        // A hint that gives the vial for two pebbles.
        auto hint = std::make_shared<backend::VO::TradingRecipeVO>();
        hint->key = "hint_vial";
        hint->category = "HINT";
        hint->ingredients_list = "pebble*2";
        hint->trade_output = "vial*1";
        packs.push_back(hint);
        // The recipes are handed straight to the manager, with no call to the backend. As they
        // hold a single hint, the hint list has exactly one tile.
        vess::managers::TradingPostManager::instance().onTradingRecipesData(packs);
        // A material's title is found under its key followed by "_title", so "vial" reads "Vial".
        // The generic texts are the labels of the two type tiles.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><HINTS>Hints</HINTS><ENERGY_CAPS>Energy</ENERGY_CAPS></generic><material>"
            "<vial_title>Vial</vial_title><pebble_title>Pebble</pebble_title></material></texts>");
        // As the game root hands it to the opener.
        TradingPostUIHelper::setDetailsPageMaker(
            &vess::tradingPost::ui::views::details::TradingPostDetailPageView::make);
    }
    void TearDown() override {
        // The maker is static and would outlive the test, so it is cleared here.
        TradingPostUIHelper::setDetailsPageMaker(nullptr);
        for (const auto& page : pages_) {
            page->dispose();
        }
        InventoryFixture::TearDown();
    }
    // The trading post's page that is up, null when none is.
    static std::shared_ptr<vess::ui::popups::PopupSubview> pageUp() {
        // The shell and its view are both checked before the page is read, so this may be called
        // when no popup is up.
        const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
        return shell && shell->view() ? shell->view()->subView() : nullptr;
    }
    // The sheet's tiles once every one has its art and its UI.
    template <class Tile>
    std::vector<std::shared_ptr<Tile>> tilesOf(const std::function<vess::ui::TileSheet*()>& sheet) {
        // The sheet comes as a function and is fetched again at every poll, because it may not
        // exist at first. The list is rebuilt each time too, so tiles from an earlier, half-ready
        // pass are not kept. On a timeout the result may be partial or empty, which is why callers
        // assert its size.
        std::vector<std::shared_ptr<Tile>> out;
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            out.clear();
            auto* s = sheet();
            // An empty sheet counts as not ready. Otherwise the loop below would have nothing to
            // reject and the wait would end at once.
            if (!s || s->renderedTiles().empty()) {
                return false;
            }
            for (const auto& t : s->renderedTiles()) {
                // A tile of another class also keeps the wait going, so a wrong tile type shows up
                // as a timeout.
                auto tile = std::dynamic_pointer_cast<Tile>(t);
                if (!tile || !tile->isAllReady() || !tile->uiCreated()) {
                    return false;
                }
                out.push_back(tile);
            }
            return true;
        })) << "the tiles never came";
        return out;
    }
    // A picture of `w` x `h` at a catalogue path.
    void servePicture(const std::string& path, int w, int h) {
        // The path goes through the same catalogue lookup that gives asset URLs, so "$CATALOG$"
        // and "$UISCALE$" need no expanding here. Call this before the tile asks for the picture.
        const auto ad = vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(path, true);
        // The body is PNG data whatever extension the path has.
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder(path, w, h));
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                    platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // The page on the stage at the size a page shell would give it, its art and tiles in.
    template <class Page, class... Args> std::shared_ptr<Page> open(double height, Args&&... args) {
        // Makes the page, gives it its bounds before it joins the stage, then pumps until the
        // page, its sheet and at least one tile are ready. A sheet without tiles never passes, so
        // this can't be used for an empty list.
        auto page = WaitingForAssetsSprite::create<Page>(std::forward<Args>(args)...);
        pages_.push_back(page);
        page->setViewBounds(platform::Rectangle(0, 0, 960, height));
        stage->addChild(page);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            if (!page->isAllReady() || !page->tileSheet()) {
                return false;
            }
            for (const auto& tile : page->tileSheet()->renderedTiles()) {
                auto* sprite = dynamic_cast<r51core::assets::WaitingForAssetsSprite*>(tile.get());
                if (!sprite || !sprite->isAllReady()) {
                    return false;
                }
            }
            return !page->tileSheet()->renderedTiles().empty();
        })) << "the art never came";
        // One more layout pass once the art is in, so that the sizes and positions a test reads
        // are settled.
        validate();
        return page;
    }

    // Pages made by open(), held by their common base so that TearDown can dispose them whatever
    // their class.
    std::vector<std::shared_ptr<BaseListPageView>> pages_;
};

// The band is 1.1 times the page's width: 960 gives 1056, which leaves 48 over on each side and
// puts x at -48. Its height is the smaller of the paper's own and the page's.
TEST_F(ListPageArtTest, ThePaperIsAWiderBandCentredOnThePageAndNeverTallerThanIt) {
    struct Case {
        double pageHeight;
        double paperHeight;
    };
    auto page = open<EnergyListPageView>(560, "Energy");
    const auto& paper = page->paperOverlay();
    const auto& sheet = page->tileSheet();
    ASSERT_TRUE(paper);
    // A page shorter than its paper, as tall, and back to a taller one: the paper follows.
    for (const Case& c : {Case{560, PAPER_HEIGHT}, Case{300, 300}, Case{PAPER_HEIGHT, PAPER_HEIGHT},
                          Case{640, PAPER_HEIGHT}}) {
        SCOPED_TRACE(c.pageHeight);
        // The same page is resized each time, so a paper shrunk to 300 has to grow back to 330. At
        // 560 its top is at (560 - 330) / 2 = 115, at 300 it is at 0, and at 640 it is at 155.
        page->setViewBounds(platform::Rectangle(0, 0, 960, c.pageHeight));
        // The new bounds are laid out by the validate() that follows, so nothing may be measured
        // before it.
        page->invalidate();
        validate();
        EXPECT_TRUE(paper->visible());
        EXPECT_DOUBLE_EQ(paper->width(), 960 * 1.1);
        EXPECT_DOUBLE_EQ(paper->x(), -48);
        EXPECT_NEAR(paper->height(), c.paperHeight, 1e-9);
        EXPECT_NEAR(paper->y(), (c.pageHeight - c.paperHeight) / 2, 1e-9);
        EXPECT_TRUE(sheet->visible());
        // The row is centred by its own height, independently of the paper's.
        EXPECT_NEAR(sheet->y(), (c.pageHeight - sheet->height()) / 2, 1e-9);
    }
}

// Checks where the bar sits, that it moves with the row and with the row's page, and that it goes
// away with the list page.
TEST_F(ListPageArtTest, TheEnergyRowHasAHorizontalBarBelowItThatFollowsItsPages) {
    auto page = open<EnergyListPageView>(560, "Energy");
    const auto& sheet = page->tileSheet();
    const auto bar = page->scrollBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->orientation(), vess::ui::VessDeviceScrollBar::HORZ);
    EXPECT_EQ(bar->parent(), page.get()) << "beside the row, in the page";
    EXPECT_EQ(bar->scrollContainer(), sheet);
    // From 20 in on the left to 20 in on the right, 25 below the row.
    const double bottom = sheet->y() + sheet->height() + 25;
    // Both ends share one y, which is what makes the bar level. They are measured from the row,
    // not from the page.
    EXPECT_EQ(bar->scrollBar()->barStartPoint(), platform::Point(sheet->x() + 20, bottom));
    EXPECT_EQ(bar->scrollBar()->barEndPoint(), platform::Point(sheet->x() + sheet->width() - 20, bottom));
    EXPECT_GT(bar->scrollBar()->contentLength(), bar->scrollBar()->viewLength()) << "six packs, five shown";

    // A shorter page moves the row, and the bar with it at the next layout.
    page->setViewBounds(platform::Rectangle(0, 0, 960, 400));
    page->invalidate();
    validate();
    // The bottom is worked out again from the row, because the value taken earlier belongs to the
    // 560 high page.
    EXPECT_DOUBLE_EQ(bar->scrollBar()->barStartPoint().y, sheet->y() + sheet->height() + 25);

    EXPECT_EQ(bar->scrollBar()->fraction(), 0);
    // Pages count from 0, so 1 is the second. The fraction is read with no pumping in between, so
    // the bar has to follow at once.
    sheet->gotoPage(1, nullptr, false);
    EXPECT_GT(bar->scrollBar()->fraction(), 0) << "the second page moves the bar along";

    // Disposing the page must dispose its bar and detach it. TearDown disposes this page again, so
    // a second dispose() has to be harmless.
    page->dispose();
    EXPECT_TRUE(bar->isDisposed());
    EXPECT_EQ(bar->parent(), nullptr);
}

// Before its art is in, a tile reports a default size of 166 by 222. Once the layout is there, the
// size comes from the layout.
TEST_F(ListPageArtTest, AListNamingNoTileClassShowsItemTilesThatTakeTheirArtsSize) {
    {
        // This tile is not in pages_, so it is disposed by hand.
        auto loose = WaitingForAssetsSprite::create<BaseListTile>();
        EXPECT_DOUBLE_EQ(loose->tileWidth(), 166);
        EXPECT_DOUBLE_EQ(loose->tileHeight(), 222);
        loose->dispose();
    }
    auto page = open<PlainList>(560, std::vector<std::string>{"vial", "pebble"});
    const auto& tiles = page->tileSheet()->renderedTiles();
    ASSERT_EQ(tiles.size(), 2u);
    for (const auto& t : tiles) {
        auto tile = std::dynamic_pointer_cast<BaseListTile>(t);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->layout());
        EXPECT_DOUBLE_EQ(tile->tileWidth(), tile->layout()->width());
        EXPECT_DOUBLE_EQ(tile->tileHeight(), tile->layout()->height());
        // The layout comes with a "locked" child, which has to be hidden for an ordinary item.
        EXPECT_FALSE(tile->layout()->getChildByName("locked")->visible());
        EXPECT_TRUE(tile->buttonMode()) << "the whole tile is one button";
        EXPECT_TRUE(tile->titleField()->multiline());
    }
}

// Reuses one tile for two pictures, so it also shows that loading another item replaces the title
// and the image.
TEST_F(ListPageArtTest, AnItemTileShowsTheItemsTitleAndItsPictureFittedAndCentredInTheBox) {
    auto page = open<PlainList>(560, std::vector<std::string>{"vial"});
    auto tile = std::dynamic_pointer_cast<BaseListTile>(page->tileSheet()->renderedTiles().at(0));
    ASSERT_TRUE(tile);
    const auto& holder = tile->imageHolder();
    ASSERT_TRUE(holder);
    // The box is read once, before the loop loads its pictures, so that both cases are held to the
    // same measure.
    const double boxW = holder->width();
    const double boxH = holder->height();
    struct Case {
        const char* key;
        int w, h; // the picture as it comes
    };
    // Larger than the box and wide; smaller than the box and tall.
    for (const Case& c : {Case{"vial", 300, 150}, Case{"pebble", 20, 40}}) {
        SCOPED_TRACE(c.key);
        // The picture has to be on the fake server before loadCraftItemInfo() asks for it.
        servePicture(std::string("$CATALOG$/img/materials/$UISCALE$/") + c.key + ".jxr", c.w, c.h);
        tile->loadCraftItemInfo(c.key);
        EXPECT_EQ(tile->titleField()->text(), c.key == std::string("vial") ? "Vial" : "Pebble");
        // The title is there straight away but the picture comes later, so the wait is for the
        // image to be placed in the holder.
        ASSERT_TRUE(pumpUntil([&] { return tile->image() && tile->image()->parent() == holder.get(); }));
        const auto& image = tile->image();
        // Fitted within the box less 4 on each side, its proportions kept, centred on the box.
        const double scale = std::min((boxW - 8) / c.w, (boxH - 8) / c.h);
        // The smaller of the two ratios wins, and it may enlarge. In a box of 108 by 108, which
        // leaves 100 by 100, a 300 by 150 picture would become 100 by 50 and a 20 by 40 one 50 by
        // 100. One unit of tolerance allows for rounding.
        EXPECT_NEAR(image->width(), c.w * scale, 1.0);
        EXPECT_NEAR(image->height(), c.h * scale, 1.0);
        EXPECT_NEAR(image->x(), (boxW - image->width()) / 2, 1.0);
        EXPECT_NEAR(image->y(), (boxH - image->height()) / 2, 1.0);
        // Taken out so that the next case's wait can't be met by this picture still sitting in the
        // holder.
        holder->removeChild(image);
    }
    // A key that is no item: no title and no picture, and the tile carries on.
    tile->loadCraftItemInfo("nothing_known");
    // The title was "Pebble" from the last case, so an unknown key must clear it and not just
    // leave it alone.
    EXPECT_EQ(tile->titleField()->text(), "");
}

// Opening the trading post with no arguments leads to the main page. Each click then swaps the
// page inside the shell, and the shell itself stays.
TEST_F(ListPageArtTest, TheMainPageOffersHintThenEnergyAndATypeTileOpensItsList) {
    using vess::tradingPost::ui::tiles::TradeBaseTypeTile;
    const auto shell = TradingPostUIHelper::showTradingPostPopup();
    ASSERT_TRUE(shell);
    // Looks the page up anew at each call and gives null once another page is up.
    auto main = [&] {
        return std::dynamic_pointer_cast<vess::tradingPost::ui::views::TradingPostMainPageView>(pageUp());
    };
    ASSERT_TRUE(main());
    const auto tiles = tilesOf<TradeBaseTypeTile>(
        [&]() -> vess::ui::TileSheet* { return main() ? main()->tileSheet().get() : nullptr; });
    ASSERT_EQ(tiles.size(), 2u);
    // The trade type is the fixed name that picks the list, while the title is the translated
    // label, hence "Hint" beside "Hints".
    EXPECT_EQ(tiles[0]->tradeType(), "Hint");
    EXPECT_EQ(tiles[0]->titleField()->text(), "Hints");
    EXPECT_EQ(tiles[1]->tradeType(), "Energy");
    EXPECT_EQ(tiles[1]->titleField()->text(), "Energy");

    click(*tiles[1]);
    const auto energy = std::dynamic_pointer_cast<EnergyListPageView>(pageUp());
    ASSERT_TRUE(energy) << "the energy list";
    EXPECT_EQ(energy->tradeType(), "Energy");
    EXPECT_EQ(vess::ui::popups::PopupManagerBV::instance().activePopup(), shell) << "in the same shell";
    // The main page has already given way to the energy list. The vector still owns its tiles, so
    // this one can be clicked and must open its own list.
    click(*tiles[0]);
    const auto hints =
        std::dynamic_pointer_cast<vess::tradingPost::ui::views::listview::HintsListPageView>(pageUp());
    ASSERT_TRUE(hints) << "the hint list";
    EXPECT_EQ(hints->tradeType(), "Hint");
}

TEST_F(ListPageArtTest, AHintTileShowsWhatItGivesAndATapOpensItsDetailPageInTheSameShell) {
    using vess::tradingPost::ui::tiles::HintsListSubTile;
    // Served before the popup opens, since the hint tile asks for the icon of what it gives while
    // it is being built.
    servePicture("$CATALOG$/img/materials/$UISCALE$/vial.jxr", 60, 60);
    // A page name and a trade type open that list directly, without passing through the main page.
    const auto shell = TradingPostUIHelper::showTradingPostPopup("list_page_view", "Hint");
    ASSERT_TRUE(shell);
    auto list =
        std::dynamic_pointer_cast<vess::tradingPost::ui::views::listview::HintsListPageView>(pageUp());
    ASSERT_TRUE(list);
    const auto tiles =
        tilesOf<HintsListSubTile>([&]() -> vess::ui::TileSheet* { return list->tileSheet().get(); });
    ASSERT_EQ(tiles.size(), 1u);
    const auto& tile = tiles[0];
    // The name is the recipe's key, and the title is that of the material the recipe gives:
    // "hint_vial" gives "vial*1", so the tile reads "Vial".
    EXPECT_EQ(tile->name(), "hint_vial");
    EXPECT_EQ(tile->title(), "Vial");
    auto title = std::dynamic_pointer_cast<platform::TextField>(tile->layout()->getChildByName("titleText"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Vial");
    EXPECT_FALSE(tile->layout()->getChildByName("locked")->visible());
    ASSERT_TRUE(pumpUntil([&] {
        // The holder may have other children, so they are searched for a bitmap. A count alone
        // would not prove that the icon came.
        for (int i = 0; i < tile->imageHolder()->numChildren(); ++i) {
            if (std::dynamic_pointer_cast<platform::Bitmap>(tile->imageHolder()->getChildAt(i))) {
                return true;
            }
        }
        return false;
    })) << "the vial's icon in the holder";

    click(*tile);
    // The detail page is built by the maker registered in SetUp. Without it the tap would have no
    // page to open.
    const auto details =
        std::dynamic_pointer_cast<vess::tradingPost::ui::views::details::TradingPostDetailPageView>(pageUp());
    ASSERT_TRUE(details);
    // The recipe is compared by key, which shows that the tapped tile's own recipe reached the
    // page.
    EXPECT_EQ(backend::VO::textOf(details->tradeRecipe()->key), "hint_vial");
    EXPECT_EQ(vess::ui::popups::PopupManagerBV::instance().activePopup(), shell);
}

} // namespace
} // namespace inventorytest
