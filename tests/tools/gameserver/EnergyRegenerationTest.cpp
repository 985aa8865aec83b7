/*
 * Checks that the game server adds energy for the time that passed while it was not running. Each
 * row stops the server, writes an energy and a backdated stamp straight into the player database,
 * starts the server again and reads the stats through a new launch of the same device. The order
 * matters: the server is down while the row is written, and the user id comes from the launch made
 * before the loop.
 */
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerEnergy = ServerFixture;

// The stats record of a user.getUserStats reply.
const Value* statsOf(const Value& reply) {
    // Gives null when the reply has no rets or an empty list, so callers assert on it first. The
    // pointer leads into the reply, which therefore has to outlive it.
    const Value* rets = reply.get("rets");
    return rets && !rets->items().empty() ? payloadOf(rets->items()[0]).get("UserStatsVO") : nullptr;
}

nlohmann::json energyRules() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in)["energy"];
}

TEST_F(GameServerEnergy, regeneratesWholeIntervalsOnEachStatsReplyUpToTheMaximum) {
    const auto rules = energyRules();
    const double maximum = rules["maximum"];
    const double amount = rules["amount"];
    const double interval = rules["interval"];
    ASSERT_GT(maximum, 0);
    ASSERT_GT(amount, 0);
    ASSERT_GT(interval, 0);

    Launch l(port_, "dev-energy");
    Value fresh = l.batch(1, {{"user.getUserStats", {}}});
    ASSERT_TRUE(statsOf(fresh));
    const double start = statsOf(fresh)->num("energy");
    EXPECT_LT(start, maximum) << "a new player starts below the maximum";

    struct Case {
        const char* what;
        double energy;
        double secondsAgo; // of the stamp
        double expected;
    };
    // With an interval of 60 and an amount of 1, the first row is stamped 210 seconds ago and
    // expects 13: the half interval left over adds nothing. The second row needs an interval
    // longer than 5 seconds.
    const std::vector<Case> cases = {
        {"three whole intervals", 10, 3 * interval + 0.5 * interval, 10 + 3 * amount},
        {"less than one interval", 10, interval - 5, 10},
        {"capped at the maximum", maximum - 1, 5 * interval, maximum},
        {"above the maximum stays", maximum + 5, 5 * interval, maximum + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Time passes while the server is down: move the stamp back in the store.
        server_.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data_.path() / "players.sqlite3").string().c_str(), &db), SQLITE_OK);
        const double stamp = wallSeconds() - c.secondsAgo;
        const std::string sql = "UPDATE stats SET energy = " + std::to_string(c.energy) +
                                ", last_energy_regen_timestamp = " + std::to_string(stamp) +
                                " WHERE user_id = " + l.config["userId"].dump();
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        startServer();

        Launch again(port_, "dev-energy");
        Value r = again.batch(1, {{"user.getUserStats", {}}});
        const Value* stats = statsOf(r);
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->num("energy"), c.expected);
        // The stamp is expected to move in all rows but the one with less than an interval; the
        // row above the maximum gains no energy, so the second half of the condition picks it out.
        if (c.expected != c.energy || c.energy >= maximum) {
            EXPECT_GE(stats->num("last_energy_regen_timestamp"), stamp + c.secondsAgo - 1)
                << "the stamp moves to now once an interval has elapsed";
        } else {
            EXPECT_NEAR(stats->num("last_energy_regen_timestamp"), stamp, 1e-3) << "no interval: kept";
        }
    }
}

} // namespace
} // namespace toolstest
