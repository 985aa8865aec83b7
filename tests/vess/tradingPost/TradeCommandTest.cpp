// The console's trade command: the report holds the figures of its first run and counts each pack
// item once, however many pack recipes take it; an opening it cannot make says why instead of
// failing.
#include "vess/tradingPost/TradeCommand.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/TradingRecipeVO.h"
#include "vess/UserState.h"
#include "vess/crafts/inventory/InventoryFixture.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace inventorytest {
namespace {

using vess::tradingPost::TradeCommand;

class TradeCommandTest : public InventoryFixture {
protected:
    static std::string run(std::vector<std::string> words) { return TradeCommand::run(words); }
};

TEST_F(TradeCommandTest, TheReportComparesWithItsFirstRunAndCountsEachPackItemOnce) {
    // A second pack recipe of the vial: still one vial held.
    auto twice = std::make_shared<backend::VO::TradingRecipeVO>();
    twice->key = "use_vial_twice";
    twice->category = "ENERGY_PACK";
    twice->ingredients_list = "vial*2";
    twice->trade_output = "energy*12";
    vess::managers::TradingPostManager::instance().onTradingRecipesData({twice});
    hold();
    auto& player = vess::UserState::instance();
    player.energy(12);
    player.changeRealCash(50 - player.gold());

    EXPECT_EQ(run({"report"}), "trading: energy 12 -> 12, gems 50 -> 50, packs 11 -> 11")
        << "vial 1, flask 10";
    player.energy(22);
    player.changeRealCash(-25);
    hold({{"vial", 0}});
    EXPECT_EQ(run({"report"}), "trading: energy 12 -> 22, gems 50 -> 25, packs 11 -> 10");
    EXPECT_EQ(run({"report"}), "trading: energy 12 -> 22, gems 50 -> 25, packs 11 -> 10")
        << "the first run holds";
}

TEST_F(TradeCommandTest, AnOpeningItCannotMakeSaysWhyAndShowsNothing) {
    struct Case {
        std::vector<std::string> words;
        const char* answer;
    };
    for (const Case& c : {
             Case{{}, "usage: trade open VIEW [TYPE [KEY]] | trade report"},
             Case{{"buy"}, "usage: trade open VIEW [TYPE [KEY]] | trade report"},
             Case{{"open"}, "usage: trade open VIEW [TYPE [KEY]]"},
             Case{{"open", "details_page_view", "Hint"}, "trade open: a detail page needs a recipe key"},
             Case{{"open", "details_page_view", "Hint", "no_such"}, "trade open: no trading recipe no_such"},
             // Trade types are compared as written: the category's spelling is no type.
             Case{{"open", "list_page_view", "ENERGY"}, "trade open: Unknown craft type ENERGY"},
             Case{{"open", "list_page_view", "Real_cash"}, "trade open: Unknown craft type Real_cash"},
         }) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(run(c.words), c.answer);
        EXPECT_FALSE(vess::ui::popups::PopupManagerBV::instance().activePopup()) << "no page shell";
    }
    EXPECT_EQ(run({"open", "list_page_view", "Energy"}), "trade open: list_page_view Energy");
    EXPECT_TRUE(vess::ui::popups::PopupManagerBV::instance().activePopup());
}

} // namespace
} // namespace inventorytest
