/*
 * Drives the tracker singleton through its public calls and checks the lines that reach the fake
 * transport, field by field and in order. In direct mode a line can be read right after the call
 * that tracks it; with the queue on, it waits for a flush. forget() sets the mark from which
 * lines() reads, so a check sees only what was sent since. Step times, the queue's timer and the
 * performance samples run on the virtual clock and move only with time.advance(). Default player
 * stats stay set from one call to the next, so a test whose fields depend on them sets or clears
 * them first.
 */
#include "tracker/Tracker.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "tracker/PerformanceDelegate.h"
#include "tracker/TrackerFixture.h"
#include "tracker/util/LogProxy.h"

namespace {

using platform::amf::Value;
using tracker::baseactors::BaseMoney;
using tracker::baseactors::BasePlayerStats;
using trackertest::TrackedLine;
using Fields = std::vector<std::string>;

class TrackerTest : public trackertest::TrackerFixture {};

// An empty view network falls back to the network, so "i" with "" gives view_network=i, while "f"
// with "m" keeps both apart. With both empty, neither field is written.
TEST_F(TrackerTest, CommonFieldsLeadEveryLineAndLeaveOutEmptyNetworks) {
    struct Case {
        const char* network;
        const char* viewNetwork;
        Fields common;
    };
    const std::vector<Case> cases = {
        {"", "", {"app=vess", "app_locale=en_US", "lang=de_DE", "user_id=dev_7"}},
        {"i",
         "",
         {"app=vess", "app_locale=en_US", "lang=de_DE", "user_id=dev_7", "network=i", "view_network=i"}},
        {"f",
         "m",
         {"app=vess", "app_locale=en_US", "lang=de_DE", "user_id=dev_7", "network=f", "view_network=m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        // A new process for each case, because the singleton is initialised again here. The
        // transport is replaced too, so all() holds this case's system line alone.
        freshProcess();
        // The fixture's reference was bound before the reset, so the instance is asked for again.
        tracker::Tracker::getInstance().initialize("dev_7", "vess", "en_US", "de_DE", c.network, "1.2.3", 1,
                                                   false, false, ENDPOINT, c.viewNetwork, "true", "");
        const auto sent = all();
        ASSERT_EQ(sent.size(), 1u) << "the system line";
        Fields common;
        // The tag divides a line: the pairs before it are the common fields, collected here, and
        // after("tag") below reads the rest.
        for (const auto& [n, v] : sent.back().pairs) {
            if (n == "tag") {
                break;
            }
            common.push_back(n + "=" + v);
        }
        EXPECT_EQ(common, c.common);
        EXPECT_EQ(sent.back().after("tag"),
                  (Fields{"app_version=1.2.3", "manufacturer=Vess Desktop", "os=Linux 6.1",
                          "player_type=Desktop", "fp_version=LNX 1,0,0,0", "screen_area=true", "world=1"}))
            << "the system line of the start, without the empty resolution";
    }
}

// Each kind of line: its tag and what follows it, own fields in order, then world and the extras.
TEST_F(TrackerTest, EachLineKindWritesItsFieldsInOrder) {
    // One tracker serves all the cases, so stats set in one last into the next. Cases whose lines
    // would show them clear or set them first; the order of the cases therefore matters wherever
    // one leaves that out.
    start();
    struct Case {
        const char* name;
        std::function<void()> track;
        std::vector<std::pair<std::string, Fields>> lines; // tag, the pairs after it
    };
    auto stats = [](std::uint32_t level, std::int32_t xp) {
        tracker::Tracker::getInstance().setDefaultPlayerStats(&BasePlayerStats::getInstance(level, xp));
    };
    Value device = Value::object();
    device.set("platform", "desktop");
    Value nested = Value::object();
    // A nested object is flattened: model=PC appears on the line without the name info. The false
    // value of rooted is left out altogether.
    nested.set("model", "PC");
    device.set("info", nested);
    device.set("rooted", false);
    Value system = Value::object();
    // The line already has an os of its own. The extra one does not replace it: os=Linux 6.1 stays
    // and os=custom follows among the extra fields.
    system.set("os", "custom");
    system.set("cores", 8);
    const std::vector<Case> cases = {
        {"a game action of level 3 and experience 0",
         [&] {
             // Experience 0 is left off the line while level 3 is written. The last argument of
             // the call below becomes engaged=1; without it the next case gets engaged=0.
             stats(3, 0);
             tracker.trackGameAction("out_of_energy", "energy_pack", false, std::nullopt, true);
         },
         {{"game_action",
           {"context=out_of_energy", "action=energy_pack", "level=3", "engaged=1", "world=1"}}}},
        {"a game action of level -1 with an item",
         [&] {
             // The level is unsigned, so -1 in 32 bits is 4294967295 and is sent as such.
             // Experience is signed and goes out as -1; only its 0 is dropped.
             stats(4294967295u, -1);
             tracker.trackGameAction("castle", "upgrade", false, std::string("tower"));
         },
         {{"game_action",
           {"context=castle", "action=upgrade", "exp=-1", "level=4294967295", "item_name=tower", "engaged=0",
            "world=1"}}}},
        {"money with its subtype twice and no balance for NaN",
         [&] {
             // The stats of the case before would add exp and level here. The subtype is written
             // twice because both the money and the last argument carry it.
             tracker.setDefaultPlayerStats(nullptr);
             tracker.trackMoneyTransaction("kingdom_unlock", BaseMoney("real_cash", 40, "qel"), "qel");
         },
         {{"money",
           {"type=kingdom_unlock", "currency=real_cash", "amount=40", "subtype=qel", "subtype=qel",
            "engaged=0", "world=1"}}}},
        {"money with a balance of 0 and player stats",
         [&] {
             // A balance of 0 that is passed in is sent, unlike an amount of 0, which the next
             // case shows missing. The empty subtype is left out as well.
             stats(5, 120);
             tracker.trackMoneyTransaction("crafting", BaseMoney("wood", 2.5), "", 0);
         },
         {{"money",
           {"type=crafting", "currency=wood", "amount=2.5", "balance=0", "exp=120", "level=5", "engaged=0",
            "world=1"}}}},
        {"an amount of 0",
         [&] {
             tracker.setDefaultPlayerStats(nullptr);
             tracker.trackMoneyTransaction("crafting", BaseMoney("wood", 0));
         },
         {{"money", {"type=crafting", "currency=wood", "engaged=0", "world=1"}}}},
        {"the clicked link and its click-tracking copy",
         [&] { tracker.trackClickedLink("mobile"); },
         {{"clicked_link", {"tracking_code=mobile", "is_new_user=0", "world=1"}},
          {"clicked_link", {"tracking_code=mobile", "is_new_user=0", "log_app=vess", "world=1"}}}},
        {"a social tag with numSent 0 and a target without network",
         [&] { tracker.trackSocialTag("send", "gift", 1700000000, 0, std::string("42")); },
         {{"social",
           {"verb=send", "object=gift", "send_timestamp=1700000000", "target_user_id=42",
            "target_user_id_network=null", "world=1"}}}},
        {"device info carries only the extra fields",
         [&] { tracker.trackDeviceInfo(device); },
         {{"device_info", {"world=1", "platform=desktop", "model=PC"}}}},
        {"system info with os twice",
         [&] { tracker.trackExtraSystemInfo(system); },
         {{"system",
           {"app_version=1.2.3", "manufacturer=Vess Desktop", "os=Linux 6.1", "player_type=Desktop",
            "fp_version=LNX 1,0,0,0", "screen_area=true", "os=custom", "cores=8", "world=1"}}}},
        {"an empty level-up",
         [&] {
             // A level-up throws without player stats, and an earlier case cleared them.
             stats(3, 0);
             tracker.trackLevelUp({});
         },
         {{"level_up", {"level=3", "engaged=0", "world=1"}}}},
        {"an error",
         [&] { tracker.trackError("IO_NET_FAILURE", "NetController", "a b"); },
         {{"error", {"reason=IO_NET_FAILURE", "context=NetController", "message=a b", "world=1"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before; in direct mode the new ones are there as soon as
        // track() returns.
        forget();
        c.track();
        const auto sent = lines();
        // Stops the test on a wrong count, since the loop indexes the expected lines by the
        // position of the sent ones.
        ASSERT_EQ(sent.size(), c.lines.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].get("tag"), c.lines[i].first);
            EXPECT_EQ(sent[i].after("tag"), c.lines[i].second);
        }
    }
}

// One call sends two lines. The first is an ordinary one; in the second, app becomes click_track
// and the real app, vess, moves to log_app.
TEST_F(TrackerTest, TheClickTrackingCopyTakesTheAppInPlace) {
    start();
    tracker.trackClickedLink("mobile", 1);
    const auto sent = lines();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].get("app"), "vess");
    EXPECT_FALSE(sent[0].has("log_app"));
    EXPECT_EQ(sent[1].names().front(), "app") << "the first common field keeps its place";
    EXPECT_EQ(sent[1].get("app"), "click_track");
    EXPECT_EQ(sent[1].get("log_app"), "vess");
    EXPECT_EQ(sent[1].get("is_new_user"), "1");
}

// start() is left out on purpose: the tracker must still be uninitialised when these calls are
// made.
TEST_F(TrackerTest, OperationsBeforeInitialisationThrowAndSendNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"error", [&] { tracker.trackError("r", "c"); }},
        {"step", [&] { tracker.trackDataLoadingStart("USER_P0_DATA"); }},
        {"device", [&] { tracker.trackDeviceInfo(Value::object()); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "You must initialize with the initialize function before using Tracker");
        }
    }
    // The check for initialisation has to come before the step is registered. A step left behind
    // would make the first proper start with that label throw as already started.
    EXPECT_FALSE(tracker.hasStep("dataLoadingUSER_P0_DATA")) << "no timer left behind";
    EXPECT_NO_THROW(tracker.reset());
    // Looks at the transport's own list instead of lines(), so a request to any address would
    // count.
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(TrackerTest, LinesWithPlayerStatsNeedThemSet) {
    start();
    tracker.setDefaultPlayerStats(nullptr);
    // Game actions and level-ups insist on player stats, whereas a money line without them just
    // leaves out exp and level.
    EXPECT_THROW(tracker.trackGameAction("c", "a"), platform::Error);
    EXPECT_THROW(tracker.trackLevelUp({}), platform::Error);
    EXPECT_TRUE(lines().empty());
}

// --- the sender's queue on the virtual clock

TEST_F(TrackerTest, QueuedLinesGoOutNewestFirstAtEachFlush) {
    // Initialising puts the system line in the queue first, so it comes out last when the newest
    // go first.
    start(/*queue*/ true);
    EXPECT_TRUE(lines().empty()) << "the system line waits";
    tracker.trackError("first", "c");
    tracker.trackError("second", "c");
    tracker.trackError("third", "c");
    // Ten seconds are well short of the 30 second timer, so nothing may go out yet.
    time.advance(10000);
    EXPECT_TRUE(lines().empty());
    // The step line is queued before the flush it asks for, which is why it heads the list below.
    tracker.trackPageLoadStep("loaded"); // a step line asks for a flush
    std::vector<std::string> reasons;
    for (const auto& l : lines()) {
        // Errors are told apart by their reason and other lines by their tag, so one list shows
        // the whole order.
        reasons.push_back(l.get("tag") == "error" ? l.get("reason") : l.get("tag"));
    }
    EXPECT_EQ(reasons, (std::vector<std::string>{"step_timing", "third", "second", "first", "system"}));

    forget();
    tracker.trackError("later", "c");
    // The flush came 10 s after the start. A timer still counting from the start would fire 20 s
    // into this wait, and the check below would see the line.
    time.advance(29999);
    EXPECT_TRUE(lines().empty()) << "the timer restarted at the flush";
    time.advance(1);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].get("reason"), "later");

