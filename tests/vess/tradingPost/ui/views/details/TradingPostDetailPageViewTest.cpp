// A hint's detail page over the real material, inventory and slot services, on the real gateway
// over the fake transport. No art is needed for what is checked: the row the page builds, the gem
// price its ingredient tiles add up, the output tile's mode as the stock comes and goes, and what a
// press of the output tile sends.
#include "vess/tradingPost/ui/views/details/TradingPostDetailPageView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/IconPlusEquals.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"
#include "vess/tradingPost/ui/tiles/TradeOutputTile.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::tradingPost::ui::views::details::TradingPostDetailPageView;

// One row of the test's material table. The numbers are kept as text because they are assigned
// unchanged to the text fields of the row.
struct Material {
    const char* key;
    const char* price; // gems a unit
    // The most of the material that may be held. The press test depends on hint_lens stopping at 3
    // and on hint_unlimited having 0.
    const char* limit;
};

// Sets up the tables and managers a detail page reads, and gives the tests short helpers to open
// pages, set stock and read back the calls and popups. Pages made through open() are owned here
// until TearDown.
class TradingPostDetailPageTest : public CraftTilesFixture {
protected:
    void SetUp() override {
        CraftTilesFixture::SetUp();
        // No popup layer here: the queue holds what is shown, for the test to read.
        r51core::popups::PopupManager::instance().disable();
        r51core::assets::AssetsCatalog::instance().initialize();
        // Each descriptor resolves to the same local URL, so the tests must read state the page
        // has before any art arrives.
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        // Every material also gets a transaction item row under the same key. A key missing from
        // both tables, such as no_such_item, is the unknown case of the last test.
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        for (const Material& m :
             {Material{"shell", "2", "99"}, Material{"pearl", "4", "99"}, Material{"kelp", "5", "99"},
              Material{"hint_lens", "9", "3"}, Material{"hint_unlimited", "9", "0"}}) {
            auto row = std::make_shared<backend::VO::MaterialTypeVO>();
            row->key = m.key;
            row->item_type = "basic";
            row->real_cash_cost = m.price;
            row->max_limit = m.limit;
            materials.push_back(row);
            auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
            item->key = m.key;
            item->item_type = "material";
            items.push_back(item);
        }
        // Both tables go in before the managers are initialized, so that rows are there for
        // whatever initialize() looks up.
        putTable("MaterialTypeVO", materials);
        putTable("TransactionItemTypeVO", items);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
    }
    // Pages are disposed first, while the popup manager and the base fixture's services are still
    // up, since a page follows the inventory for as long as it is open.
    void TearDown() override {
        for (const auto& page : pages_) {
            page->dispose();
        }
        r51core::popups::PopupManager::instance().reset();
        CraftTilesFixture::TearDown();
    }
    // The key names both the recipe and what it gives: open("hint_lens", "shell*3") builds a
    // recipe that turns three shells into one hint_lens. The page is remembered so that a caller
    // may drop the pointer at once.
    std::shared_ptr<TradingPostDetailPageView> open(const std::string& key, const std::string& ingredients) {
        auto recipe = std::make_shared<backend::VO::TradingRecipeVO>();
        recipe->key = key;
        recipe->category = "HINT";
        recipe->ingredients_list = ingredients;
        recipe->trade_output = key + "*1";
        auto page = WaitingForAssetsSprite::create<TradingPostDetailPageView>("Hint", recipe);
        pages_.push_back(page);
        return page;
    }
    // Sets the stock of a material to the amount and does not add to it: hold("shell", 3) followed
    // by hold("shell", 1) leaves one shell. It goes through the inventory manager, so pages
    // already open see the change.
    static void hold(const std::string& key, int amount) {
        platform::amf::Value item = platform::amf::Value::object();
        item.set("item_type", "material");
        item.set("item_type_key", key);
        item.set("amount", amount);
        vess::managers::UserInventoryManager::instance().addInventory(platform::amf::Value::array({item}));
    }
    // The row from left to right: "tile", "+", "=", "output" (the spacer left out).
    static std::vector<std::string> row(const TradingPostDetailPageView& page) {
        std::vector<std::string> out;
        const auto& container = page.rowContainer();
        for (int i = 0; i < container->numChildren(); ++i) {
            const auto child = container->getChildAt(i);
            if (dynamic_cast<vess::crafts::ui::tiles::detailsview::CraftRequirementTile*>(child.get())) {
                out.push_back("tile");
            } else if (const auto* icon =
                           dynamic_cast<vess::crafts::ui::components::IconPlusEquals*>(child.get())) {
                // An icon that is not a plus is reported as "=", with no check of its type.
                out.push_back(icon->type() == vess::crafts::ui::components::IconPlusEquals::TYPE_PLUS ? "+"
                                                                                                      : "=");
            } else if (dynamic_cast<vess::tradingPost::ui::tiles::TradeOutputTile*>(child.get())) {
                out.push_back("output");
            }
        }
        return out;
    }
    // Lists the calls sent since the test began, plain trades first and gem purchases after them,
    // whatever order they were made in. A purchase also carries its price, as in
    // "trading.makeTradeWithGold hint_lens 6".
    [[nodiscard]] std::vector<std::string> trades() {
        std::vector<std::string> out;
        for (const auto& call : callsOf("trading.makeTrade")) {
            out.push_back(call.command + " " + call.args.at(0).asString());
        }
        for (const auto& call : callsOf("trading.makeTradeWithGold")) {
            out.push_back(call.command + " " + call.args.at(0).asString() + " " +
                          std::to_string(static_cast<int>(call.args.at(1).asNumber())));
        }
        return out;
    }
    // Reads the text keys of the trade result popups still in the queue and skips other kinds.
    // Nothing is taken out, so the expected lists grow through a test.
    [[nodiscard]] static std::vector<std::string> results() {
        std::vector<std::string> out;
        for (const auto& popup : r51core::popups::PopupManager::instance().getQueuedPopups()) {
            if (const auto* result =
                    dynamic_cast<const vess::tradingPost::ui::popups::TradeResultPopup*>(popup.get())) {
                out.push_back(result->textKey());
            }
        }
        return out;
    }

private:
    std::vector<std::shared_ptr<TradingPostDetailPageView>> pages_;
};

