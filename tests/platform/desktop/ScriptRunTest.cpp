// The script mode on a headless runtime: the lines on the virtual clock once the program is ready,
// the dates kept with a following server's clock (or the wall clock), shots that take no time, and
// the exit codes.
#include "platform/desktop/ScriptRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/InputScript.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "support/TempDir.h"

using platform::MainLoop;
using platform::desktop::DesktopOptions;
using platform::desktop::DesktopRuntime;
using platform::desktop::InputScript;
using platform::desktop::ScriptRun;
using platform::desktop::ScriptStep;

namespace {

class ScriptRunTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopRuntime> runtime;
    testsupport::TempDir dir;

    void start(int frames = 0) {
        ScriptRun::useVirtualClock();
        DesktopOptions o;
        o.headless = true;
        o.width = 64;
        o.height = 48;
        o.frames = frames;
        runtime = std::make_unique<DesktopRuntime>(o);
    }
    void TearDown() override { runtime.reset(); }

    int run(const std::string& script, ScriptRun::Hooks hooks, const std::string& shotDir = ".") {
        std::istringstream in(script);
        std::string error;
        auto steps = InputScript::parse(in, "t.script", error, {"console"});
        EXPECT_TRUE(steps) << error;
        return ScriptRun(*runtime, steps ? *steps : std::vector<ScriptStep>{}, "t.script", std::move(hooks),
                         shotDir)
            .run();
    }
};

} // namespace

TEST_F(ScriptRunTest, LinesStartOnceReadyRunOnTheVirtualClockAndTheRunEndsWhenDone) {
    start();
    ASSERT_NE(MainLoop::instance().virtualClock(), nullptr);
    struct Played {
        std::string text;
        double at;
        std::uint64_t frame;
    };
    std::vector<Played> played;
    int doneAsked = 0;
    ScriptRun::Hooks hooks;
    hooks.ready = [this] { return runtime->framesRendered() >= 10; };
    hooks.text = [&](const ScriptStep& s) -> std::optional<std::string> {
        played.push_back({s.text, MainLoop::instance().now(), runtime->framesRendered()});
        return std::nullopt;
    };
    hooks.done = [&] { return ++doneAsked > 5; };
    EXPECT_EQ(run("console a\nwait 500\nconsole b\n", hooks), 0);

    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].text, "a");
    EXPECT_EQ(played[0].frame, 10u) << "the first line comes on the frame the program is ready";
    // The console line's own frame, then the wait.
    EXPECT_NEAR(played[1].at - played[0].at, ScriptRun::FRAME_MS + 500, 1e-6);
    EXPECT_EQ(played[1].frame - played[0].frame, 1u + 30u);
    EXPECT_EQ(runtime->framesRendered(), played[1].frame + 1 + 5) << "frames go on until done holds";

    // With no server to follow, the dates never run ahead of the wall clock.
    EXPECT_LE(MainLoop::instance().clock().wallMs(), platform::SystemClock().wallMs() + ScriptRun::FRAME_MS);
}

// A server that answers with its script clock follows the run's dates: the run then plays faster
// than the wall clock, each request carrying the date it was sent at, and the run's date moves up to
// the server's clock when that is ahead.
TEST_F(ScriptRunTest, AServerThatFollowsTheRunsDateLetsItPlayFasterThanItsTime) {
    nettest::LoopbackServer server;
    std::mutex mutex;
    std::vector<double> sent;
    const double lead = 60000;
    server.server().Get("/follow", [&](const httplib::Request& q, httplib::Response& r) {
        const double date = std::stod("0" + q.get_header_value(ScriptRun::SCRIPT_CLOCK_HEADER));
        {
            std::lock_guard lock(mutex);
            sent.push_back(date);
        }
        // A server whose clock is a minute ahead of the first date it was sent.
        r.set_header(ScriptRun::SCRIPT_CLOCK_HEADER, std::to_string(static_cast<long long>(date + lead)));
        r.set_content("ok", "text/plain");
    });
    server.start();
    start();
    ScriptRun::Hooks hooks;
    int asked = 0;
    hooks.ready = [&] {
        if (asked++ == 0) {
            (void)platform::net::HttpClient::instance().send(
                platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) + "/follow"),
                {});
        }
        return asked > 2;
    };
    hooks.text = [&](const ScriptStep&) -> std::optional<std::string> {
        (void)platform::net::HttpClient::instance().send(
            platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) + "/follow"), {});
        return std::nullopt;
    };
    hooks.done = [] { return platform::net::HttpClient::instance().activeCount() == 0; };
    const double wallAtStart = platform::SystemClock().wallMs();
    const double dateAtStart = MainLoop::instance().clock().wallMs();
    EXPECT_EQ(run("wait 4000\nconsole a\n", hooks), 0);
    const double wallTaken = platform::SystemClock().wallMs() - wallAtStart;
    EXPECT_LT(wallTaken, 3000) << "four seconds of the run's time, not waited for";
    std::lock_guard lock(mutex);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NEAR(sent[0], dateAtStart, 1000) << "the first request carries the run's date";
    EXPECT_GE(sent[1] - sent[0], lead + 4000 - ScriptRun::WALL_SLACK_MS)
        << "the date moved up to the server's clock, then on by the wait";
}