    forget();
    // Counted from the start, the flushes fall at 10 s and 40 s, this empty one at 70 s and the
    // next at 100 s. A timer that stopped on an empty queue would leave the last error unsent.
    time.advance(30000);
    EXPECT_TRUE(lines().empty()) << "an empty flush sends nothing";
    tracker.trackError("after an empty flush", "c");
    time.advance(30000);
    EXPECT_EQ(lines().size(), 1u) << "and the timer goes on";
}

TEST_F(TrackerTest, TheExitFlushesWhatIsQueuedOnce) {
    start(/*queue*/ true);
    tracker.trackError("last action", "c");
    platform::NativeApplication::instance().requestExit();
    EXPECT_EQ(tags(), (std::vector<std::string>{"error", "system"}));
    forget();
    tracker.trackError("after", "c");
    // No time passes after the error is tracked, so the timer cannot send it; a line here could
    // only come from a second flush at exit.
    platform::NativeApplication::instance().requestExit();
    EXPECT_TRUE(lines().empty()) << "once";
}

TEST_F(TrackerTest, AFailedRequestIsOnlyLogged) {
    std::vector<std::string> logged;
    tracker::util::LogProxy::setLogFunction([&](const std::string& t) { logged.push_back(t); });
    // The failing handler is set before start() so that the system line fails too.
    http->setHandler([](const platform::net::HttpRequest&) {
        return std::optional<platform::net::FakeHttpResponse>(
            platform::net::FakeHttpResponse::failing(platform::net::FakeHttpResponse::Failure::Refused));
    });
    start();
    tracker.trackError("r", "c");
    time.advance(1);
    int sends = 0;
    int failures = 0;
    for (const auto& line : logged) {
        // rfind with position 0 matches at the front only, so this tests whether the line starts
        // with the given text.
        sends += line.rfind(std::string("LogManager.sendToBI:") + ENDPOINT, 0) == 0 ? 1 : 0;
        failures += line.rfind("Tracker.onAnalysisError,Error #2032", 0) == 0 ? 1 : 0;
    }
    // Two requests with one send message and one failure message each make four, which leaves no
    // room for a message of another kind.
    EXPECT_EQ(logged.size(), 4u);
    EXPECT_EQ(sends, 2) << "the system line and the error";
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(http->requests().size(), 2u) << "nothing is retried";
}

