// The local game server's starts of the scenes whose first plays have fixed ink drops: for those
// counts the start answers the client's table in place of a draw and the finish takes them back.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

const std::string ENTRANCE = "qel_cottage_entrance";

// The generated world with the scenes of the fixed drops made free to play, open from the start and
// given reward rows of their own, so that a draw would give something else (added where it lacks them).
class FixedInkDropsFixture : public ::testing::Test {
protected:
    // Works on a copy of the shared content, so the edits to world.json stay inside this test's
    // temporary folder. The world has to be rewritten before the server is constructed and started
    // on it.
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(sharedContent(), content_.path(), fs::copy_options::recursive);
        const fs::path worldFile = content_.path() / "server/world.json";
        nlohmann::json world;
        {
            // The inner scope closes the reading stream before the same file is opened for writing
            // further down.
            std::ifstream in(worldFile);
            world = nlohmann::json::parse(in);
        }
        // Holds a copy of a scene, not a pointer, because the loop below may append to the scenes
        // array. With no break, the last scene with three or more objects wins.
        nlohmann::json model;
        for (const auto& s : world["scenes"])
            if (s["objects"].get<int>() >= 3)
                model = s;
        ASSERT_FALSE(model.is_null()) << "the generated world has a scene with objects";
        for (const std::string& name : {ENTRANCE, std::string("qel_village_market")}) {
            // Starts as null for each name and is set again after an append, since push_back may
            // move the array's elements. A scene the world already has is edited in place; a
            // lacking one is cloned from the model and renamed.
            nlohmann::json* scene = nullptr;
            for (auto& s : world["scenes"])
                if (s["name"] == name)
                    scene = &s;
            if (scene == nullptr) {
                world["scenes"].push_back(model);
                scene = &world["scenes"].back();
                (*scene)["name"] = name;
            }
            (*scene)["requirements"] = "";
            (*scene)["unlock_requirements"] = "";
            (*scene)["rewards"] = nlohmann::json::array(
                {{{"rewardTypeKey", "silver"}, {"min_amount", 5}, {"max_amount", 5}, {"probability", "1"}}});
        }
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the server reads it.
        std::ofstream(worldFile) << world.dump();
        gameserver::ServerOptions opt;
        opt.dataDir = data_.path();
        opt.contentDir = content_.path();
        server_ = std::make_unique<gameserver::GameServer>(opt);
        port_ = server_->start();
    }
    // Stops the server while its data and content folders still exist; the folders go later, with
    // the fixture's members.
    void TearDown() override { server_.reset(); }

    testsupport::TempDir content_, data_;
    std::unique_ptr<gameserver::GameServer> server_;
    int port_ = 0;
};

double nowSeconds() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// Turns each reward into a short text, such as silver*5 for five silver, with any fraction of the
// amount cut off. The list's order is kept, so comparing the results checks the order of the drops
// too.
std::vector<std::string> rewardKeys(const Value& list) {
    std::vector<std::string> keys;
    for (const auto& r : list.items())
        keys.push_back(r.str("rewardTypeKey") + "*" + std::to_string(static_cast<int>(r.num("amount"))));
    return keys;
}

// Adds up the amounts per item key, so several records of one item count together. Uses one batch
// and moves the caller's sequence number on; a reply without the inventory list gives an empty
// map.
std::map<std::string, double> inventory(Launch& l, double& seq) {
    std::map<std::string, double> held;
    Value p1 = l.batch(seq++, {{"user.getP1Data", {}}});
    const Value* inventory = payloadOf(p1.get("rets")->items()[0]).get("userInventory");
    const Value* list = inventory ? inventory->get("inventory") : nullptr;
    if (list)
        for (const auto& item : list->items())
            held[item.str("item_type_key")] += item.num("amount");
    return held;
}

// One play as the client plays it: the start, then a finish that sends back the drops it used,
// which are the start's list (the client's table gives the same for these counts).
struct Play {
    // The two numbers below start at -1, so a play whose start was refused cannot pass for a first
    // play with count 0 or for a finish without error.
    std::vector<std::string> started;
    int userSceneCount = -1;
    double finishError = -1;
};