// A loaded machine, here a server that takes longer to answer than the slack: the dates a following
// server is sent are those of the run's frames alone, the wall time the replies took left out.
TEST_F(ScriptRunTest, ASlowReplyFromAFollowingServerMovesNoDate) {
    nettest::LoopbackServer server;
    std::mutex mutex;
    std::vector<double> sent;
    server.server().Get("/slow", [&](const httplib::Request& q, httplib::Response& r) {
        const std::string date = q.get_header_value(ScriptRun::SCRIPT_CLOCK_HEADER);
        {
            std::lock_guard lock(mutex);
            sent.push_back(std::stod("0" + date));
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(static_cast<int>(ScriptRun::WALL_SLACK_MS) * 2));
        r.set_header(ScriptRun::SCRIPT_CLOCK_HEADER, date);
        r.set_content("ok", "text/plain");
    });
    server.start();
    start();
    const double dateAtStart = MainLoop::instance().clock().wallMs();
    EXPECT_EQ(std::fmod(dateAtStart, 1000), 0) << "the run's date starts on a whole second";
    const auto send = [&] {
        (void)platform::net::HttpClient::instance().send(
            platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) + "/slow"), {});
    };
    std::vector<double> sentAt; // the loop's time of each request
    ScriptRun::Hooks hooks;
    hooks.ready = [] { return true; };
    hooks.text = [&](const ScriptStep&) -> std::optional<std::string> {
        sentAt.push_back(MainLoop::instance().now());
        send();
        return std::nullopt;
    };
    hooks.done = [] { return platform::net::HttpClient::instance().activeCount() == 0; };
    const double loopAtStart = MainLoop::instance().now();
    EXPECT_EQ(run("console a\nwait 1000\nconsole b\nwait 1000\nconsole c\n", hooks), 0);
    std::lock_guard lock(mutex);
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sent[i], dateAtStart + (sentAt[i] - loopAtStart), 1) << "the frames' time alone";
    }
}

// The program's start-up sends its first requests before the run begins, and a slow start-up
// (a busy machine) delays the run by real time. Those requests already carry the run's date, so a
// following server (which answers a request without a date with the machine's clock) answers with
// the run's date, and the run's first line sees the date its frames give, however slow the start.
TEST_F(ScriptRunTest, TheStartUpsFirstRequestCarriesTheRunsDateSoASlowStartMovesNoDate) {
    nettest::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> sent;
    server.server().Get("/config", [&](const httplib::Request& q, httplib::Response& r) {
        const std::string date = q.get_header_value(ScriptRun::SCRIPT_CLOCK_HEADER);
        {
            std::lock_guard lock(mutex);
            sent.push_back(date);
        }
        const double machine = std::floor(platform::SystemClock().wallMs());
        r.set_header(ScriptRun::SCRIPT_CLOCK_HEADER,
                     date.empty() ? std::to_string(static_cast<long long>(machine)) : date);
        r.set_content("ok", "text/plain");
    });
    server.start();
    start();
    const double dateAtStart = MainLoop::instance().clock().wallMs();
    (void)platform::net::HttpClient::instance().send(
        platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) + "/config"), {});
    // The rest of the start-up takes its time before the run begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(ScriptRun::WALL_SLACK_MS) * 3));
    double dateOfTheLine = 0;
    double loopOfTheLine = 0;
    ScriptRun::Hooks hooks;
    hooks.ready = [] { return platform::net::HttpClient::instance().activeCount() == 0; };
    hooks.text = [&](const ScriptStep&) -> std::optional<std::string> {
        dateOfTheLine = MainLoop::instance().clock().wallMs();
        loopOfTheLine = MainLoop::instance().now();
        return std::nullopt;
    };
    hooks.done = [] { return true; };
    const double loopAtStart = MainLoop::instance().now();
    EXPECT_EQ(run("wait 100\nconsole a\n", hooks), 0);
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], std::to_string(static_cast<long long>(dateAtStart)))
            << "the run's date at its start";
    }
    EXPECT_NEAR(dateOfTheLine, dateAtStart + (loopOfTheLine - loopAtStart), 1) << "the frames' time alone";
}

