// A trade type's list page: its tiles from the manager's recipes of the upper-cased type, in key
// order as text, and the row's spacing from the page's width with at most five tiles shown.
#include "vess/tradingPost/ui/views/listview/TradingPostListPageView.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/TradingRecipeVO.h"
#include "platform/display/Rectangle.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/tradingPost/ui/views/listview/HintsListPageView.h"

namespace gamedata2 {
namespace {

using namespace vess::tradingPost::ui::views::listview;

// The category keeps the spelling it is given, which lets a test mix "Energy" and "ENERGY". The
// ingredients and output are the same in each row because no check here reads them.
std::shared_ptr<backend::VO::TradingRecipeVO> row(const std::string& key, const std::string& category) {
    auto r = std::make_shared<backend::VO::TradingRecipeVO>();
    r->key = key;
    r->category = category;
    r->ingredients_list = "real_cash*3";
    r->trade_output = "energy*10";
    return r;
}

// The page's geometry, computed as when its assets arrive, without the art.
template <class Page> class Measured : public Page {
public:
    using Page::Page;
    // The order matters: the spacing depends on both the page's width and the number of tiles, so
    // the bounds and the tiles are set before the sheet's parameters are worked out. The base is a
    // template parameter, so its members are found only through this->.
    void measure(double pageWidth) {
        this->setViewBounds(platform::Rectangle(0, 0, pageWidth, 600));
        this->tiles_ = this->getCraftTileData();
        this->setTileSheetParams();
    }
};

class TradingPostListPageViewTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // The pages ask for their art, which never comes here.
        r51core::assets::AssetsCatalog::instance().initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
    }
    // The manager is a singleton and outlives the fixture, so its recipes are dropped here before
    // they can reach another test.
    void TearDown() override {
        vess::managers::TradingPostManager::instance().reset();
        GameDataFixture::TearDown();
    }
    // Resetting first makes a call replace the recipes instead of adding to them; a case with two
    // recipes must not count the six of an earlier one.
    static void load(const std::vector<std::shared_ptr<backend::VO::TradingRecipeVO>>& rows) {
        auto& manager = vess::managers::TradingPostManager::instance();
        manager.reset();
        manager.onTradingRecipesData(rows);
    }
    // Asks the page for its tiles anew on each call, so the result follows what the manager holds
    // at that moment. Each entry joins the recipe's key and the tile's id, as in "energy_3#1"; a
    // tile without an id would show as -1.
    static std::vector<std::string> keys(TradingPostListPageView& page) {
        std::vector<std::string> out;
        for (const auto& tile : page.getCraftTileData()) {
            out.push_back(tile.data.get("VO").get("key").asString() + "#" +
                          std::to_string(tile.data.get("id").asInt(-1)));
        }
        return out;
    }
};

TEST_F(TradingPostListPageViewTest, EverySpellingOfTheCategoryListsInKeyOrderAsText) {
    load({row("energy_3", "Energy"), row("energy_10", "ENERGY"), row("trade_energy", "energy"),
          row("hint_lens", "HINT"), row("energy_6", "Energy"),
          // A later row of a key replaces the earlier.
          row("energy_6", "ENERGY")});
    auto energy = r51core::assets::WaitingForAssetsSprite::create<EnergyListPageView>("Energy");
    // As text "energy_10" comes before "energy_3", since '1' sorts before '3'. The ids count from
    // 0 in that sorted order, and the repeated energy_6 gives one tile.
    EXPECT_EQ(keys(*energy),
              (std::vector<std::string>{"energy_10#0", "energy_3#1", "energy_6#2", "trade_energy#3"}));
    auto hints = r51core::assets::WaitingForAssetsSprite::create<HintsListPageView>("Hint");
    EXPECT_EQ(keys(*hints), std::vector<std::string>{"hint_lens#0"});

    // Before the recipes arrive, or for a category without any: no tile.
    vess::managers::TradingPostManager::instance().reset();
    // The page is the one built while recipes were loaded, so this also shows that it keeps no old
    // tiles.
    EXPECT_TRUE(keys(*energy).empty());
    load({row("hint_lens", "HINT")});
    EXPECT_TRUE(keys(*energy).empty());
}

TEST_F(TradingPostListPageViewTest, AtMostFiveTilesShowAndTheSpacingSharesWhatIsLeftOfTheWidth) {
    struct Case {
        int recipes;
        double padding; // at a page 960 points wide
    };
    // The width plus half a tile (83 of 166), less the tiles shown, is shared among one more gap
    // than there are tiles. Six recipes still show five tiles: 1043 - 830 = 213, and 213 / 6 =
    // 35.5, the same as for five. Two give 711 / 3 = 237.
    for (const Case& c : {Case{6, (960 + 83 - 5 * 166) / 6.0}, Case{5, 35.5},
                          Case{2, (960 + 83 - 2 * 166) / 3.0}, Case{1, (960 + 83 - 166) / 2.0}}) {
        SCOPED_TRACE(c.recipes);
        std::vector<std::shared_ptr<backend::VO::TradingRecipeVO>> rows;
        for (int i = 0; i < c.recipes; ++i) {
            rows.push_back(row("hint_" + std::to_string(i), "HINT"));
        }
        load(rows);
        auto page = r51core::assets::WaitingForAssetsSprite::create<Measured<HintsListPageView>>("Hint");
        page->measure(960);
        EXPECT_DOUBLE_EQ(page->tilePadding(), c.padding);
        EXPECT_DOUBLE_EQ(page->tilePaddingLeft(), c.padding);
        EXPECT_EQ(page->maxColTiles(), 5u) << "the list keeps five columns: six recipes make two pages";
        EXPECT_EQ(page->tileShift(), 1u) << "a swipe moves one tile";
        EXPECT_DOUBLE_EQ(page->tileSheetWidth(), 960);
    }
    // The energy list's wider tiles.
    load({row("energy_1", "ENERGY"), row("energy_2", "ENERGY"), row("energy_3", "ENERGY"),
          row("energy_4", "ENERGY"), row("energy_5", "ENERGY"), row("energy_6", "ENERGY")});
    auto energy = r51core::assets::WaitingForAssetsSprite::create<Measured<EnergyListPageView>>("Energy");
    energy->measure(960);
    // The same sum with tiles of 201 and a half tile of 100.5: 1060.5 - 1005 = 55.5, over six gaps
    // 9.25.
    EXPECT_DOUBLE_EQ(energy->tilePadding(), (960 + 100.5 - 5 * 201) / 6.0);
}

} // namespace
} // namespace gamedata2
