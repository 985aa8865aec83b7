// The local game server with the chains of the special scene kinds: a run that ends before the
// chain's last module (an unmet challenge) finishes with the records of the modules it played.
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerSceneChains = ServerFixture;

// The first module of a generated chain of that suffix, e.g. "_mode_timed".
std::string chainModule(const std::string& suffix, int module) {
    std::ifstream in(sharedContent() / "server/world.json");
    const auto world = nlohmann::json::parse(in);
    const std::string tail = suffix + std::to_string(module);
    for (const auto& s : world["scenes"]) {
        const std::string name = s["name"];
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            return name;
    }
    return {};
}

double nowSeconds() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

Value progress(const std::string& scene, std::vector<double> finds, const Value& rewards) {
    Value r = Value::object("com.tovrin.backend.VO.SceneProgressVO");
    r.set("sceneName", S(scene));
    r.set("numHintsUsed", N(0));
    r.set("hiddenGribbet", Value::boolean(false));
    std::vector<Value> times;
    for (const double f : finds)
        times.push_back(N(f));
    r.set("foundTimestampList", Value::array(times));
    r.set("sceneRewardVOList", rewards);
    r.set("sceneStartTime", N(finds.front()));
    r.set("recordNumCombo", N(0));
    return r;
}

Value rewardsOf(const Value& startRecord) {
    const Value* list = payloadOf(startRecord).get("sceneRewardVOList");
    return list ? *list : Value::array();
}

} // namespace

TEST_F(GameServerSceneChains, ARunThatStopsBeforeTheChainsEndFinishesWithThePlayedModules) {
    struct Case {
        const char* chain;
        int played; // modules started and reported, of a longer chain
    } cases[] = {{"_mode_timed", 1}, {"_mode_timed", 2}, {"_mode_keyword", 1}};
    double seq = 1;
    Launch l(port_, "dev-chains");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chain) + " after " + std::to_string(c.played));
        std::vector<std::pair<std::string, Value>> played;
        for (int m = 1; m <= c.played; ++m) {
            const std::string name = chainModule(c.chain, m);
            ASSERT_FALSE(name.empty()) << "the generated world has the chain";
            ASSERT_FALSE(chainModule(c.chain, c.played + 1).empty()) << "the chain goes on after it";
            Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
            const Value& rec = started.get("rets")->items()[0];
            ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
            played.emplace_back(name, rewardsOf(rec));
        }
        // Taken after the starts: finds may not come before the play began.
        const double t = nowSeconds();
        // A module is played after the one before it, two finds a second apart each.
        std::vector<Value> records;
        double at = t;
        for (const auto& [name, rewards] : played) {
            records.push_back(progress(name, {at, at + 1}, rewards));
            at += 2;
        }
        Value finished = l.batch(seq++, {{"scene.finish", {Value::array(records)}}});
        const Value& fin = finished.get("rets")->items()[0];
        ASSERT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
        EXPECT_EQ(payloadOf(fin).get("sceneResultVOList")->items().size(),
                  static_cast<std::size_t>(c.played));
    }
}

} // namespace toolstest