// The replies to one frame's requests land together before the next frame, in the order the
// requests were sent, whichever the server answers first: a busy machine (here a server that takes
// its time with one of them) changes neither the frame nor the order.
TEST_F(ScriptRunTest, OneFramesRepliesLandTogetherInTheOrderSentHoweverTheServerIsPaced) {
    nettest::LoopbackServer server;
    server.server().Get("/reply", [](const httplib::Request& q, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(q.get_param_value("ms"))));
        r.set_content(q.get_param_value("name"), "text/plain");
    });
    server.start();
    struct Case {
        int firstMs, secondMs;
    };
    for (const Case c : {Case{0, 0}, Case{150, 0}, Case{0, 150}}) {
        SCOPED_TRACE(std::to_string(c.firstMs) + " ms, then " + std::to_string(c.secondMs) + " ms");
        start();
        struct Landed {
            std::string body;
            double at;
        };
        std::vector<Landed> landed;
        const auto send = [&](const char* name, int ms) {
            platform::net::HttpCallbacks callbacks;
            callbacks.onComplete = [&landed](const platform::net::HttpResponse& response) {
                landed.push_back({response.body, MainLoop::instance().now()});
            };
            (void)platform::net::HttpClient::instance().send(
                platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) +
                                           "/reply?name=" + name + "&ms=" + std::to_string(ms)),
                std::move(callbacks));
        };
        double sentAt = -1;
        ScriptRun::Hooks hooks;
        hooks.ready = [] { return true; };
        hooks.text = [&](const ScriptStep&) -> std::optional<std::string> {
            sentAt = MainLoop::instance().now();
            send("first", c.firstMs);
            send("second", c.secondMs);
            return std::nullopt;
        };
        hooks.done = [&] { return landed.size() == 2; };
        EXPECT_EQ(run("console a\n", hooks), 0);
        ASSERT_EQ(landed.size(), 2u);
        EXPECT_EQ(landed[0].body, "first");
        EXPECT_EQ(landed[1].body, "second");
        EXPECT_EQ(landed[0].at, sentAt) << "before the next frame";
        EXPECT_EQ(landed[1].at, sentAt);
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        MainLoop::instance().reset();
    }
}