// --- steps

TEST_F(TrackerTest, StepsSendTheirStartAndTheirEndWithTheElapsedTime) {
    start();
    tracker.trackDataLoadingStart("USER_P1_DATA");
    time.advance(1250);
    tracker.trackDataLoadingEnd(0, "USER_P1_DATA");
    tracker.trackAssetLoadingStart("XML_DATA");
    // No time has passed, so the end line has no elapsed_time_ms instead of a 0.
    tracker.trackAssetLoadingEnd(0, "XML_DATA"); // in the same millisecond
    // Without a label both underscores stay in the location, dataLoading__start, but the step's
    // key is plain dataLoading.
    tracker.trackDataLoadingStart();
    tracker.trackRuntimeLoadStepStart("block", "img");
    tracker.trackSocialCallRequest("friends");
    // These 1001 ms are sent as 1000.9999999999999, the trace of floating-point arithmetic, while
    // 1250 comes out whole. Rounding, or counting in whole milliseconds, would change the text on
    // the wire.
    time.advance(1001);
    tracker.trackSocialCallResponse("friends");
    std::vector<Fields> sent;
    for (const auto& l : lines()) {
        EXPECT_EQ(l.get("tag"), "step_timing");
        sent.push_back(l.after("tag"));
    }
    EXPECT_EQ(sent, (std::vector<Fields>{
                        {"context=page_load", "location=dataLoading_USER_P1_DATA_start", "world=1"},
                        {"context=page_load", "location=dataLoading_USER_P1_DATA_end", "elapsed_time_ms=1250",
                         "world=1"},
                        {"context=page_load", "location=assetLoading_XML_DATA_start", "world=1"},
                        {"context=page_load", "location=assetLoading_XML_DATA_end", "world=1"},
                        {"context=page_load", "location=dataLoading__start", "world=1"},
                        {"context=block", "location=img_start", "world=1"},
                        {"context=socialPlatformCall_friends", "location=start", "world=1"},
                        {"context=socialPlatformCall_friends", "location=end",
                         "elapsed_time_ms=1000.9999999999999", "world=1"},
                    }));
    EXPECT_TRUE(tracker.hasStep("dataLoading")) << "the empty label's key";
    // Both loads ended with 0 bytes, and the 1250 ms of the first are not counted as loading time
    // either.
    EXPECT_EQ(tracker.totalLoadedBytes(), 0u);
    EXPECT_EQ(tracker.totalLoadedTime(), 0);
}