// The price is the sum over the ingredients of the missing units times the gems per unit. For
// "pearl*2,kelp*1" with one pearl and no kelp that is 1*4 + 1*5 = 9.
TEST_F(TradingPostDetailPageTest, ThePriceIsWhatTheShortIngredientsCostAndTheModeFollowsIt) {
    struct Case {
        const char* ingredients;
        std::vector<std::pair<const char*, int>> held;
        int price;
        const char* text;
    };
    for (const Case& c : {
             Case{"shell*2,pearl*1", {{"shell", 2}, {"pearl", 1}}, 0, "Trade"},
             // Three short of a material at 2 gems, no slot making it.
             Case{"shell*3", {{"shell", 0}}, 6, "BUY FOR 6 GOLD"},
             // One unit short of each of two materials at 4 and 5 gems.
             Case{"pearl*2,kelp*1", {{"pearl", 1}, {"kelp", 0}}, 9, "BUY FOR 9 GOLD"},
             Case{"", {}, 0, "Trade"},
         }) {
        SCOPED_TRACE(c.ingredients);
        // Stock carries over from one case to the next, so each case sets every material it uses,
        // even to 0, before the page is opened.
        for (const auto& [key, amount] : c.held) {
            hold(key, amount);
        }
        const auto page = open("hint_lens", c.ingredients);
        ASSERT_TRUE(page->outputTile());
        EXPECT_EQ(page->goldRequired(), c.price);
        // True here means that something is short and has to be bought, not that the ingredients
        // are complete.
        EXPECT_EQ(page->checkIngredients(), c.price > 0);
        EXPECT_EQ(page->outputTile()->modeText(), c.text);
        EXPECT_EQ(page->getTitle(), "");
    }
}

// Plus signs stand only between tiles, so three ingredients give two of them. With no ingredients
// the equals sign and the output are still built.
TEST_F(TradingPostDetailPageTest, TheRowPutsPlusSignsBetweenTheIngredientsThenEqualsAndTheOutput) {
    EXPECT_EQ(row(*open("hint_lens", "shell*1,pearl*1,kelp*1")),
              (std::vector<std::string>{"tile", "+", "tile", "+", "tile", "=", "output"}));
    EXPECT_EQ(row(*open("hint_lens", "")), (std::vector<std::string>{"=", "output"}));
}