// A request sent by a timer early in a frame's step, whose reply is in before the step ends (the
// timers after it take that long), is not seen by the frame that ends the step: what a frame sees
// never depends on how quickly the work beside it went.
TEST_F(ScriptRunTest, AReplyInBeforeTheStepEndsWaitsForTheNextFrame) {
    nettest::LoopbackServer server;
    server.server().Get(
        "/quick", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
    server.start();
    start();
    auto& loop = MainLoop::instance();
    bool replied = false;
    bool sent = false;
    std::vector<bool> seenByFrames; // whether each frame after the request saw its reply
    const auto frames = loop.addFrameHandler(platform::FramePhase::Events, [&] {
        if (sent) {
            seenByFrames.push_back(replied);
        }
    });
    ScriptRun::Hooks hooks;
    hooks.ready = [] { return true; };
    hooks.text = [&](const ScriptStep&) -> std::optional<std::string> {
        (void)loop.callAfter(ScriptRun::FRAME_MS / 8, [&] {
            platform::net::HttpCallbacks callbacks;
            callbacks.onComplete = [&](const platform::net::HttpResponse&) { replied = true; };
            (void)platform::net::HttpClient::instance().send(
                platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(server.port()) + "/quick"),
                std::move(callbacks));
            sent = true;
        });
        // The rest of the step's work, slow enough for any server to answer meanwhile.
        for (int i = 2; i < 8; ++i) {
            (void)loop.callAfter(ScriptRun::FRAME_MS * i / 8,
                                 [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        }
        return std::nullopt;
    };
    hooks.done = [&] { return seenByFrames.size() >= 2; };
    EXPECT_EQ(run("console a\n", hooks), 0);
    loop.removeFrameHandler(frames);
    EXPECT_EQ(seenByFrames, (std::vector<bool>{false, true}));
}

// Adding a shot to a script changes nothing the game does after it: the next line plays on the same
// frame at the same time as without it.
TEST_F(ScriptRunTest, AShotTakesNoFrameOfTheRunsTime) {
    struct Played {
        std::uint64_t frame;
        double at;
    };
    const auto playB = [&](const std::string& script) {
        start();
        std::optional<Played> b;
        ScriptRun::Hooks hooks;
        hooks.ready = [this] { return runtime->framesRendered() >= 3; };
        hooks.text = [&](const ScriptStep& s) -> std::optional<std::string> {
            if (s.text == "b") {
                b = Played{runtime->framesRendered(), MainLoop::instance().now()};
            }
            return std::nullopt;
        };
        hooks.done = [] { return true; };
        EXPECT_EQ(run(script, hooks, dir.str()), 0) << script;
        runtime.reset();
        MainLoop::instance().reset();
        return b;
    };
    const auto plain = playB("console a\nwait 100\nconsole b\n");
    ASSERT_TRUE(plain);
    for (const char* script : {"shot one\nconsole a\nwait 100\nconsole b\n",
                               "console a\nshot one\nwait 100\nshot two\nshot three\nconsole b\n"}) {
        SCOPED_TRACE(script);
        const auto shot = playB(script);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->frame, plain->frame);
        EXPECT_EQ(shot->at, plain->at);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "three.png"));
}

TEST_F(ScriptRunTest, ShotsAreWrittenIntoTheShotFolder) {
    start();
    ScriptRun::Hooks hooks;
    hooks.ready = [] { return true; };
    hooks.done = [] { return true; };
    EXPECT_EQ(run("wait 20\nshot first\n", hooks, dir.str()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "first.png"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(run("shot second\nwait 20\n", hooks, (dir.path() / "missing").string()),
              ScriptRun::SCREENSHOT_FAILED);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("t.script: line 1: "), std::string::npos);
}

// Nobody sees a headless run's frames: they are counted but not drawn, and a shot draws the stage as
// it stands then. After the run every frame is drawn again.
TEST_F(ScriptRunTest, AHeadlessRunDrawsOnlyItsShots) {
    start();
    auto square = std::make_shared<platform::Sprite>();
    square->graphics()->beginFill(0x3366FF);
    square->graphics()->drawRect(0, 0, 64, 48);
    square->graphics()->endFill();
    runtime->stage().addChild(square);
    auto& batcher = runtime->renderer().batcher();
    runtime->drawFrame();
    const auto perFrame = batcher.drawCalls();
    ASSERT_GT(perFrame, 0u);
    batcher.resetDrawCalls();

    ScriptRun::Hooks hooks;
    hooks.ready = [] { return true; };
    hooks.done = [] { return true; };
    const auto framesBefore = runtime->framesRendered();
    EXPECT_EQ(run("wait 500\nshot square\nwait 500\n", hooks, dir.str()), 0);
    EXPECT_GE(runtime->framesRendered() - framesBefore, 60u) << "every frame counted";
    EXPECT_EQ(batcher.drawCalls(), perFrame) << "the shot's drawing alone";
    const auto shot = platform::render::PixelImage::loadPng((dir.path() / "square.png").string());
    ASSERT_EQ(shot.width, 64);
    EXPECT_EQ(shot.at(32, 24) & 0xFFFFFFu, 0x3366FFu);

    batcher.resetDrawCalls();
    MainLoop::instance().advance(ScriptRun::FRAME_MS);
    EXPECT_EQ(batcher.drawCalls(), perFrame) << "drawn again once the run has ended";
}

TEST_F(ScriptRunTest, EndsWithTheExitCodeOfWhatStoppedIt) {
    struct Case {
        const char* name;
        int frames;
        const char* script;
        int readyAfter; // frames
        int stopAfter;  // frames; 0 never
        bool done;      // done holds once the lines are over
        int code;
        const char* says; // on standard error
    };
    const Case cases[] = {
        {"a bad text line", 0, "wait 20\nconsole nope\nconsole later\n", 1, 0, true, ScriptRun::BAD_LINE,
         "t.script:2: bad line: console nope: no command nope"},
        {"frames out before ready", 20, "console a\n", 50, 0, true, ScriptRun::FRAMES_RAN_OUT,
         "the frames ran out before the start-up ended (20 frames)"},
        {"frames out in a wait", 40, "wait 2000\nconsole a\n", 1, 0, true, ScriptRun::FRAMES_RAN_OUT,
         "the frames ran out before line 2 (40 frames)"},
        {"frames out waiting for done", 30, "console a\n", 1, 0, false, ScriptRun::FRAMES_RAN_OUT,
         "the frames ran out after the last line (30 frames)"},
        {"the program stops it", 0, "wait 1000\n", 1, 5, true, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.frames);
        std::vector<std::string> played;
        ScriptRun::Hooks hooks;
        hooks.ready = [&] { return runtime->framesRendered() >= static_cast<std::uint64_t>(c.readyAfter); };
        hooks.text = [&](const ScriptStep& s) -> std::optional<std::string> {
            played.push_back(s.text);
            if (s.text == "nope") {
                return "no command nope";
            }
            return std::nullopt;
        };
        hooks.done = [&] { return c.done; };
        hooks.stop = [&] {
            return c.stopAfter > 0 && runtime->framesRendered() >= static_cast<std::uint64_t>(c.stopAfter)
                       ? 4
                       : 0;
        };
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(c.script, hooks), c.code);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.says), std::string::npos) << c.says;
        if (c.code == ScriptRun::BAD_LINE) {
            EXPECT_EQ(played, std::vector<std::string>{"nope"}) << "nothing after the bad line plays";
        }
        runtime.reset();
        MainLoop::instance().reset();
    }
}