TEST_F(TrackerTest, StepMisusesThrowAndSendNothing) {
    // Starting the tracker also starts the page_load step. A runtime step is keyed by its second
    // argument alone, so the first case collides with it although its context is block.
    start();
    struct Case {
        const char* name;
        std::function<void()> misuse;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a runtime step named as the running page load",
         [&] { tracker.trackRuntimeLoadStepStart("block", "page_load"); },
         "Timing as already started for page_load"},
        {"a start twice",
         [&] {
             tracker.trackDataLoadingStart("USER_P0_DATA");
             // The first start is allowed and sends its line, which is dropped here so that only
             // the refused one is checked.
             forget();
             tracker.trackDataLoadingStart("USER_P0_DATA");
         },
         "Timing as already started for dataLoadingUSER_P0_DATA"},
        {"an end after reset",
         [&] {
             tracker.trackAssetLoadingStart("CRITICAL_ASSETS");
             // reset() discards the running steps, so the end below finds no key. This case comes
             // last because the first one needs page_load still running.
             tracker.reset();
             forget();
             tracker.trackAssetLoadingEnd(5, "CRITICAL_ASSETS");
         },
         "Key does not exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        try {
            c.misuse();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(lines().empty());
    }
    EXPECT_EQ(tracker.totalLoadedBytes(), 0u) << "a failed end adds nothing";
}

