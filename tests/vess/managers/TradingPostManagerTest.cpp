// The trading post's recipes by category and by material, and the trade call: what it sends, and
// that a refused trade reaches the error reporter (the max-energy alert) before the caller.
#include "vess/managers/TradingPostManager.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/TradingRecipeVO.h"
#include "vess/gamedata2/GameDataFixture.h"

namespace gamedata2 {
namespace {

using backend::VO::TradingRecipeVO;
using vess::managers::TradingPostManager;

// Ingredients and output are written as key*amount, with commas between several:
// "sea_glass*2,tide_pearl*1" is read as two ingredients, of 2 and 1.
std::shared_ptr<TradingRecipeVO> recipe(const char* key, const char* category, const char* in,
                                        const char* out) {
    auto r = std::make_shared<TradingRecipeVO>();
    r->key = key;
    r->category = category;
    r->ingredients_list = in;
    r->trade_output = out;
    r->sale_type = "";
    r->sale_text = "";
    return r;
}

// Keeps the map's own order, so the comparisons also check how the recipes are sorted.
std::vector<std::string> keysOf(const TradingPostManager::RecipeMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, r] : map) {
        keys.push_back(key);
    }
    return keys;
}

class TradingPostManagerTest : public GameDataFixture {
protected:
    TradingPostManager& manager = TradingPostManager::instance();

    void SetUp() override {
        GameDataFixture::SetUp();
        // The manager starts before any recipe is there. load then delivers the table, and that is
        // when it becomes ready.
        manager.initialize();
    }
    void TearDown() override {
        manager.reset();
        // The alerts set by the tests capture local counters by reference, so the shared manager
        // must not keep one after its test has ended.
        manager.succeedAlert = nullptr;
        GameDataFixture::TearDown();
    }
    void load(const std::vector<std::shared_ptr<TradingRecipeVO>>& rows) {
        putTable("TradingRecipeVO", rows);
    }
};

// Three spellings of one category have to land in one table under the upper-cased name. The
// repeated key must move as a whole: found under HINT, with the later row's ingredients, and gone
// from ENERGY.
TEST_F(TradingPostManagerTest, CategoriesOfEverySpellingMeetUpperCasedAndALaterRowOfAKeyReplacesTheEarlier) {
    EXPECT_FALSE(manager.isReady());
    EXPECT_FALSE(manager.getTradeRecipeListByTradeType("ENERGY")) << "nothing before the recipes arrive";
    load({recipe("energy_6", "Energy", "real_cash*6", "energy*25"),
          recipe("energy_10", "ENERGY", "real_cash*25", "energy*10"),
          recipe("energy_3", "energy", "real_cash*3", "energy*10"),
          recipe("hint_lens", "energy", "real_cash*1", "energy*1"),
          // The same key again, now a hint: it leaves the energy table.
          recipe("hint_lens", "HINT", "sea_glass*2,tide_pearl*1", "hint_lens*1")});
    ASSERT_TRUE(manager.isReady());
    const auto energy = manager.getTradeRecipeListByTradeType("ENERGY");
    ASSERT_TRUE(energy);
    // Text order compares character by character, so "energy_10" comes before "energy_3" because
    // '1' sorts before '3'.
    EXPECT_EQ(keysOf(*energy), (std::vector<std::string>{"energy_10", "energy_3", "energy_6"}))
        << "ordered by key as text";
    const auto hints = manager.getTradeRecipeListByTradeType("HINT");
    ASSERT_TRUE(hints);
    EXPECT_EQ(keysOf(*hints), std::vector<std::string>{"hint_lens"});
    EXPECT_EQ(backend::VO::textOf(manager.getRecipesVOByKey("hint_lens")->category), "HINT");
    // Asserted first because the next line reads the second ingredient by index.
    ASSERT_EQ(manager.ingredientsOf("hint_lens").size(), 2u);
    EXPECT_EQ(manager.ingredientsOf("hint_lens")[1]->itemKey, "tide_pearl");
    EXPECT_EQ(manager.outputsOf("energy_6").at(0)->amount, 25);

    // Trade types are upper-cased by their callers: anything else names no category.
    for (const char* type : {"Energy", "Hint", "Real_cash", ""})
        EXPECT_FALSE(manager.getTradeRecipeListByTradeType(type)) << type;
    EXPECT_FALSE(manager.getRecipesVOByKey("no_such"));
    // An unknown key gives an empty list here and a null recipe above, so callers need no check
    // before looping over the outputs.
    EXPECT_TRUE(manager.outputsOf("no_such").empty());

    manager.reset();
    EXPECT_FALSE(manager.isReady());
    EXPECT_FALSE(manager.getRecipesVOByKey("energy_6"));
}