// The program quitting (its window closed) ends the run with 0 wherever the quit lands, as a run
// without a script ends: in the start-up, in a wait, or in a text line's own frame, where a quit
// from outside may land on a busy machine. No frame runs after it and no later line plays.
TEST_F(ScriptRunTest, AProgramThatQuitsEndsTheRunWithZeroWhereverTheQuitLands) {
    struct Case {
        const char* name;
        int quitAtFrame;
        const char* says;
    };
    // Ready after frame 5; "console a" plays on frame 5 and takes frame 6, then the wait to frame 66.
    const Case cases[] = {
        {"in the start-up", 3, "the program quit before the start-up ended"},
        {"in a text line's frame", 6, "the program quit before line 2"},
        {"in a wait", 30, "the program quit before line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        auto& loop = MainLoop::instance();
        const auto quitter = loop.addFrameHandler(platform::FramePhase::Input, [&] {
            if (runtime->framesRendered() + 1 == static_cast<std::uint64_t>(c.quitAtFrame)) {
                loop.quit();
            }
        });
        std::vector<std::string> played;
        ScriptRun::Hooks hooks;
        hooks.ready = [&] { return runtime->framesRendered() >= 5; };
        hooks.text = [&](const ScriptStep& s) -> std::optional<std::string> {
            played.push_back(s.text);
            return std::nullopt;
        };
        hooks.done = [] { return true; };
        testing::internal::CaptureStderr();
        EXPECT_EQ(run("console a\nwait 1000\nconsole b\n", hooks), 0);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.says), std::string::npos) << c.says;
        EXPECT_EQ(runtime->framesRendered(), static_cast<std::uint64_t>(c.quitAtFrame)) << "none after it";
        EXPECT_TRUE(std::find(played.begin(), played.end(), "b") == played.end());
        loop.removeFrameHandler(quitter);
        runtime.reset();
        MainLoop::instance().reset();
    }
}

TEST(ScriptRunClockTest, EveryScriptRunDrawsTheSameRandomNumbers) {
    ScriptRun::useVirtualClock();
    const double first = platform::Random::instance().next();
    const double second = platform::Random::instance().next();
    ScriptRun::useVirtualClock();
    EXPECT_EQ(platform::Random::instance().next(), first);
    EXPECT_EQ(platform::Random::instance().next(), second);
    EXPECT_TRUE(MainLoop::instance().clock().isVirtual());
}