// The samples after the page load: their schedule, their fields and the load totals.
TEST_F(TrackerTest, SixPerformanceSamplesFollowThePageLoad) {
    start();
    tracker.trackRuntimeLoadStepStart("block", "bundle");
    // This wait is both the loading time of the 2048 bytes and the whole length of the page load,
    // so it returns below as loading_time=2 and as elapsed_time_ms=2000.
    time.advance(2000);
    tracker.trackRuntimeLoadStepEnd(2048, "block", "bundle");
    // Ends the page_load step begun by start() and sets the performance samples going.
    tracker.preloadComplete();
    const auto end = lines().back();
    EXPECT_EQ(end.after("tag"), (Fields{"context=page_load", "location=end", "path_name=default",
                                        "elapsed_time_ms=2000", "world=1"}));
    // Set before the first sample is due, so that exp and level appear among its fields.
    tracker.setDefaultPlayerStats(&BasePlayerStats::getInstance(7, 90));
    forget();
    std::vector<double> at; // minutes after the page load
    double elapsedMs = 0;
    // Forty minutes reach past the last expected sample. Each pass forgets what it has read, so no
    // sample is counted twice.
    while (elapsedMs < 40 * 60000) {
        time.advance(1000);
        elapsedMs += 1000;
        for (const auto& l : lines()) {
            EXPECT_EQ(l.get("tag"), "performance");
            at.push_back(elapsedMs / 60000);
            if (at.size() == 1) {
                EXPECT_EQ(l.names(),
                          (Fields{"app", "app_locale", "lang", "user_id", "network", "view_network", "tag",
                                  "fps", "memory_used", "network_speed", "time_since_start", "exp", "level",
                                  "loaded_bytes", "loading_time", "world"}));
                // 2048 / 2 would be 1024, so the field is not plain bytes per second.
                EXPECT_EQ(l.get("network_speed"), "1000.00") << "2048 bytes over 2 s";
                EXPECT_EQ(l.get("loaded_bytes"), "2048");
                EXPECT_EQ(l.get("loading_time"), "2");
                // 2000 ms of page load and the 30000 ms up to the first sample.
                EXPECT_EQ(l.get("time_since_start"), "32000");
                EXPECT_NEAR(std::stod(l.get("fps")), 60, 0.1);
                // The difference counts the dot as well: "60.00" has 5 characters and its dot at
                // index 2, which gives 3.
                EXPECT_EQ(l.get("fps").size() - l.get("fps").find('.'), 3u) << "two decimals";
                const std::string memory = l.get("memory_used");
                EXPECT_EQ(memory.size() - memory.find('.'), 4u) << "three decimals: " << memory;
            }
        }
        forget();
    }
    // The first sample comes after half a minute, then the gaps double: 1, 2, 4, 8 and 16 minutes.
    // The times are exact in binary, so they can be compared for equality.
    EXPECT_EQ(at, (std::vector<double>{0.5, 1.5, 3.5, 7.5, 15.5, 31.5}));
    ASSERT_NE(tracker.performanceDelegate(), nullptr);
    // The times alone do not prove the end of the schedule: another doubling would put a seventh
    // sample at 63.5 minutes, after the loop has stopped.
    EXPECT_FALSE(tracker.performanceDelegate()->running());
    EXPECT_THROW(tracker.preloadComplete(), platform::Error) << "the page load has ended";
}