// Both tonic recipes are in the same category once upper-cased. "use_tonic_a" is loaded second and
// still wins, so the key order decides and not the row order. The same material under HINT leads
// to another recipe.
TEST_F(TradingPostManagerTest, AMaterialFindsTheFirstRecipeByKeyOfItsCategory) {
    load({recipe("use_tonic_b", "ENERGY_PACK", "energy_tonic*1", "energy*10"),
          recipe("use_tonic_a", "energy_pack", "energy_tonic*1", "energy*5"),
          recipe("use_elixir", "ENERGY_PACK", "energy_elixir*1", "energy*25"),
          recipe("hint_tonic", "HINT", "energy_tonic*1", "hint_lens*1")});
    struct Case {
        const char* category;
        const char* material;
        const char* expected; // empty: none
    };
    // An empty category or material finds nothing, and a category must match whole: "ENERGY" does
    // not reach the recipes of "ENERGY_PACK".
    for (const Case& c :
         {Case{"ENERGY_PACK", "energy_tonic", "use_tonic_a"},
          Case{"ENERGY_PACK", "energy_elixir", "use_elixir"}, Case{"HINT", "energy_tonic", "hint_tonic"},
          Case{"ENERGY_PACK", "sea_glass", ""}, Case{"ENERGY_PACK", "", ""}, Case{"", "energy_tonic", ""},
          Case{"ENERGY", "energy_tonic", ""}}) {
        SCOPED_TRACE(std::string(c.category) + " " + c.material);
        const auto found = manager.getTradeRecipeUsingMaterial(c.category, c.material);
        // A missing recipe is turned into an empty text, to match the cases that expect none.
        EXPECT_EQ(found ? backend::VO::textOf(found->key) : std::string(), c.expected);
    }
}

TEST_F(TradingPostManagerTest, ATradeSendsTheKeyAndLeavesTheBalancesToTheReply) {
    load({recipe("energy_10", "ENERGY", "real_cash*25", "energy*10")});
    int alerts = 0;
    manager.succeedAlert = [&] { ++alerts; };
    std::vector<std::string> outcomes;
    // The gold before the trade, compared again while the reply is still open: the price of 25
    // must not be taken off early.
    const auto before = vess::UserState::instance().gold();

    // A null recipe ends the call quietly. Its callback must not run either, as the outcome list
    // below holds a single "success" from the real trade.
    manager.requestTrade(nullptr, [&](const TransportVOPtr&) { outcomes.push_back("success"); });
    flush();
    EXPECT_TRUE(sent().empty()) << "no recipe, no call";

    // The last argument asks for the success alert, and the reply handed to the callback must not
    // be null.
    manager.requestTrade(
        manager.getRecipesVOByKey("energy_10"),
        [&](const TransportVOPtr& reply) { outcomes.push_back(reply ? "success" : "success without reply"); },
        [&](const TransportVOPtr&) { outcomes.push_back("failure"); }, true);
    flush();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].command, "trading.makeTrade");
    ASSERT_EQ(sent()[0].args.size(), 1u);
    // The recipe's key is all that is sent; price and output are not part of the call.
    EXPECT_EQ(sent()[0].args.at(0).asString(), "energy_10");
    EXPECT_EQ(vess::UserState::instance().gold(), before) << "nothing changes before the reply";
    answer(sent()[0], Value::object());
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(alerts, 1);

    // With the recipe alone, both callbacks and the alert flag take their defaults, and the reply
    // must still be handled.
    manager.requestTrade(manager.getRecipesVOByKey("energy_10"));
    flush();
    answer(sent().back(), Value::object());
    EXPECT_EQ(alerts, 1) << "no alert unless asked";
}

TEST_F(TradingPostManagerTest, ARefusedTradeShowsTheMaxEnergyAlertOrTheRefreshPopupThenTellsTheCaller) {
    load({recipe("use_tonic", "ENERGY_PACK", "energy_tonic*1", "energy*10")});
    int alerts = 0;
    manager.succeedAlert = [&] { ++alerts; };
    std::vector<int> failures;
    // Each trade asks for the success alert and passes no success callback. The failure callback
    // notes the reply's code, or -1 when there is no reply, which would break the comparison at
    // the end.
    const auto trade = [&] {
        manager.requestTrade(
            manager.getRecipesVOByKey("use_tonic"), nullptr,
            [&](const TransportVOPtr& reply) { failures.push_back(reply ? reply->errorCode() : -1); }, true);
        flush();
    };
    trade();
    // This code leads to the max-energy alert and must not open the refresh popup as well.
    answerFailure(sent().back(), 101003);
    EXPECT_EQ(popups->maxEnergy, 1);
    EXPECT_TRUE(popups->refreshes.empty());
    trade();
    answerFailure(sent().back(), 213);
    // Still 1 from the first trade: the two answers to a refusal exclude each other.
    EXPECT_EQ(popups->maxEnergy, 1);
    EXPECT_EQ(popups->refreshes.size(), 1u) << "any other code: the refresh popup";
    // The caller hears of both refusals with their own codes, whichever popup was shown.
    EXPECT_EQ(failures, (std::vector<int>{101003, 213}));
    EXPECT_EQ(alerts, 0) << "a refused trade shows no success";
}

} // namespace
} // namespace gamedata2
