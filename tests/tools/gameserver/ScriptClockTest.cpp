// The local game server's script clock: with --script-clock, the latest X-Script-Clock date sent is
// the server's clock (never back, standing still between requests rather than running on with the
// machine's), every reply names that clock, and the control clock's offset still runs on top of it;
// without the option the header is ignored.
#include <cstdlib>
#include <string>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerScriptClock = ServerFixture;

struct Reply {
    double serverTime = 0;
    // The reply's X-Script-Clock, in seconds; 0 when it has none.
    double scriptClock = 0;
};

// One batch sent with `sentDate` as its X-Script-Clock header (none when empty).
Reply batchAt(Launch& l, double& seq, const std::string& sentDate) {
    httplib::Headers headers;
    if (!sentDate.empty()) {
        headers.emplace("X-Script-Clock", sentDate);
    }
    l.http().set_default_headers(headers);
    auto res = l.post(l.batchPacket(seq++, {{"user.getP1Data", {}}}));
    Reply r;
    r.serverTime = Launch::resultOf(res).num("serverTime");
    const std::string clock = res->get_header_value("X-Script-Clock");
    r.scriptClock = clock.empty() ? 0 : std::strtod(clock.c_str(), nullptr) / 1000;
    return r;
}

std::string msOf(double seconds) {
    return std::to_string(static_cast<long long>(seconds * 1000));
}

TEST_F(GameServerScriptClock, ARunsDateMovesTheClockUpAndNeverBack) {
    gameserver::ServerOptions opt;
    opt.scriptClock = true;
    restartServer(opt);
    Launch l(port_, "dev-script-clock");
    double seq = 1;
    const double start = wallSeconds();

    const Reply plain = batchAt(l, seq, "");
    EXPECT_NEAR(plain.serverTime, start, 5) << "no date sent: the machine's clock";
    EXPECT_NEAR(plain.scriptClock, start, 5) << "every reply names the clock";

    const double ahead = start + 3600;
    const Reply moved = batchAt(l, seq, msOf(ahead));
    EXPECT_NEAR(moved.serverTime, ahead, 0.002) << "the reply's time is the run's date";
    EXPECT_NEAR(moved.scriptClock, ahead, 0.002);

    // A date behind the clock, and dates that are none, leave it where it is.
    for (const std::string& sent :
         {msOf(start), std::string("soon"), std::string("12x"), std::string("1e400")}) {
        SCOPED_TRACE(sent);
        const Reply r = batchAt(l, seq, sent);
        EXPECT_NEAR(r.serverTime, ahead, 0.002) << "the clock stands where the run's date put it";
    }

    // The control clock's offset runs on top; the reply's script clock leaves it out.
    httplib::Client control("localhost", port_);
    auto res = control.Post("/__control/clock", R"({"advanceSeconds": 86400})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const Reply offset = batchAt(l, seq, "");
    EXPECT_NEAR(offset.serverTime, ahead + 86400, 0.002);
    EXPECT_NEAR(offset.scriptClock, ahead, 0.002);
}

TEST_F(GameServerScriptClock, WithoutTheOptionARunsDateIsIgnored) {
    Launch l(port_, "dev-no-script-clock");
    double seq = 1;
    const double start = wallSeconds();
    const Reply r = batchAt(l, seq, msOf(start + 3600));
    EXPECT_NEAR(r.serverTime, start, 5);
    EXPECT_EQ(r.scriptClock, 0) << "no clock named";
}

} // namespace
} // namespace toolstest