TEST_F(TrackerTest, WithoutLoadedBytesTheSamplesHaveNoSpeed) {
    start();
    tracker.preloadComplete();
    forget();
    time.advance(30000);
    ASSERT_EQ(lines().size(), 1u);
    const TrackedLine sample = lines()[0];
    // The first three fields need loaded bytes. exp is missing because no player stats are set,
    // which a sample accepts where a game action would throw.
    for (const char* field : {"network_speed", "loaded_bytes", "loading_time", "exp", "mode"}) {
        EXPECT_FALSE(sample.has(field)) << field;
    }
}

TEST_F(TrackerTest, AFullScreenChangeTakesAnExtraSampleWithThePreviousDisplayState) {
    auto stage = std::make_shared<platform::Stage>(960, 640);
    start();
    // preloadComplete() has to come first, since it brings up the monitor that watches the stage.
    EXPECT_THROW(tracker.enableDisplayStateCheck(stage), platform::Error) << "before the monitor runs";
    tracker.preloadComplete();
    tracker.enableDisplayStateCheck(stage);
    time.advance(10000);
    forget();
    // The extra sample describes the time before the change, so it carries the old state;
    // fullScreen shows only on the next regular one.
    stage->setDisplayState("fullScreen");
    ASSERT_EQ(lines().size(), 1u) << "at once";
    EXPECT_EQ(lines()[0].get("display_state"), "normal") << "the state remembered at enabling";
    forget();
    // 10000 + 19999 + 1 ms make the 30 s of the first regular sample, so the extra one has not put
    // it off.
    time.advance(19999);
    EXPECT_TRUE(lines().empty()) << "the schedule did not move";
    time.advance(1);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].get("display_state"), "fullScreen");
    // The rate covers the 20 s since the extra sample. Those 1200 frames spread over the full 30 s
    // would give 40.
    EXPECT_NEAR(std::stod(lines()[0].get("fps")), 60, 0.1) << "measured from the extra sample";
}

} // namespace
