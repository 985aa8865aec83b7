// The local game server's theatre tiles: their used flags per player and scene, the reward of a
// tile's first use granted once, and the refusals of unknown scenes, tiles and arguments.
#include <string>
#include <vector>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerTheater = ServerFixture;
using toolamf::B;

// Drives one launch and numbers its batches. The sequence starts at 1 here, so a launch gets one
// Caller and is not also sent batches directly. The launch is held by reference and must outlive
// it.
struct Caller {
    explicit Caller(Launch& launch) : l(launch) {}
    Launch& l;
    double seq = 1;
    Value last;
    // Returns the call's own record, while the whole reply stays in last, because userStatsVO sits
    // beside the records and not inside them.
    Value call(const std::string& command, std::vector<Value> args) {
        last = l.batch(seq++, {{command, std::move(args)}});
        return last.get("rets")->items()[0];
    }
    // Asks the server for the balance with a batch of its own, which replaces last; anything
    // needed from an earlier reply must be read first.
    [[nodiscard]] double gold() {
        return payloadOf(call("user.getUserStats", {})).get("UserStatsVO")->num("real_cash");
    }
    // The pair is the more tile first, then the share tile. Like gold(), it overwrites last.
    [[nodiscard]] std::pair<bool, bool> flags(const std::string& key) {
        Value r = call("feature.getT3SceneBtnsInfo", {S(key)});
        EXPECT_EQ(errorCodeOf(r), 0) << r.get("errorVO")->str("message");
        const auto* entity = payloadOf(r).get("userT3SceneEntity");
        return {entity->get("morebtnClicked")->asBool(), entity->get("sharebtnClicked")->asBool()};
    }
};

// The generated running scene: the more tile earns nothing, the share tile five gold.
TEST_F(GameServerTheater, TheFirstUseOfATileIsKeptAndPaidOnce) {
    Launch l(port_, "dev-theater-use");
    Caller c{l};
    EXPECT_EQ(c.flags("theater_scene1"), std::make_pair(false, false)) << "a new player has used neither";
    // The balance is taken before any tile is used, so the checks rest on the gain of five and not
    // on what a new player starts with.
    const double before = c.gold();

    Value share = c.call("feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("sharebtn"), B(true)});
    ASSERT_EQ(errorCodeOf(share), 0) << share.get("errorVO")->str("message");
    EXPECT_TRUE(payloadOf(share).get("updatedInfo")->asBool());
    ASSERT_TRUE(c.last.get("userStatsVO")) << "the reward comes with the stats";
    EXPECT_EQ(c.last.get("userStatsVO")->num("real_cash"), before + 5);

    // The repeated call still succeeds and still reports updatedInfo as true, so only the balance
    // shows that the reward was not paid again.
    Value again = c.call("feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("sharebtn"), B(true)});
    ASSERT_EQ(errorCodeOf(again), 0);
    EXPECT_TRUE(payloadOf(again).get("updatedInfo")->asBool());
    EXPECT_EQ(c.gold(), before + 5) << "a second use pays nothing";

    // The more tile is used after the share tile, so the final pair of true flags also shows that
    // marking one tile keeps the other's mark.
    Value more = c.call("feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("morebtn"), B(true)});
    ASSERT_EQ(errorCodeOf(more), 0);
    EXPECT_EQ(c.gold(), before + 5) << "real_cash*0";
    EXPECT_EQ(c.flags("theater_scene1"), std::make_pair(true, true));

    // A second device on the same running server stands for another player.
    Launch other(port_, "dev-theater-other");
    Caller o{other};
    EXPECT_EQ(o.flags("theater_scene1"), std::make_pair(false, false)) << "the flags are the player's";
}

TEST_F(GameServerTheater, UnknownScenesTilesAndArgumentsAreRefused) {
    Launch l(port_, "dev-theater-refused");
    Caller c{l};
    struct Case {
        const char* command;
        std::vector<Value> args;
    };
    // Both commands get an unknown scene and too few arguments. The update also gets an unknown
    // tile and a false flag, so a used tile cannot be unmarked this way.
    const std::vector<Case> cases = {
        {"feature.getT3SceneBtnsInfo", {S("no_such_scene")}},
        {"feature.getT3SceneBtnsInfo", {}},
        {"feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("playbtn"), B(true)}},
        {"feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("sharebtn"), B(false)}},
        {"feature.updateT3SceneBtnsInfo", {S("theater_scene1"), S("sharebtn")}},
        {"feature.updateT3SceneBtnsInfo", {S("no_such_scene"), S("morebtn"), B(true)}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.command) + " with " + std::to_string(k.args.size()) + " arguments");
        EXPECT_EQ(errorCodeOf(c.call(k.command, k.args)), 400);
    }
    // Two of the refused updates named the real share tile, which makes its false flag here
    // meaningful.
    EXPECT_EQ(c.flags("theater_scene1"), std::make_pair(false, false)) << "a refused call marks nothing";
}

} // namespace
} // namespace toolstest