// Nothing is called on the page between the stock changes, so the page itself has to react to the
// inventory, and before hold() returns, since the text is read right after. With one shell of
// three the price is 2*2 = 4.
TEST_F(TradingPostDetailPageTest, TheButtonFollowsTheStockWhileThePageIsOpen) {
    hold("shell", 3);
    const auto page = open("hint_lens", "shell*3");
    EXPECT_EQ(page->outputTile()->modeText(), "Trade");
    hold("shell", 1); // used up elsewhere
    EXPECT_EQ(page->outputTile()->modeText(), "BUY FOR 4 GOLD");
    hold("shell", 3); // arrived
    EXPECT_EQ(page->outputTile()->modeText(), "Trade");
}

// Walks one page through its outcomes in order. The stock, gems and queued popups left by each
// step are the start of the next, so steps can't be moved or dropped on their own.
TEST_F(TradingPostDetailPageTest, APressTradesBuysForTheGemsOrRefusesAtTheLimitWithoutACall) {
    gems(10);
    hold("shell", 3);
    auto page = open("hint_lens", "shell*3");
    page->outputTile()->onTradeClicked();
    // The first trade has not been answered yet, so this second press must send nothing.
    page->outputTile()->onTradeClicked();
    EXPECT_EQ(trades(), std::vector<std::string>{"trading.makeTrade hint_lens"}) << "one trade at a time";
    answer(callsOf("trading.makeTrade").back(), platform::amf::Value::object());
    EXPECT_EQ(results(), std::vector<std::string>{"TRADE_SUCCESSFUL"});

    // Three shells short at 2 gems is 6, which the 10 gems cover, so the press buys.
    hold("shell", 0);
    page->outputTile()->onTradeClicked();
    EXPECT_EQ(trades(), (std::vector<std::string>{"trading.makeTrade hint_lens",
                                                  "trading.makeTradeWithGold hint_lens 6"}));
    // A failed purchase is reported by a popup, and the button must work again afterwards: the
    // next press gets as far as the gem check.
    answerFailure(callsOf("trading.makeTradeWithGold").back(), 213);
    EXPECT_EQ(results(), (std::vector<std::string>{"TRADE_SUCCESSFUL", "TRADE_FAILED"}));

    // Too few gems for the buy: the need-more-gems popup and no call.
    gems(5);
    // The price is still 6 and only 5 gems are left. This popup is recorded in popupQueue, apart
    // from the trade results.
    page->outputTile()->onTradeClicked();
    EXPECT_EQ(trades().size(), 2u);
    EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});

    // At the limit, in either mode; a limit of 0 is always full.
    gems(10);
    // Three is the limit of hint_lens. With 10 gems and no shells the purchase could be paid for,
    // so the limit alone refuses it.
    hold("hint_lens", 3);
    page->outputTile()->onTradeClicked();
    // With the shells back the tile is in trade mode, and the limit must stop that as well.
    hold("shell", 3);
    page->outputTile()->onTradeClicked();
    // None of this hint is held and it needs no ingredients, so only its limit of 0 can refuse the
    // press.
    open("hint_unlimited", "")->outputTile()->onTradeClicked();
    EXPECT_EQ(trades().size(), 2u);
    EXPECT_EQ(results(), (std::vector<std::string>{"TRADE_SUCCESSFUL", "TRADE_FAILED", "ALREADY_FULL",
                                                   "ALREADY_FULL", "ALREADY_FULL"}));
}

// One shell is missing and there are gems to buy it, yet the output tile stays blank because the
// output key is in neither table. A press then sends no call and queues no result popup.
TEST_F(TradingPostDetailPageTest, AKeyThatNamesNoMaterialShowsNoPriceAndNeitherTradesNorFails) {
    gems(10);
    const auto page = open("no_such_item", "shell*1");
    EXPECT_EQ(page->outputTile()->modeText(), "");
    page->outputTile()->onTradeClicked();
    EXPECT_TRUE(trades().empty());
    EXPECT_TRUE(results().empty());
}

} // namespace
} // namespace crafttilestest