// Sends two batches, or only one when the start is refused, and advances the shared sequence
// number for each. The caller has to go on with the same number, or its next batch breaks the
// sequence.
Play play(Launch& l, double& seq, const std::string& scene) {
    Play p;
    Value started = l.batch(seq++, {{"scene.start", {S(scene), Value::null()}}});
    const Value& rec = started.get("rets")->items()[0];
    if (errorCodeOf(rec) != 0)
        return p;
    const Value* list = payloadOf(rec).get("sceneRewardVOList");
    // The start's list goes back unchanged in the finish. A start without a list is finished with
    // an empty one.
    const Value rewards = list ? *list : Value::array();
    p.started = rewardKeys(rewards);
    p.userSceneCount = static_cast<int>(payloadOf(rec).get("userSceneVO")->num("count"));
    Value progress = Value::object("com.tovrin.backend.VO.SceneProgressVO");
    progress.set("sceneName", S(scene));
    progress.set("numHintsUsed", N(0));
    progress.set("foundTimestampList", Value::array({N(nowSeconds())}));
    progress.set("sceneRewardVOList", rewards);
    progress.set("sceneStartTime", N(nowSeconds()));
    Value finished = l.batch(seq++, {{"scene.finish", {Value::array({progress})}}});
    p.finishError = errorCodeOf(finished.get("rets")->items()[0]);
    return p;
}

// The inventory is read before and after the three plays, so whatever a new player already holds
// drops out of the comparison. The plays have to run in this order on one player, because the play
// count decides which drops are given.
TEST_F(FixedInkDropsFixture, TheEntrancesFirstPlayGivesThreeDropsTheSecondOneThenTheDrawAndEveryFinishHolds) {
    Launch l(port_, "dev-fixed-drops");
    double seq = 1;
    const auto before = inventory(l, seq);
    const Play first = play(l, seq, ENTRANCE);
    EXPECT_EQ(first.userSceneCount, 0) << "the record says the count before this play";
    EXPECT_EQ(first.started, (std::vector<std::string>{"qel_blue*1", "ink_yellow*1", "ink_red*1"}));
    EXPECT_EQ(first.finishError, 0) << "the fixed drops are those the start drew";
    const Play second = play(l, seq, ENTRANCE);
    EXPECT_EQ(second.userSceneCount, 1);
    EXPECT_EQ(second.started, (std::vector<std::string>{"qel_blue*1"}));
    EXPECT_EQ(second.finishError, 0);
    const Play third = play(l, seq, ENTRANCE);
    EXPECT_EQ(third.started, (std::vector<std::string>{"silver*5"})) << "past the table the scene's own rows";
    EXPECT_EQ(third.finishError, 0);
    const auto after = inventory(l, seq);
    // An item missing from either reading counts as 0, so a key that is absent before and stands
    // at 2 afterwards has gained 2.
    auto gained = [&](const std::string& key) {
        const auto b = before.find(key);
        const auto a = after.find(key);
        return (a == after.end() ? 0 : a->second) - (b == before.end() ? 0 : b->second);
    };
    // One from the first play and one from the second; the third gave only silver. A finish that
    // granted the drops twice, or not at all, would show here.
    EXPECT_EQ(gained("qel_blue"), 2);
    EXPECT_EQ(gained("ink_yellow"), 1);
    EXPECT_EQ(gained("ink_red"), 1);
}

TEST_F(FixedInkDropsFixture, AFinishThatSendsTheDrawInPlaceOfTheFixedDropsIsRefused) {
    Launch l(port_, "dev-fixed-refused");
    double seq = 1;
    Value started = l.batch(seq++, {{"scene.start", {S("qel_village_market"), Value::null()}}});
    ASSERT_EQ(errorCodeOf(started.get("rets")->items()[0]), 0);
    EXPECT_EQ(rewardKeys(*payloadOf(started.get("rets")->items()[0]).get("sceneRewardVOList")),
              (std::vector<std::string>{"qel_brown*1", "ink_blue*1"}));
    // One silver reward of 5 is exactly what the scene's own row, written in SetUp, would draw.
    // The finish is thus refused for ignoring the fixed drops, not for a reward the scene could
    // never give.
    Value reward = Value::object("com.tovrin.backend.VO.SceneRewardVO");
    reward.set("rewardTypeKey", S("silver"));
    reward.set("amount", N(5));
    Value progress = Value::object("com.tovrin.backend.VO.SceneProgressVO");
    progress.set("sceneName", S("qel_village_market"));
    progress.set("foundTimestampList", Value::array({N(nowSeconds())}));
    progress.set("sceneRewardVOList", Value::array({reward}));
    Value finished = l.batch(seq++, {{"scene.finish", {Value::array({progress})}}});
    EXPECT_NE(errorCodeOf(finished.get("rets")->items()[0]), 0);
}

} // namespace
} // namespace toolstest
