// The local game server's trades: "trading.makeTrade" takes a recipe's ingredients and gives its
// outputs; "trading.makeTradeWithGold" buys the missing material units at the price the client
// shows. Every refusal takes nothing and carries "ignore_and_continue", so the client's own
// failure paths run.
#include <map>
#include <string>

#include "ServerHarness.h"

namespace toolstest {
namespace {

// Each test trades as one player over one launch. call() and code() store the whole reply in
// last_, which modified() and the userStatsVO checks then read; stats() asks the server separately
// and leaves last_ alone. Both kinds of request draw on the same sequence counter.
class GameServerTrading : public ServerFixture {
protected:
    // A new player: 50 gems, 20 energy, 1000 silver; 5 sea glass, 2 tide pearls, 2 energy tonics.
    void SetUp() override {
        // The base set-up runs first because the launch is made with the fixture's port.
        ServerFixture::SetUp();
        launch_ = std::make_unique<Launch>(port_, "dev-trading");
    }
    Value call(const std::string& cmd, std::vector<Value> args) {
        last_ = launch_->batch(seq_++, {{cmd, std::move(args)}});
        return last_.get("rets")->items()[0];
    }
    // For checks that need only the code, 0 being success. The reply is still kept, so modified()
    // works after it.
    double code(const std::string& cmd, std::vector<Value> args) {
        return errorCodeOf(call(cmd, std::move(args)));
    }
    // The amounts of the items the last reply changed.
    std::map<std::string, double> modified() const {
        // Values are the amounts held after the trade, not the differences. A reply without the
        // list gives an empty map.
        std::map<std::string, double> out;
        if (const Value* list = last_.get("modifiedInventoryVOList"))
            for (const auto& item : list->items())
                out[item.str("item_type_key")] = item.num("amount");
        return out;
    }
    Value stats() {
        Value reply = launch_->batch(seq_++, {{"user.getUserStats", {}}});
        return *payloadOf(reply.get("rets")->items()[0]).get("UserStatsVO");
    }

    std::unique_ptr<Launch> launch_;
    Value last_;
    double seq_ = 1;
};

// One energy_6 costs 6 gems and adds 25 energy: 20 becomes 45, 70, then 95. Three purchases leave
// 50 - 18 = 32 gems.
TEST_F(GameServerTrading, AnEnergyPackTakesItsGemsAndAddsItsEnergyUpToTheMostByAnItem) {
    const Value bought = call("trading.makeTrade", {S("energy_6")});
    ASSERT_EQ(errorCodeOf(bought), 0);
    // This points into last_, which the next call replaces, so both amounts are checked before
    // trading again.
    const auto st = last_.get("userStatsVO");
    ASSERT_TRUE(st);
    EXPECT_EQ(st->num("real_cash"), 44);
    EXPECT_EQ(st->num("energy"), 45);
    EXPECT_EQ(code("trading.makeTrade", {S("energy_6")}), 0);
    EXPECT_EQ(code("trading.makeTrade", {S("energy_6")}), 0) << "95 energy";
    const Value refused = call("trading.makeTrade", {S("energy_6")});
    EXPECT_EQ(errorCodeOf(refused), 101003) << "120 would pass 100";
    EXPECT_EQ(refused.get("errorVO")->str("action"), "ignore_and_continue")
        << "a refresh record would skip the client's failure callbacks";
    EXPECT_EQ(code("trading.makeTrade", {S("no_such_trade")}), 400);
    EXPECT_EQ(code("trading.makeTrade", {}), 400);
    const Value own = stats();
    EXPECT_EQ(own.num("real_cash"), 32) << "a refused trade takes nothing";
    EXPECT_EQ(own.num("energy"), 95);
}

// Each energy_10 adds 10 energy, so two bring 20 to 40, and the two tonics add 10 each for 50 and
// then 60. Spending the last gem is allowed; only the third purchase falls short.
TEST_F(GameServerTrading, ShortGemsAreRefusedWith211AndAnEnergyItemTurnsIntoEnergy) {
    EXPECT_EQ(code("trading.makeTrade", {S("energy_10")}), 0) << "25 of 50 gems";
    EXPECT_EQ(code("trading.makeTrade", {S("energy_10")}), 0) << "25 of 25 gems";
    EXPECT_EQ(code("trading.makeTrade", {S("energy_10")}), 211) << "25 of 0 gems";
    EXPECT_EQ(code("trading.makeTrade", {S("use_energy_tonic")}), 0);
    EXPECT_EQ(modified().at("energy_tonic"), 1);
    EXPECT_EQ(last_.get("userStatsVO")->num("energy"), 50);
    EXPECT_EQ(code("trading.makeTrade", {S("use_energy_tonic")}), 0);
    EXPECT_EQ(modified().at("energy_tonic"), 0);
    // A missing ingredient item answers 213, while missing gems answer 211.
    EXPECT_EQ(code("trading.makeTrade", {S("use_energy_tonic")}), 213) << "no tonic left";
    EXPECT_EQ(stats().num("energy"), 60);
}

TEST_F(GameServerTrading, AHintTakesItsMaterialsOrBuysTheMissingOnesAtTheShownPrice) {
    // hint_quill asks 5 tide pearls (2 held, 2 gems each): 3 short make 6 gems.
    EXPECT_EQ(code("trading.makeTrade", {S("hint_quill")}), 213);
    EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_quill"), N(5)}), 211) << "more than the gems sent";
    EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_quill"), N(6)}), 0);
    // The whole map is compared, so a change to any other item would fail too. The two pearls held
    // are used up and only the three missing ones are paid for: 50 - 6 = 44.
    EXPECT_EQ(modified(), (std::map<std::string, double>{{"hint_quill", 1}, {"tide_pearl", 0}}));
    EXPECT_EQ(last_.get("userStatsVO")->num("real_cash"), 44)
        << "the server's price, not a bigger sent amount";

    // hint_lens asks 2 sea glass and 1 tide pearl, and is held at most once.
    EXPECT_EQ(code("trading.makeTrade", {S("hint_lens")}), 213) << "the pearl went into the quill";
    // Two of the five sea glass are used and the one missing pearl costs 2 gems, so 44 becomes 42
    // although 10 were sent.
    EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_lens"), N(10)}), 0);
    EXPECT_EQ(modified(),
              (std::map<std::string, double>{{"hint_lens", 1}, {"sea_glass", 3}, {"tide_pearl", 0}}));
    EXPECT_EQ(last_.get("userStatsVO")->num("real_cash"), 42);
    // Sea glass and gems would still cover another lens, which leaves the holding limit as the
    // reason for 212.
    EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_lens"), N(10)}), 212) << "at its limit";
    EXPECT_EQ(stats().num("real_cash"), 42) << "the refused trade takes nothing";
}

TEST_F(GameServerTrading, AGoldTradeWithoutAWholeAmountOfGemsIsBadArguments) {
    // The amount's form is judged before the price: -1 is below the 6 gems needed, yet it answers
    // 400 and not 211.
    for (const Value& gold : {S("six"), N(-1), N(2.5), Value::null()})
        EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_quill"), gold}), 400);
    EXPECT_EQ(code("trading.makeTradeWithGold", {S("hint_quill")}), 400);
    EXPECT_EQ(stats().num("real_cash"), 50);
}

} // namespace
} // namespace toolstest
