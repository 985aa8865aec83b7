// The local game server's island unlocks and building upgrades: what each takes, records and
// answers, and the error record that changes nothing when the player is short.
#include <fstream>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerIslands = ServerFixture;

nlohmann::json worldJson() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in);
}

// The new player's building ids by level key, from P1.
std::map<std::string, double> buildingIds(Launch& l, double seq) {
    Value r = l.batch(seq, {{"user.getP1Data", {}}});
    std::map<std::string, double> out;
    for (const auto& s :
         payloadOf(r.get("rets")->items()[0]).get("userStructures")->get("structure_list")->items())
        out[s.str("structure_type_key")] = s.num("structure_id");
    return out;
}

TEST_F(GameServerIslands, UnlocksWithTheMaterialOrGoldAndCreatesTheIslandsBuildings) {
    const auto world = worldJson();
    std::string byMaterial;
    std::string key;
    for (const auto& i : world["islands"])
        if (const auto needs = i["unlock_requirements"].get<std::string>(); !needs.empty()) {
            byMaterial = i["key"].get<std::string>();
            key = needs.substr(0, needs.find('*'));
        }
    ASSERT_FALSE(byMaterial.empty());
    Launch l(port_, "dev-islands");
    double seq = 1;

    // A new player does not hold the key: it is crafted, or here bought.
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"island.unlock", {N(1), S(byMaterial)}}}).get("rets")->items()[0]),
              0)
        << "without the key";
    Value bought = l.batch(seq++, {{"inventory.addItem", {S("material"), S(key), N(1)}}});
    ASSERT_EQ(errorCodeOf(bought.get("rets")->items()[0]), 0);
    const double gold = bought.get("userStatsVO")->num("real_cash");
    Value r = l.batch(seq++, {{"island.unlock", {N(1), S(byMaterial)}}});
    const Value& rec = r.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    EXPECT_FALSE(payloadOf(rec).get("structureVOList")->items().empty());
    for (const auto& s : payloadOf(rec).get("structureVOList")->items())
        EXPECT_EQ(s.str("structure_type_key").back(), '0') << "at the first level";
    ASSERT_TRUE(r.get("newUnlockedList"));
    EXPECT_EQ(r.get("newUnlockedList")->items()[0].str("item_type_key"), byMaterial);
    EXPECT_TRUE(r.get("modifiedInventoryVOList")) << "one unit of the material taken";

    // Refused: unlocked already, an unknown island.
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"island.unlock", {N(1), S(byMaterial)}}}).get("rets")->items()[0]),
              0);
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"island.unlock", {N(1), S("nowhere")}}}).get("rets")->items()[0]),
              0);
    // The gold sent must be the price: another one, or none, is refused and charges nothing.
    for (const auto& args :
         {std::vector<Value>{N(1), S("sunreach"), N(9)}, std::vector<Value>{N(1), S("sunreach"), N(11)},
          std::vector<Value>{N(1), S("sunreach")}}) {
        Value refused = l.batch(seq++, {{"island.unlockWithRealCash", args}});
        EXPECT_EQ(errorCodeOf(refused.get("rets")->items()[0]), 400);
        EXPECT_FALSE(refused.get("newUnlockedList"));
    }
    Value paid = l.batch(seq++, {{"island.unlockWithRealCash", {N(1), S("sunreach"), N(10)}}});
    ASSERT_EQ(errorCodeOf(paid.get("rets")->items()[0]), 0);
    EXPECT_EQ(paid.get("userStatsVO")->num("real_cash"), gold - 10) << "an island without material costs 10";
    EXPECT_EQ(
        errorCodeOf(l.batch(seq++, {{"island.unlock", {N(1), S("hollowdeep")}}}).get("rets")->items()[0]),
        400)
        << "no material: gold only";
}

// A hidden kingdom opens through its own quest line only: refused before the line stands at its
// reveal and never for gold; opened for nothing once the quest control has moved the player there.
TEST_F(GameServerIslands, AHiddenKingdomOpensOnlyAtItsQuestLinesReveal) {
    Launch l(port_, "dev-hidden");
    double seq = 1;
    auto code = [&](const std::string& cmd, std::vector<Value> args) {
        return errorCodeOf(l.batch(seq++, {{cmd, std::move(args)}}).get("rets")->items()[0]);
    };
    EXPECT_EQ(code("island.unlock", {N(1), S("hollowdeep")}), 400) << "the line is not at its reveal";
    httplib::Client c("localhost", port_);
    for (const char* body : {R"({"macro_quest": "nowhere"})", R"({"macro": "hollowdeep_t4_3"})", "[1]"}) {
        auto bad = c.Post("/__control/quests", body, "application/json");
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->status, 400) << body;
    }
    auto res = c.Post("/__control/quests", R"({"macro_quest": "hollowdeep_t4_3"})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_GE(nlohmann::json::parse(res->body)["redeemed"].get<int>(), 2)
        << "the line's two quests before it, and what they stand on";
    EXPECT_EQ(code("island.unlockWithRealCash", {N(1), S("hollowdeep"), N(10)}), 400) << "never for gold";

    Value r = l.batch(seq++, {{"island.unlock", {N(1), S("hollowdeep")}}});
    const Value& rec = r.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    ASSERT_TRUE(r.get("newUnlockedList"));
    EXPECT_EQ(r.get("newUnlockedList")->items()[0].str("item_type_key"), "hollowdeep");
    EXPECT_EQ(r.get("newUnlockedList")->items()[0].num("item_type_enum_id"), 1);
    EXPECT_FALSE(r.get("modifiedInventoryVOList")) << "nothing is taken";
    EXPECT_TRUE(payloadOf(rec).get("structureVOList"));
    EXPECT_TRUE(r.get("userQuestProgressVO")) << "the reveal task is done";
    EXPECT_EQ(code("island.unlock", {N(1), S("hollowdeep")}), 400) << "once only";
}

TEST_F(GameServerIslands, UpgradesWithItemsOrGoldAndRecordsTheLevel) {
    Launch l(port_, "dev-upgrades");
    double seq = 1;
    const auto ids = buildingIds(l, seq++);
    // The first kingdom's locked village asks for the basket a new player crafts in the tutorial.
    std::string levelZero;
    for (const auto& [key, id] : ids)
        if (key.back() == '0' && key != "qel_village_0")
            levelZero = key;
    ASSERT_FALSE(levelZero.empty());
    Value r = l.batch(seq++, {{"structure.upgrade", {N(1), N(ids.at(levelZero))}}});
    const Value& rec = r.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    const std::string next = levelZero.substr(0, levelZero.size() - 1) + "1";
    EXPECT_EQ(payloadOf(rec).get("upgradedStructureVO")->str("structure_type_key"), next);
    EXPECT_TRUE(payloadOf(rec).get("completedCraftSlotVOList"));
    EXPECT_TRUE(r.get("userStatsVO"));
    EXPECT_EQ(buildingIds(l, seq++).count(next), 1U) << "recorded";

    // With gold the missing units are paid; an unknown building is refused.
    Value gold = l.batch(seq++, {{"structure.upgradeWithRealCash", {N(1), N(ids.at(levelZero)), N(20)}}});
    EXPECT_EQ(errorCodeOf(gold.get("rets")->items()[0]), 0)
        << gold.get("rets")->items()[0].get("errorVO")->str("message");
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"structure.upgrade", {N(1), N(99999)}}}).get("rets")->items()[0]),
              0);
}

} // namespace
} // namespace toolstest
