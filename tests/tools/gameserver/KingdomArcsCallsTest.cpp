// The local game server's kingdom arc calls: the hidden kingdom opens only while its line stands at
// the reveal, a scene unlock needs the material its first requirement names, and a character's
// unlock takes its recipe's ingredients once, answering the character's building at level 1.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerKingdomArcs = ServerFixture;

nlohmann::json worldJson() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in);
}

struct Caller {
    explicit Caller(Launch& launch) : l(launch) {}
    Launch& l;
    double seq = 1;
    Value last;
    Value call(const std::string& command, std::vector<Value> args) {
        last = l.batch(seq++, {{command, std::move(args)}});
        return last.get("rets")->items()[0];
    }
};

// The newest session's player stands at `macroQuest` (the server's quest control).
bool placeAt(int port, const std::string& macroQuest) {
    httplib::Client c("localhost", port);
    auto res =
        c.Post("/__control/quests", nlohmann::json{{"macro_quest", macroQuest}}.dump(), "application/json");
    return res && res->status == 200;
}

// The first unlock of a batch's `newUnlockedList`, as "type key".
std::string firstUnlockOf(const Value& batch) {
    const Value* list = batch.get("newUnlockedList");
    if (list == nullptr || list->items().empty()) {
        return "";
    }
    const auto& u = list->items()[0];
    return std::to_string(static_cast<int>(u.num("item_type_enum_id"))) + " " + u.str("item_type_key");
}

TEST_F(GameServerKingdomArcs, TheHiddenKingdomOpensForNothingOnlyAtItsReveal) {
    Launch l(port_, "dev-arcs-t4");
    Caller c{l};
    EXPECT_EQ(errorCodeOf(c.call("island.unlock", {N(1), S("hollowdeep")})), 400) << "the line has not begun";
    ASSERT_TRUE(placeAt(port_, "hollowdeep_t4_2"));
    EXPECT_EQ(errorCodeOf(c.call("island.unlock", {N(1), S("hollowdeep")})), 400)
        << "a quest before the reveal";
    ASSERT_TRUE(placeAt(port_, "hollowdeep_t4_3"));
    EXPECT_EQ(errorCodeOf(c.call("island.unlockWithRealCash", {N(1), S("hollowdeep"), N(10)})), 400)
        << "never for gold";

    Value revealed = c.call("island.unlock", {N(1), S("hollowdeep")});
    ASSERT_EQ(errorCodeOf(revealed), 0) << revealed.get("errorVO")->str("message");
    EXPECT_EQ(firstUnlockOf(c.last), "1 hollowdeep");
    ASSERT_TRUE(payloadOf(revealed).get("structureVOList"));
    EXPECT_FALSE(payloadOf(revealed).get("structureVOList")->items().empty()) << "its buildings come";
    // Its characters come at level 0 with them: the kingdom's completion reveals them.
    std::vector<std::string> characters;
    for (const auto& s : payloadOf(revealed).get("structureVOList")->items()) {
        const std::string key = s.str("structure_type_key");
        if (key.find("_char_") != std::string::npos)
            characters.push_back(key);
    }
    std::sort(characters.begin(), characters.end());
    EXPECT_EQ(characters, (std::vector<std::string>{"hollowdeep_char_bard_0", "hollowdeep_char_seer_0",
                                                    "hollowdeep_char_warden_0"}));
    EXPECT_EQ(errorCodeOf(c.call("island.unlock", {N(1), S("hollowdeep")})), 400) << "unlocked already";
}

// The last kingdom's revisit scene asks for the cloth a new player holds once: spent on a craft, the
// unlock is refused; bought again, it is granted, once.
TEST_F(GameServerKingdomArcs, ASceneUnlockNeedsItsMaterialHeldAndHappensOnce) {
    const auto world = worldJson();
    std::string scene;
    for (const auto& s : world["scenes"]) {
        const std::string name = s["name"];
        if (s.value("unlock_requirements", std::string()) == "craft_cloth*1" &&
            name.find("_location_revisit") != std::string::npos) {
            scene = name;
        }
    }
    ASSERT_FALSE(scene.empty()) << "a later kingdom's revisit scene asks for the cloth";

    Launch l(port_, "dev-arcs-scene");
    Caller c{l};
    ASSERT_EQ(errorCodeOf(c.call("inventory.addItem", {S("material"), S("tool_paper"), N(1)})), 0);
    ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_medium"), S("general"), N(1)})), 0)
        << "the charm's craft takes the one cloth";
    EXPECT_EQ(errorCodeOf(c.call("scene.unlock", {S(scene)})), 213) << "without its cloth";
    EXPECT_EQ(firstUnlockOf(c.last), "");
    EXPECT_EQ(errorCodeOf(c.call("scene.unlock", {S("no_such_scene")})), 400);
    EXPECT_EQ(errorCodeOf(c.call("scene.unlock", {})), 400);

    ASSERT_EQ(errorCodeOf(c.call("inventory.addItem", {S("material"), S("craft_cloth"), N(1)})), 0);
    Value unlocked = c.call("scene.unlock", {S(scene)});
    ASSERT_EQ(errorCodeOf(unlocked), 0) << unlocked.get("errorVO")->str("message");
    EXPECT_EQ(firstUnlockOf(c.last), "2 " + scene);
    EXPECT_EQ(errorCodeOf(c.call("scene.unlock", {S(scene)})), 400) << "no repeat";
}

// A later kingdom's revisit character, made of one thread, which a new player holds once.
TEST_F(GameServerKingdomArcs, ACharacterUnlockTakesItsIngredientsOnceAndAnswersTheBuildingAtLevelOne) {
    const auto world = worldJson();
    std::string recipe, character;
    for (const auto& r : world["crafting"]["recipes"]) {
        const std::string key = r.value("key", std::string());
        const std::string made = r.value("character", std::string());
        if (key != "craft_char_ghost" && key.size() > 11 &&
            key.compare(key.size() - 11, 11, "_char_ghost") == 0) {
            recipe = key;
            character = made.substr(0, made.size() - 2);
        }
    }
    ASSERT_FALSE(recipe.empty()) << "a later kingdom has a revisit character";
    {
        Launch l(port_, "dev-arcs-short");
        Caller c{l};
        ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_quick"), S("general"), N(1)})), 0)
            << "the quick craft takes the thread";
        Value shortOne =
            c.call("crafting.startCraft", {N(1), S(recipe), S("character_unlock"), Value::null()});
        EXPECT_EQ(errorCodeOf(shortOne), 213) << "one thread short";
        EXPECT_FALSE(payloadOf(shortOne).get("upgradedStructureVO"));
    }
    Launch l(port_, "dev-arcs-character");
    Caller c{l};
    Value unlocked = c.call("crafting.startCraft", {N(1), S(recipe), S("character_unlock"), Value::null()});
    ASSERT_EQ(errorCodeOf(unlocked), 0) << unlocked.get("errorVO")->str("message");
    ASSERT_TRUE(payloadOf(unlocked).get("upgradedStructureVO"));
    EXPECT_EQ(payloadOf(unlocked).get("upgradedStructureVO")->str("structure_type_key"), character + "_1");
    EXPECT_TRUE(c.last.get("modifiedInventoryVOList")) << "the thread taken";
    Value again = c.call("crafting.startCraft", {N(1), S(recipe), S("character_unlock"), Value::null()});
    EXPECT_NE(errorCodeOf(again), 0) << "collected already";
}

} // namespace
} // namespace toolstest
