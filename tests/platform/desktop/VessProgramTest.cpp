// Runs the built `vess` program (beside this test program in bin/) headless and, when an X server
// is given in VESS_TEST_DISPLAY, in a real window. The game's scripts whose runs are checked by
// their exit code, printed lines and pictures alone are CTest cases of their own, made from their
// header lines (scriptcases/); the tests here check more: the server's records, several runs on one
// server or device, a server killed or misbehaving, a window.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/scriptcases/LocalServer.h"
#include "platform/desktop/scriptcases/ProgramRun.h"
#include "platform/desktop/scriptcases/ScriptCase.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/SqliteDatabase.h"
#include "r51core/social/FacebookMobile.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "support/TempDir.h"

namespace {

using scriptcases::finishLineOf;
using scriptcases::lastLineOf;
using scriptcases::LocalServer;
using scriptcases::runCapturing;
using scriptcases::runScript;
using scriptcases::ScriptCase;
using scriptcases::spawnWithOutput;
using scriptcases::vessProgram;

// Runs the program with `args`, the environment changed by `env` ("NAME=value" sets, "NAME="
// removes). Returns the exit status, or -1 when it did not exit normally.
int run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> envs;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& change : env) {
            replaced = replaced || entry.rfind(change.substr(0, change.find('=') + 1), 0) == 0;
        }
        if (!replaced) {
            envs.push_back(entry);
        }
    }
    for (const auto& change : env) {
        if (change.back() != '=') {
            envs.push_back(change);
        }
    }
    std::string program = vessProgram().string();
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copy = args;
    for (auto& a : copy) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envs) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool near(std::uint32_t got, std::uint32_t expected, int tolerance = 4) {
    for (int s = 0; s < 32; s += 8) {
        if (std::abs(static_cast<int>((got >> s) & 0xFF) - static_cast<int>((expected >> s) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

// Until the splash and the HUD exist, the game shows the bare GPU stage: white all over, whatever
// becomes of the start (here it has no launch configuration to fetch and stops at its popup).
void expectBareWhiteStage(const std::string& png) {
    auto img = platform::render::PixelImage::loadPng(png);
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    int off = 0;
    for (int y = 0; y < img.height; y += 7) {
        for (int x = 0; x < img.width; x += 7) {
            off += near(img.at(x, y), 0xFFFFFFFF) ? 0 : 1;
        }
    }
    EXPECT_EQ(off, 0) << "pixels that are not white";
}

} // namespace

TEST(VessProgramTest, ExitAfterStartupSaysWhetherTheStartReachedStartup) {
    const auto bin = vessProgram().parent_path();
    if (!std::filesystem::exists(bin / "vess-gameserver") ||
        !std::filesystem::exists(bin / "vess-contentgen")) {
        GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
    }
    LocalServer server;
    ASSERT_FALSE(server.base().empty()) << "the local game server did not start";
    testsupport::TempDir dir;
    server.writeAppDir(dir.path() / "app");
    const std::vector<std::string> common = {"--headless",    "--app-dir", (dir.path() / "app").string(),
                                             "--storage-dir", dir.str(),   "--exit-after-startup"};
    std::string last;
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--frames", "3600"});
    EXPECT_EQ(runCapturing(args, last), 0);
    EXPECT_EQ(last.rfind("startup reached in ", 0), 0u) << last;
    EXPECT_EQ(last.substr(last.size() - 3), " ms") << last;

    // Two frames are not enough for any start.
    args = common;
    args.insert(args.end(), {"--frames", "2"});
    EXPECT_EQ(runCapturing(args, last), 3);
}

TEST(VessProgramTest, HeadlessRunShowsTheBareWhiteStage) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram())) << "build the vess target first";
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "out.png").string();
    // Enough frames for the one-time initialisation, 50 ms after the root is on the stage.
    int rc = run({"--headless", "--frames", "30", "--screenshot", shot, "--size", "320x200", "--storage-dir",
                  dir.str()},
                 {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    ASSERT_EQ(rc, 0);
    expectBareWhiteStage(shot);
}

TEST(VessProgramTest, BadOptionsExitWithUsage) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram()));
    EXPECT_EQ(run({"--frames", "none"}, {}), 2);
    testsupport::TempDir dir;
    EXPECT_EQ(
        run({"--headless", "--frames", "1", "--screenshot", (dir.path() / "no" / "x.png").string()}, {}), 1);
}

// Needs an X server: scripts/test.sh starts Xvfb and sets VESS_TEST_DISPLAY.
TEST(VessWindowTest, WindowRunUnderXWritesTheSamePicture) {
    const char* display = std::getenv("VESS_TEST_DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X server (VESS_TEST_DISPLAY is not set)";
    }
    ASSERT_TRUE(std::filesystem::exists(vessProgram()));
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "window.png").string();
    int rc = run({"--frames", "30", "--screenshot", shot, "--size", "320x200", "--storage-dir", dir.str()},
                 {std::string("DISPLAY=") + display, "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="});
    ASSERT_EQ(rc, 0);
    expectBareWhiteStage(shot);
}

// A plain run shows warnings and errors only; --verbose brings the developers' traces back. The
// start-up's own line stays on standard output either way.
TEST(VessProgramTest, APlainRunTracesWarningsAndErrorsOnlyAndVerboseEverything) {
    const auto bin = vessProgram().parent_path();
    if (!std::filesystem::exists(bin / "vess-gameserver") ||
        !std::filesystem::exists(bin / "vess-contentgen")) {
        GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
    }
    LocalServer server;
    ASSERT_FALSE(server.base().empty()) << "the local game server did not start";
    testsupport::TempDir dir;
    server.writeAppDir(dir.path() / "app");
    std::vector<std::string> args = {"--headless",    "--app-dir", (dir.path() / "app").string(),
                                     "--storage-dir", dir.str(),   "--exit-after-startup",
                                     "--frames",      "3600"};
    std::string out, err;
    ASSERT_EQ(runScript(args, out, err), 0) << err;
    EXPECT_EQ(lastLineOf(out).rfind("startup reached in ", 0), 0u) << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        for (const char* verbose : {"VERBOSE:", "DEBUG:", "INFO:"}) {
            EXPECT_NE(line.rfind(verbose, 0), 0u) << line;
        }
    }

    args.push_back("--verbose");
    ASSERT_EQ(runScript(args, out, err), 0) << err;
    EXPECT_EQ(lastLineOf(out).rfind("startup reached in ", 0), 0u) << out;
    EXPECT_NE(err.find("VERBOSE: ["), std::string::npos) << "the dropped seam calls";
    EXPECT_NE(err.find("DEBUG: "), std::string::npos) << "the game objects' registrations";
    // What the records and the generated world say to each other is among the traces.
    EXPECT_EQ(err.find("unknown field"), std::string::npos) << err;
    EXPECT_EQ(err.find(" does not exist"), std::string::npos) << err;
}

// Every line is checked before the game starts: a bad one names its file and line, and nothing runs.
TEST(VessScriptTest, ABadLineExitsWithFiveNamingTheLine) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram()));
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"tap 10", ":2: bad line: tap 10"},           {"drag 1 2 3 4", ":2: bad line: drag 1 2 3 4"},
        {"wait -1", ":2: bad line: wait -1"},         {"shot ../out", ":2: bad line: shot ../out"},
        {"console", ":2: bad line: console"},         {"scene_end", ":2: unknown line: scene_end"},
        {"click 1 2", ":2: unknown line: click 1 2"},
    };
    testsupport::TempDir dir;
    const auto script = dir.path() / "bad.script";
    for (const auto& c : cases) {
        std::ofstream(script) << "wait 100\n" << c.line << "\nconsole scene theater_scene1\n";
        std::string out, err;
        EXPECT_EQ(runScript({"--script", script.string(), "--storage-dir", dir.str()}, out, err), 5)
            << c.line;
        EXPECT_NE(err.find(script.string() + c.says), std::string::npos) << err;
        EXPECT_EQ(out, "") << c.line;
    }
    std::string out, err;
    EXPECT_EQ(runScript({"--script", (dir.path() / "none.script").string()}, out, err), 5);
    EXPECT_NE(err.find("cannot read script"), std::string::npos) << err;
}

// A script run of the program against the local game server, at 480 x 320, with its application
// folder and storage in a scratch folder (skipped when the server or the generator is not built).
class ScriptOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!scriptcases::serverToolsBuilt()) {
            GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
        }
        ASSERT_NO_FATAL_FAILURE(startServer({}));
    }
    // A new local server with `options` (LocalServer's), the app folder laid out for it. Call under
    // ASSERT_NO_FATAL_FAILURE.
    void startServer(const std::vector<std::string>& options) {
        server = std::make_unique<LocalServer>(options);
        ASSERT_FALSE(server->base().empty()) << "the local game server did not start";
        std::filesystem::remove_all(dir.path() / "app");
        server->writeAppDir(dir.path() / "app");
    }
    // A new local server as the header of tests/`script` asks for.
    void startServerFor(const std::string& script) {
        ASSERT_NO_FATAL_FAILURE(startServer(ScriptCase(tests / script).serverOptions()));
    }
    // Runs `script` for at most `frames` frames in the scratch folder, where its shots land, with
    // the device's storage there too unless `storage` is given.
    int run(const std::filesystem::path& script, int frames = 7200, const std::string& storage = {},
            const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--app-dir",     (dir.path() / "app").string(),
                                         "--storage-dir", storage.empty() ? dir.str() : storage,
                                         "--size",        "480x320",
                                         "--script",      script.string(),
                                         "--frames",      std::to_string(frames)};
        args.insert(args.end(), more.begin(), more.end());
        return runScript(args, out, err, dir.str());
    }
    // Runs tests/`script` as its header says, on this fixture's server, and expects what its header
    // expects, as the script's own case would; `more` adds options of the game.
    void runCase(const std::string& script, const std::string& storage = {},
                 const std::vector<std::string>& more = {}) {
        const ScriptCase header(tests / script);
        auto args = header.runArguments((dir.path() / "app").string(), storage.empty() ? dir.str() : storage);
        args.insert(args.end(), more.begin(), more.end());
        const int code = runScript(args, out, err, dir.str());
        for (const auto& failure : header.failures(code, out, err, dir.path())) {
            ADD_FAILURE() << failure << "\n" << out << errTail();
        }
    }
    [[nodiscard]] std::string errTail() const {
        return err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
    }
    // The tutorial saves the server recorded, counted by progress mask.
    [[nodiscard]] std::map<long long, int> tutorialSavesByMask() const {
        std::map<long long, int> saves;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "markTutorial") {
                ++saves[r.value("mask", 0LL)];
            }
        }
        return saves;
    }
    // A new local server with its control endpoints (faults on), the app folder laid out for it.
    void startWithFaults() { ASSERT_NO_FATAL_FAILURE(startServer({"--faults"})); }
    // On such a server, a first run of `firstRun` makes the player on this device; the server then
    // puts the player at each of `quests` of their lines, in order. Call under ASSERT_NO_FATAL_FAILURE.
    void startPlacedAt(const std::vector<std::string>& quests, const std::string& firstRun = "wait 3000\n") {
        ASSERT_NO_FATAL_FAILURE(startWithFaults());
        const auto first = dir.path() / "first.script";
        std::ofstream(first) << firstRun;
        ASSERT_EQ(run(first), 0) << errTail();
        for (const auto& quest : quests) {
            ASSERT_TRUE(server->placeAtQuest(quest)) << quest;
        }
    }

    // What the run's batches sent and what the server refused in them, by command.
    struct BatchTally {
        std::map<std::string, int> calls;
        std::map<std::string, int> refusals;

        [[nodiscard]] int sent(const std::string& command) const {
            const auto it = calls.find(command);
            return it == calls.end() ? 0 : it->second;
        }
        [[nodiscard]] int refused(const std::string& command) const {
            const auto it = refusals.find(command);
            return it == refusals.end() ? 0 : it->second;
        }
        [[nodiscard]] int refused() const {
            int n = 0;
            for (const auto& [command, count] : refusals) {
                n += count;
            }
            return n;
        }
        [[nodiscard]] int refusedStartingWith(const std::string& prefix) const {
            int n = 0;
            for (const auto& [command, count] : refusals) {
                n += command.rfind(prefix, 0) == 0 ? count : 0;
            }
            return n;
        }
    };
    [[nodiscard]] BatchTally tallyBatches() const {
        BatchTally tally;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") != "batch") {
                continue;
            }
            for (const auto& c : r.value("commands", nlohmann::json::array())) {
                if (c.is_string()) {
                    ++tally.calls[c.get<std::string>()];
                }
            }
            for (const auto& e : r.value("errors", nlohmann::json::array())) {
                ++tally.refusals[e.value("command", "")];
            }
        }
        return tally;
    }

    const std::filesystem::path tests = VESS_TESTS_DIR;
    std::unique_ptr<LocalServer> server;
    testsupport::TempDir dir;
    std::string out, err;
};

// tests/scenes/refused-start.script: the third start of a scene that costs half a new player's energy
// is refused by the server (its code 213); the run goes on to its end on the map, with no connection
// alert turning into a blocking refresh half a minute later.
TEST_F(ScriptOnServer, ARefusedSceneStartEndsOnTheMapWithoutARefresh) {
    runCase("scenes/refused-start.script");
    int finished = 0;
    for (std::size_t at = out.find(" finished: total "); at != std::string::npos;
         at = out.find(" finished: total ", at + 1)) {
        ++finished;
    }
    EXPECT_EQ(finished, 2) << out;
    int refused = 0;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "batch" && r.contains("errors")) {
            for (const auto& e : r["errors"]) {
                refused += e.value("command", "") == "scene.start" && e.value("errorCode", 0) == 213 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(refused, 1) << "the third start, for want of energy";
}

// A control request to a server started with faults; its status, or -1 without a reply.
int postControl(const LocalServer& server, const std::string& path, const std::string& body) {
    const auto colon = server.base().rfind(':');
    httplib::Client control("127.0.0.1", std::stoi(server.base().substr(colon + 1)));
    auto reply = control.Post(path, body, "application/json");
    return reply ? reply->status : -1;
}

// The same player starts the game on a second device while the first plays a scene by taps: the
// server stamps the first device's later replies with the newer session. Its scene finish ends in
// the game-opened-elsewhere popup, never in a scene that waits for ever; the server had the finish.
TEST_F(ScriptOnServer, ASecondDeviceEndsTheFirstDevicesSceneInTheOpenedElsewherePopup) {
    std::atomic<bool> over{false};
    std::atomic<bool> secondStarted{false};
    std::thread secondDevice([&] {
        while (!over) {
            std::string device;
            bool started = false;
            for (const auto& r : server->records()) {
                if (r.value("kind", "") == "config") {
                    device = r.value("device_id", "");
                }
                for (const auto& c : r.value("commands", nlohmann::json::array())) {
                    started = started || (c.is_string() && c.get<std::string>() == "scene.start");
                }
            }
            if (started && !device.empty()) {
                // What the other device's start-up asks first: the same device id, the same player.
                const auto colon = server->base().rfind(':');
                httplib::Client pages("127.0.0.1", std::stoi(server->base().substr(colon + 1)));
                auto reply = pages.Post("/pages/getConfigForMobile?device_id=" + device, "", "text/plain");
                secondStarted = reply && reply->status == 200;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const int rc = run(tests / "scenes" / "play-by-taps.script");
    over = true;
    secondDevice.join();
    ASSERT_TRUE(secondStarted) << out;
    EXPECT_EQ(rc, 4) << out << errTail();
    EXPECT_NE(
        out.find("blocking popup, code 4: Game opened elsewhere - The game was opened in another session."),
        std::string::npos)
        << out;
    EXPECT_EQ(tallyBatches().sent("scene.finish"), 1) << out;
}

// kill -9 of the local server while a scene plays (tests/scenes/server-gone.script), on a device
// that played the scene once before, so that its art is on the device and the finish is what meets
// the dead server: the player is told that the connection is lost (the refresh popup, which ends
// the run), the player database is whole, and once the server is started again the same player,
// starting the game again as the refresh does, has lost the energy the killed scene's start took
// and nothing else, and plays the scene to its results with nothing refused.
TEST_F(ScriptOnServer, AServerKilledMidSceneIsAnErrorAndAfterItsRestartThePlayerGoesOn) {
    const auto scenes = tests / "scenes";
    ASSERT_EQ(run(scenes / "play-by-taps.script"), 0) << out << errTail();
    ASSERT_EQ(tallyBatches().sent("scene.finish"), 1) << out;

    std::atomic<bool> over{false};
    std::atomic<bool> killed{false};
    std::thread killer([&] {
        while (!over) {
            if (tallyBatches().sent("scene.start") >= 2) {
                server->killHard();
                killed = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const int rc = run(scenes / "server-gone.script");
    over = true;
    killer.join();
    ASSERT_TRUE(killed) << out << errTail();
    EXPECT_EQ(rc, 4) << out << errTail();
    EXPECT_NE(out.find("blocking popup, code 3: No connection - The connection to the game was lost. Please "
                       "refresh."),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find(" finished: total "), std::string::npos) << "no finish without a server: " << out;
    long long energy = 0, e1 = 0, gems = 0, g1 = 0, p0 = 0, p1 = 0;
    ASSERT_NE(out.find("trading: "), std::string::npos) << out;
    ASSERT_EQ(std::sscanf(out.substr(out.find("trading: ")).c_str(),
                          "trading: energy %lld -> %lld, gems %lld -> %lld, packs %lld -> %lld", &energy, &e1,
                          &gems, &g1, &p0, &p1),
              6)
        << out;

    {
        platform::SqliteDatabase players;
        players.open(server->dataDir() / "players.sqlite3");
        const auto check = players.queryRow("PRAGMA integrity_check");
        ASSERT_TRUE(check);
        EXPECT_EQ(check->getText(0), "ok");
    }
    ASSERT_TRUE(server->restart()) << "the server on its data and port again";

    const auto report = dir.path() / "report.script";
    std::ofstream(report) << "wait 2000\nconsole trade report\n";
    ASSERT_EQ(run(report), 0) << out << errTail();
    long long after = 0;
    ASSERT_EQ(std::sscanf(lastLineOf(out).c_str(), "trading: energy %lld", &after), 1) << out;
    EXPECT_EQ(after, energy - 1) << "the killed scene's start kept what it took";
    EXPECT_EQ(run(scenes / "play-by-taps.script"), 0) << out << errTail();
    EXPECT_NE(finishLineOf(out).find("scene qel_observatory_location_garden finished"), std::string::npos)
        << out;
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("scene.finish"), 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/scenes/live-objects.script: three scenes played by taps, the console's liveObjects by class
// read on the kingdom's map before the first and after each, once the arrival's one-time things
// are made (the first menu's tap catcher and tile listener) or gone (the tapped building's
// selection effect, the memory cache's 30 s hold). Nothing of a played scene stays: every count is
// back at its value before the first scene after every scene (the map's buildings hear each run's
// "hog_started", a run once cleared them off the scene bus for good; loaded items in the queues
// hold no listeners), class by class, but for the clip libraries the start-up loaded for the first
// scene, which it takes out of their queue; from then on every reading is the same.
TEST_F(ScriptOnServer, ScenesPlayedByTapsLeaveTheLiveCountsAtTheirBaseline) {
    runCase("scenes/live-objects.script");
    struct Reading {
        long display = 0, gpu = 0, textures = 0, listeners = 0;
        std::map<std::string, long> byClass; // "displayObjects CLASS" or "listeners CLASS TYPE"
    };
    std::vector<Reading> seen;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        Reading r;
        if (std::sscanf(line.c_str(),
                        "liveObjects: displayObjects %ld, gpuDisplayObjects %ld, textures %ld, listeners %ld",
                        &r.display, &r.gpu, &r.textures, &r.listeners) != 4) {
            continue;
        }
        // The script prints the breakdown's lines on the same line, each after a ";".
        for (auto at = line.find(';'); at != std::string::npos; at = line.find(';', at + 1)) {
            auto part = line.substr(at + 1, line.find(';', at + 1) - at - 1);
            part.erase(0, part.find_first_not_of(' '));
            const auto space = part.rfind(' ');
            r.byClass[part.substr(0, space)] = std::stol(part.substr(space + 1));
        }
        seen.push_back(std::move(r));
    }
    ASSERT_EQ(seen.size(), 4u) << out;
    EXPECT_EQ(tallyBatches().sent("scene.finish"), 3) << out;
    const Reading& before = seen[0];
    ASSERT_FALSE(before.byClass.empty()) << out;
    // The scene's HUD, its device part and tiles, the entry loader and the popup backgrounds.
    const long startUpLoadsForTheFirstScene = 5;
    const std::string libraries = "displayObjects platform::media::ClipLibraryRoot";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE("after scene " + std::to_string(i));
        const Reading& after = seen[i];
        EXPECT_EQ(after.gpu, before.gpu) << out;
        EXPECT_EQ(after.textures, before.textures) << out;
        EXPECT_EQ(after.listeners, before.listeners) << out;
        EXPECT_EQ(after.display, before.display - startUpLoadsForTheFirstScene) << out;
        auto expected = before.byClass;
        expected[libraries] -= startUpLoadsForTheFirstScene;
        for (const auto& [name, n] : expected) {
            const auto found = after.byClass.find(name);
            EXPECT_EQ(found == after.byClass.end() ? 0 : found->second, n) << name;
        }
        for (const auto& [name, n] : after.byClass) {
            EXPECT_TRUE(expected.count(name) != 0) << name << " " << n << " appeared";
        }
    }
}

// A quest redeemed by a tap on its HUD icon, the server misbehaving once on the redeem, each on a
// new device. Without a fault the outro and "quests redeemed: 1"; a refusal leaves the quest to
// redeem (its icon takes taps again, after the "Server error" popup); a reply lost after the
// redeem is sent again, and the player hears either way; another session's stamp is the opened-
// elsewhere popup.
TEST_F(ScriptOnServer, ARedeemByTapUnderFaultsEndsInTheOutroOrAMessage) {
    ASSERT_NO_FATAL_FAILURE(startWithFaults());
    struct Case {
        const char* kind; // none: no fault
        const char* ends; // "redeemed", "to redeem", "either" or "elsewhere"
    };
    const Case cases[] = {{"none", "redeemed"},
                          {"errorRecord", "to redeem"},
                          {"close", "either"},
                          {"foreignSession", "elsewhere"}};
    const auto script = tests / "quests" / "redeem-under-faults.script";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        testsupport::TempDir device;
        if (std::string(c.kind) != "none") {
            ASSERT_EQ(postControl(*server, "/__control/faults",
                                  std::string(R"({"target":"quest.redeemMultipleMacroQuests","kind":")") +
                                      c.kind + R"(","count":1})"),
                      200);
        }
        const int rc = run(script, 7200, device.str());
        const std::string ends = c.ends;
        if (ends == "elsewhere") {
            EXPECT_EQ(rc, 4) << out << errTail();
            EXPECT_NE(out.find("blocking popup, code 4: Game opened elsewhere"), std::string::npos) << out;
            continue;
        }
        EXPECT_EQ(rc, 0) << out << errTail();
        const bool redeemed = out.find("quests redeemed: 1") != std::string::npos;
        const bool toRedeem = lastLineOf(out).find("qel_quest1=2") != std::string::npos;
        if (ends == "redeemed") {
            EXPECT_TRUE(redeemed) << out;
        } else if (ends == "to redeem") {
            EXPECT_FALSE(redeemed) << out;
            EXPECT_TRUE(toRedeem) << out;
        } else {
            EXPECT_TRUE(redeemed || toRedeem) << out;
        }
        EXPECT_EQ(err.find("UIblocker but it's not enabled"), std::string::npos) << errTail();
    }
}

// An energy pack bought by taps while the server misbehaves once on the trade (the switchboard's
// six kinds), each on a new device. What the player is shown follows what the server did: a reply
// lost after the trade is learnt from the player's stats (the gems went once, the energy came) and
// never reported as failed; a refusal changes nothing; another session's stamp is the opened-
// elsewhere popup. The server is never asked for the pack twice.
TEST_F(ScriptOnServer, AnEnergyPurchaseUnderFaultsEndsOnWhatTheServerDid) {
    ASSERT_NO_FATAL_FAILURE(startWithFaults());
    struct Case {
        const char* kind;
        bool traded;   // the server carried the trade out
        bool blocking; // the run ends at the opened-elsewhere popup
    };
    const Case cases[] = {
        {"close", true, false},     {"hang", true, false},         {"http500", true, false},
        {"malformed", true, false}, {"errorRecord", false, false}, {"foreignSession", true, true},
    };
    const auto script = tests / "trading" / "purchase-under-faults.script";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        testsupport::TempDir device;
        const int tradesBefore = tallyBatches().sent("trading.makeTrade");
        ASSERT_EQ(postControl(*server, "/__control/faults",
                              std::string(R"({"target":"trading.makeTrade","kind":")") + c.kind +
                                  R"(","ms":3000,"count":1})"),
                  200);
        const int rc = run(script, 7200, device.str());
        EXPECT_EQ(tallyBatches().sent("trading.makeTrade") - tradesBefore, 1) << out;
        if (c.blocking) {
            EXPECT_EQ(rc, 4) << out << errTail();
            EXPECT_NE(out.find("blocking popup, code 4: Game opened elsewhere"), std::string::npos) << out;
            continue;
        }
        EXPECT_EQ(rc, 0) << out << errTail();
        const std::string last = lastLineOf(out);
        long long e0 = 0, e1 = 0, g0 = 0, g1 = 0, p0 = 0, p1 = 0;
        ASSERT_EQ(std::sscanf(last.c_str(),
                              "trading: energy %lld -> %lld, gems %lld -> %lld, packs %lld -> %lld", &e0, &e1,
                              &g0, &g1, &p0, &p1),
                  6)
            << out;
        if (c.traded) {
            EXPECT_GT(g0, g1) << "the price, once: " << last;
            EXPECT_GT(e1, e0) << last;
        } else {
            EXPECT_EQ(g1, g0) << last;
        }
    }
}

// tests/quests/skip.script: the second quest's first task skipped from its row in the description:
// the skip is announced at once (the script's header), the server charges it without error, and
// the row turns done.
TEST_F(ScriptOnServer, TheSkipScriptSkipsATaskForGoldOnTheServer) {
    runCase("quests/skip.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("quest.skipQuest"), 1) << out;
    EXPECT_EQ(tally.refused("quest.skipQuest"), 0);
}

// tests/crafting/start-speedup-collect.script: a new player's two slots through the craft command,
// against the server's own clock and prices: the report counts both collects and 2 + 36 gems (the
// script's header), and no crafting call was refused.
TEST_F(ScriptOnServer, TheCraftingScriptStartsFinishesNowCollectsAndBuysASlot) {
    runCase("crafting/start-speedup-collect.script");
    EXPECT_EQ(tallyBatches().refusedStartingWith("crafting."), 0) << out;
}

// tests/unlocks/kingdom.script: a tap on a locked kingdom on the world map opens its unlock popup,
// whose "Unlock now" (a new player does not hold the kingdom's key) unlocks it on the server for
// gems; the unlock's line closes the output, and the server charged it.
TEST_F(ScriptOnServer, TheKingdomUnlockScriptUnlocksALockedKingdomFromTheWorldMap) {
    runCase("unlocks/kingdom.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("island.unlockWithRealCash"), 1) << out;
    EXPECT_EQ(tally.refused("island.unlockWithRealCash"), 0);
}

// tests/unlocks/kingdom-for-gold.script: from the first kingdom's island view, the scene selector's
// entry of the locked tier-2 kingdom opens its unlock popup, whose unlock-now pays the kingdom's
// price of 10 gold: the server charges that price once, and the unlock is announced back on the world
// map as the output's last line.
TEST_F(ScriptOnServer, TheKingdomForGoldScriptUnlocksFromAnIslandViewThroughTheSceneSelector) {
    runCase("unlocks/kingdom-for-gold.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("island.unlockWithRealCash"), 1) << out;
    EXPECT_EQ(tally.refused("island.unlockWithRealCash"), 0) << "the price sent is the kingdom's";
}

// tests/unlocks/building.script: a locked kingdom building that cannot be unlocked yet asks for more
// quests, and its Show me points at once; the hub's locked zeppelin opens the building unlock popup,
// whose tile takes the two missing items through every state: CRAFT leads to the details page, which
// starts a craft; the popup opened again finishes it now on its tile; a second craft, started with
// gold for the ingredient the first used, runs out and the tile's COLLECT takes it; the tile then
// reads UNLOCK, which upgrades the zeppelin on the server from its locked level. None refused. The
// popup at UNLOCK against its picture, its tile's picture still there after both collects
// (VESS_UPDATE_GOLDEN=1 writes it again); the energy countdown moves: a few pixels may differ.
TEST_F(ScriptOnServer, TheBuildingUnlockScriptCraftsTheMissingItemsOnItsTileThenUnlocksTheHubsBuilding) {
    runCase("unlocks/building.script");
    auto tally = tallyBatches();
    for (const char* command : {"crafting.startCraft", "crafting.startCraftWithGold",
                                "crafting.speedupAndCollect", "crafting.collectCraft", "structure.upgrade"}) {
        EXPECT_EQ(tally.calls[command], 1) << command << "\n" << out;
        EXPECT_EQ(tally.refused(command), 0) << command;
    }
}

// tests/crafting/slots-popup.script: a third craft with both slots busy opens the slots popup; tile
// 2's purchase (36 gems, the third price of the rule) starts the waiting craft there, tile 0's finish
// now collects, and a quick craft completes in the freed slot. The server charges the slot and the
// finish now once each, without an error; the popup in its states against its pictures
// (VESS_UPDATE_GOLDEN=1 writes them again; look at them before committing them). The countdowns move
// between runs: a few pixels may differ.
TEST_F(ScriptOnServer, TheSlotsPopupScriptBuysASlotAndFinishesACraftFromItsTiles) {
    runCase("crafting/slots-popup.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("crafting.purchaseSlot"), 1) << out;
    EXPECT_EQ(tally.sent("crafting.speedupAndCollect"), 1) << out;
    EXPECT_EQ(tally.refusedStartingWith("crafting."), 0) << out;
}

// tests/crafting/details-craft.script: a recipe's details page opened a unit short; Buy adds the
// cloth for 3 gems, the output tile starts the craft with the ingredients and finishes it now for 2.
// The server answered the buy, the plain start and the finish now once each, refusing none.
TEST_F(ScriptOnServer, TheDetailsScriptBuysTheMissingUnitCraftsAndFinishesNow) {
    runCase("crafting/details-craft.script");
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["inventory.addItem"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.startCraft"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.startCraftWithGold"], 0) << out;
    EXPECT_EQ(tally.calls["crafting.speedupAndCollect"], 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/trading/energy-hint-inventory.script: the energy meter's add button opens the energy list,
// whose top pack is bought for gems; a hint one ingredient short is bought for the missing units'
// 6 gems on its detail page; an energy pack is used in the inventory. The last line reports the
// energy, gems and packs at the first report and at the end: the energy up by what both trades
// gave, the gems down by both prices, one pack fewer. The server answered the three trades,
// refusing none. The energy list and the detail page against their pictures (VESS_UPDATE_GOLDEN=1
// writes them again; look at them before committing them).
TEST_F(ScriptOnServer, TheTradingScriptBuysEnergyAHintForGemsAndUsesAPack) {
    runCase("trading/energy-hint-inventory.script");
    const std::string last = lastLineOf(out);
    long long a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "trading: energy %lld -> %lld, gems %lld -> %lld, packs %lld -> %lld",
                          &a, &b, &c, &d, &e, &f),
              6)
        << out;
    EXPECT_GT(b, a) << last;
    EXPECT_GT(c - d, 6) << "a pack's price and the hint's 6 gems: " << last;
    EXPECT_EQ(e - f, 1) << last;
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["trading.makeTrade"], 2) << out;
    EXPECT_EQ(tally.calls["trading.makeTradeWithGold"], 1) << out;
    EXPECT_EQ(tally.refusedStartingWith("trading."), 0) << out;
}

// tests/crafting/kingdom-page.script: the HUD's craft button on the generated kingdom opens its
// recipe page; its location tile, the basket the locked village asks for, crafts from its details
// page and collects on the tile, and held once the basket drops out: the glass becomes the tile.
// That tile (open: a hidden task asks for the glass) opens the details page, whose Craft now buys
// the missing seal and starts the craft; back on the kingdom page the tile collects it, and held
// once the glass drops out: the bell's recipe becomes the tile. The server answered the basket's
// start, the glass's start with gold and both collects, refusing none. The page and the
// kingdom-locked popup its character tile opens, the kingdom's story not done, against their
// pictures (VESS_UPDATE_GOLDEN=1 writes them again).
TEST_F(ScriptOnServer, TheKingdomPageScriptCraftsTheFirstLocationItemFromItsTile) {
    runCase("crafting/kingdom-page.script");
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["crafting.startCraft"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.startCraftWithGold"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.collectCraft"], 2) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// The kingdom page of a completed kingdom: a first run makes the player, whom the server then puts
// at the first kingdom's first revisit quest (its story done). The HUD's craft button opens the
// kingdom's page, whose next character's tile now opens the smith's details page: its craft, finished
// now, builds the smith. Started and finished once each, none refused.
TEST_F(ScriptOnServer, ACompletedKingdomsPageLeadsFromItsNextCharacterToItsDetailsPage) {
    ASSERT_NO_FATAL_FAILURE(startWithFaults());
    const auto first = dir.path() / "first.script";
    std::ofstream(first) << "wait 3000\n";
    ASSERT_EQ(run(first), 0) << errTail();
    ASSERT_TRUE(server->placeAtQuest("qel_revisit1"));
    const auto script = dir.path() / "completed.script";
    std::ofstream(script) << "wait 2000\ntap_on qel\nwait 5000\ntap_on craftingBtn\nwait 4000\n"
                             "tap_on craft_char_smith\nwait 3000\ntap_on collect_btn\nwait 3000\n"
                             "tap_on finishNow_btn\nwait 4000\nconsole arcs\n";
    EXPECT_EQ(run(script), 0) << errTail();
    EXPECT_NE(lastLineOf(out).find("characters 2"), std::string::npos) << out;
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["crafting.startCraft"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.speedupAndCollect"], 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/crafting/supplies.script: the header's supplies button opens the supplies page, whose seven
// categories have built all 71 tiles three seconds later (the 61 of the longest too); a 600 s craft
// started there shows on the header's sign, whose tap opens the slots popup over the page. The
// server answered the one start, refusing nothing.
TEST_F(ScriptOnServer, TheSuppliesScriptOpensTheSuppliesPageByTheHeaderAndShowsTheCraftOnTheSign) {
    runCase("crafting/supplies.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("crafting.startCraft") + tally.sent("crafting.startCraftWithGold"), 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/crafting/character-lock.script: a first run makes the player; the server then puts the
// player at the first kingdom's first revisit quest (its story done). The second run taps the
// weaver's building, whose character the chain does not reach yet: the not-yet popup names the
// smith, the next character, and its button leads to the smith's details page, whose craft,
// finished now, builds the smith: started and finished once each, none refused. The popup against
// its picture (VESS_UPDATE_GOLDEN=1 writes it again).
TEST_F(ScriptOnServer, TheCharacterLockScriptLeadsFromALockedCharactersBuildingToTheNextCharacter) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({"qel_revisit1"}));
    runCase("crafting/character-lock.script");
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["crafting.startCraft"], 1) << out;
    EXPECT_EQ(tally.calls["crafting.speedupAndCollect"], 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// The hub's quest that leads back to the first kingdom is done by arriving there (its "tapped"
// task). Back on the world map its icon is in the quest column, completed, and a tap on it redeems it
// on the server, which opens the kingdom's revisit line.
TEST_F(ScriptOnServer, AHubQuestDoneOnArrivalKeepsItsIconAndRedeemsByIt) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({"davave_revisit_qel"}));
    const auto script = dir.path() / "arrival.script";
    std::ofstream(script) << "wait 2000\ntap_on qel\nwait 6000\ntap_on zoomOutButton\nwait 6000\n"
                             "tap_on davave_revisit_qel\nwait 4000\nconsole quests\n";
    EXPECT_EQ(run(script), 0) << errTail();
    EXPECT_NE(lastLineOf(out).find("davave_revisit_qel=3"), std::string::npos) << out;
    EXPECT_NE(lastLineOf(out).find("qel_revisit1=1"), std::string::npos) << out;
    auto tally = tallyBatches();
    EXPECT_EQ(tally.calls["quest.redeemMultipleMacroQuests"], 1) << out;
}

// tests/hub/hub-tour.script: the hub button enters the hub, a generated friend's hub is visited,
// its social meter helped, the back button returns and the world button leaves for the world map.
// A new player's badge counts three buildings ready (the village, the newspaper and the social
// building, scored by the friends who helped) and the social scene their ink made playable. The
// server answered the friend's hub and the one help, neither refused. The world map's HUD against
// its picture: the badge and the zeppelin on the hub button (VESS_UPDATE_GOLDEN=1 writes it again).
TEST_F(ScriptOnServer, TheHubTourScriptVisitsAFriendHelpsItsMeterAndComesBack) {
    runCase("hub/hub-tour.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("davaveIsland.getFriendDetails"), 1) << out;
    EXPECT_EQ(tally.sent("socialHelp.helpMeter"), 1) << out;
    EXPECT_EQ(tally.refusedStartingWith("davaveIsland.") + tally.refusedStartingWith("socialHelp."), 0)
        << out;
}

// tests/platform/achievements.script: the hub, the first kingdom and the hub again, entered by taps
// on a new device: each arrival is reported to the server with its island, the third one's reply
// completes the islands group, and the console counts the three reports and names the group.
TEST_F(ScriptOnServer, TheAchievementsScriptCompletesTheIslandsGroupByThreeArrivals) {
    runCase("platform/achievements.script");
    std::vector<std::string> reported;
    for (const auto& r : server->records()) {
        if (r.contains("achievementCategory")) {
            reported.push_back(r.value("achievementCategory", "") + ":" + r.value("key", ""));
        }
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"tapped:user_davave", "tapped:qel", "tapped:user_davave"}));
    EXPECT_EQ(tallyBatches().refused("achievement.registerAchievementCategoryForUpdate"), 0) << out;
}

// tests/kingdoms/arcs.script: a first run makes the player and unlocks the last kingdom for gems by
// its popup; the server then puts the player at the first kingdom's revisit quest that crafts the
// light, at the hidden kingdom's last quest and at the last kingdom's revisit quest that unlocks
// its scene (its story's upgrade done). The second run, on the same device, shows the first kingdom
// at night, crafts the cloth, redeems the light's quest under the daylight's banner, collects the
// revisit character with a double tap, reveals the hidden kingdom from its description's collect,
// plays its outro in the last kingdom to its end and unlocks the last kingdom's revisit scene by
// its building's badge; entering the found kingdom finishes its one story quest, whose redeem
// completes it: banner and confetti, the kingdom-complete popup closed by its button, then its
// characters, hidden until then, all by taps. Each craft and unlock is sent once and none is
// refused.
TEST_F(ScriptOnServer, TheArcsScriptCollectsTheCharacterRevealsTheHiddenKingdomAndUnlocksTheScene) {
    ASSERT_NO_FATAL_FAILURE(
        startPlacedAt({"qel_revisit3", "hollowdeep_t4_3", "duskfen_revisit1"},
                      "wait 2000\ntap_on duskfen\nwait 2000\ntap_on unlockNow_btn\nwait 3000\n"));
    runCase("kingdoms/arcs.script");
    auto tally = tallyBatches();
    auto& calls = tally.calls;
    auto& refusals = tally.refusals;
    EXPECT_EQ(calls["crafting.startCraft"], 2) << out << "the cloth's craft and the character's unlock, once";
    EXPECT_EQ(calls["island.unlock"], 1) << out << "the hidden one";
    EXPECT_EQ(calls["island.unlockWithRealCash"], 1)
        << out << "the last kingdom: its key is crafted, not held";
    EXPECT_EQ(calls["scene.unlock"], 1) << out;
    EXPECT_EQ(calls["quest.redeemMultipleMacroQuests"], 3)
        << out << "the light's quest, the tier-4 quest and the found kingdom's story";
    for (const char* command :
         {"crafting.startCraft", "island.unlock", "scene.unlock", "quest.redeemMultipleMacroQuests"}) {
        EXPECT_EQ(refusals[command], 0) << command << "\n" << out;
    }
}

// tests/kingdoms/first-kingdom-end.script: the first kingdom's story played to its end by taps on a
// new device (the collect task skipped from the console), its kingdom-complete show through the
// popup's close and the characters, then the character tutorial. Afterwards the world HUD is on
// screen and takes input, and a tap on a building opens its context menu; the server received both
// redeems, refusing nothing.
TEST_F(ScriptOnServer, TheFirstKingdomsEndGivesTheHudBackAndABuildingsMenuOpens) {
    runCase("kingdoms/first-kingdom-end.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("quest.redeemMultipleMacroQuests"), 2) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/kingdoms/hidden-kingdom-lists.script: the Play button's scene selector and the workshop's
// kingdom page, opened by taps on a new device, list the three kingdoms a player may reach and not
// the hidden tier-4 one, under the selector's own texts; the locked kingdoms' taps open their
// unlock popups, closed by their buttons. The server received no unlock of any kind, and refused
// nothing.
TEST_F(ScriptOnServer, TheSceneSelectorAndTheKingdomPageListNoHiddenKingdomAndUnlockNothing) {
    runCase("kingdoms/hidden-kingdom-lists.script");
    const auto tally = tallyBatches();
    for (const char* command : {"island.unlockWithRealCash", "island.unlock"}) {
        EXPECT_EQ(tally.sent(command), 0) << command << "\n" << out;
    }
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/kingdoms/tier2-countdown.script: on a player the server put at the tier-2 kingdom's first
// quest, the kingdom is unlocked for gems from its popup and entered; the quest book then shows the
// tier-2 entry with its countdown (more than a week left: whole days). The server received one
// unlock for gems, refusing nothing.
TEST_F(ScriptOnServer, TheTierTwoKingdomsQuestBookEntryCountsDownOnceItIsUnlockedForGems) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({"sunreach_quest1"}));
    runCase("kingdoms/tier2-countdown.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("island.unlockWithRealCash"), 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/kingdoms/revisit-night.script: on a player the server put at the first kingdom's first
// revisit quest, the kingdom at night, the quest's intro (the revisit effect and two lines passed by
// Next) and its description, closed by its button, all by taps. The intro ends, the HUD is back with
// input, and the revisit is open; the visit sent nothing the server refused.
TEST_F(ScriptOnServer, ANightRevisitPlaysItsIntroToItsDescriptionAndGivesTheHudBack) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({"qel_revisit1"}));
    runCase("kingdoms/revisit-night.script");
    EXPECT_EQ(tallyBatches().refused(), 0) << out;
}

// tests/hub/newspaper.script: the newspaper building opens the newspaper, today's reward is
// collected by a tap and a second tap sends nothing; the server granted it once, refusing nothing.
TEST_F(ScriptOnServer, TheNewspaperScriptCollectsTodaysBonusOnce) {
    runCase("hub/newspaper.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("user.redeemDailyBonus"), 1) << out;
    EXPECT_EQ(tally.refused("user.redeemDailyBonus"), 0) << out;
}

// tests/hubpages/newspaper-new-day.script: a first run makes the player on the server's day, which the
// device's first start marks without opening the newspaper (level 1). At level 3 on the server's
// next day, the day's first start opens it by itself with the second day's reward to collect; the
// server grants it once, refusing nothing.
TEST_F(ScriptOnServer, TheNewspaperOpensOnANewDaysFirstStartAndCollectsThatDaysBonus) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({}, "wait 1000\nconsole newspaper\n"));
    EXPECT_EQ(lastLineOf(out), "newspaper: today 1 of 7, collected no, redeem calls 0") << out;
    for (const auto& [path, body] : std::vector<std::pair<std::string, std::string>>{
             {"/__control/level", R"({"level": 3})"}, {"/__control/clock", R"({"advanceSeconds": 86400})"}}) {
        EXPECT_EQ(postControl(*server, path, body), 200) << path;
    }
    runCase("hubpages/newspaper-new-day.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("user.redeemDailyBonus"), 1) << out;
    EXPECT_EQ(tally.refused("user.redeemDailyBonus"), 0) << out;
}

// tests/social/ask-friends.script: the social meter's help button opens the ask-friends popup, whose
// panel shows its title and item over a grid where two friends are picked by taps; SEND reaches the
// server, which names both friends as today's receivers of the ink request. The popup stands centred
// on the screen, its grid of friends as wide as the popup's panel, not a strip.
TEST_F(ScriptOnServer, TheAskFriendsScriptSendsTheMetersInkRequestToTwoFriendsPickedByTaps) {
    runCase("social/ask-friends.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("appRequest.sendRequest"), 1) << out;
    EXPECT_EQ(tally.refused("appRequest.sendRequest"), 0) << out;
    // The item asked for shows its picture: the panel's icon holder (at 56-84, 53-81 on the 480x320
    // screen) holds more than its plain fill.
    const auto shot = platform::render::PixelImage::loadPng((dir.path() / "ask-friends.png").string());
    ASSERT_EQ(shot.width, 480);
    std::set<std::uint32_t> colours;
    for (int y = 53; y < 82; ++y) {
        for (int x = 56; x < 85; ++x) {
            colours.insert(shot.at(x, y));
        }
    }
    EXPECT_GT(colours.size(), 8U) << "the social ink's picture in the panel";
}

// The other roads into the ask-friends popup, each by taps on a new device: the slots popup's Ask
// friends for a speed-up (tests/social/ask-speedup.script) and the out-of-energy popup's ask tile for
// the energy gift (tests/social/ask-energy.script). Each send reaches the server, which stores the
// request in the list of the friend tapped, and the game prints the server's count of that type.
TEST_F(ScriptOnServer, TheAskRoadsFromTheSlotsAndTheOutOfEnergyPopupsSendToTheFriendTapped) {
    struct Road {
        const char* script;
        int type;
        long long to;
        const char* params;
    };
    for (const auto& road : {Road{"social/ask-speedup.script", 14, 5011, ""},
                             Road{"social/ask-energy.script", 12, 5010, "energy_gift"}}) {
        SCOPED_TRACE(road.script);
        testsupport::TempDir device;
        const std::size_t before = server->records().size();
        runCase(road.script, device.str());
        const auto records = server->records();
        std::vector<std::string> sent;
        int refused = 0;
        for (std::size_t i = before; i < records.size(); ++i) {
            const auto& r = records[i];
            if (r.value("kind", "") == "sentRequest") {
                sent.push_back(std::to_string(r.value("type", 0)) + " " + r.value("params", "") + " to " +
                               std::to_string(r.value("to", 0LL)));
            }
            for (const auto& e : r.value("errors", nlohmann::json::array())) {
                refused += e.value("command", "") == "appRequest.sendRequest" ? 1 : 0;
            }
        }
        EXPECT_EQ(sent, (std::vector<std::string>{std::to_string(road.type) + " " + road.params + " to " +
                                                  std::to_string(road.to)}))
            << out;
        EXPECT_EQ(refused, 0) << out;
    }
}

// tests/social/visit-help.script: the ladder's tile of a friend visits that friend's hub, whose social
// building, tapped, helps the friend's meter: the server hears the friend's hub asked for and one
// meter help that reached the friend tapped, and nothing refused.
TEST_F(ScriptOnServer, TheVisitHelpScriptHelpsTheMeterOfTheFriendWhoseHubItVisits) {
    runCase("social/visit-help.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("davaveIsland.getFriendDetails"), 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
    std::vector<std::string> helps;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "help") {
            helps.push_back(r.value("command", "") + " " + r.value("helped", nlohmann::json::array()).dump());
        }
    }
    EXPECT_EQ(helps, std::vector<std::string>{"socialHelp.helpMeter [5017]"}) << out;
}

// tests/hubpages/meter-scene.script: a new player's full meter's scene tile, tapped, closes the page
// and starts the social scene without an energy check: the server gets the social scene's start and the
// scene, ended by the cheat, prints its finish line and its tally.
TEST_F(ScriptOnServer, TheMeterSceneScriptStartsTheSocialSceneFromTheFullMetersTile) {
    runCase("hubpages/meter-scene.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("scene.startSocial"), 1) << out << "the social scene's own start";
    EXPECT_EQ(tally.refused("scene.startSocial"), 0) << out;
    EXPECT_EQ(tally.sent("scene.start"), 0) << out;
}

// tests/social/accounts.script: the welcome popup's Facebook button logs in to the built-in
// Facebook, which the local server registers for this device's account and the game then syncs
// with; the next start's launch request names it, and the server loads the same account by it.
TEST_F(ScriptOnServer, TheAccountsScriptConnectsFacebookAndTheNextStartSyncsByIt) {
    runCase("social/accounts.script");
    const std::string last = lastLineOf(out);

    // The next start on this device carries the synced network, and the server takes it.
    const auto again = dir.path() / "again.script";
    std::ofstream(again) << "wait 1000\nconsole accounts\n";
    EXPECT_EQ(run(again), 0) << errTail();
    EXPECT_EQ(lastLineOf(out), last) << out;
    bool synced = false;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "config" && r.contains("sync")) {
            synced = r["sync"].value("synctype", "") == "facebook" && r["sync"].value("accepted", false);
        }
    }
    EXPECT_TRUE(synced) << "the second launch request named facebook and was taken";
}

// tests/social/friends-posts.script: Facebook connected from the welcome popup, a scene played by
// taps and a craft collected by taps post their stories to the local virals service, each body
// carrying the player's Facebook id and the key the configuration handed out; the friends' state
// closes the output.
TEST_F(ScriptOnServer, TheFriendsPostsScriptPostsAStoryForTheSceneAndTheCollectedCraft) {
    runCase("social/friends-posts.script");
    std::vector<std::string> events;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "virals") {
            events.push_back(r["fields"].value("event_type", ""));
            EXPECT_TRUE(r.value("keyMatches", false)) << r.dump();
            EXPECT_FALSE(r["fields"].value("user_id", "").empty()) << r.dump();
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"play_scene", "crafting_complete"})) << out;
}

// tests/social/requests.script: the social button opens the message centre, two friends get a gift,
// the server refuses a gift of a material that is no gift, an ask to a stranger and a second gift to
// the same friend that day, and the requests a new player finds waiting are accepted and answered.
TEST_F(ScriptOnServer, TheRequestsScriptSendsTwoGiftsAndAnswersTheAcceptedRequests) {
    runCase("social/requests.script");
    int replies = 0;
    ASSERT_EQ(std::sscanf(lastLineOf(out).c_str(), "requests: accepted %*d, replies %d", &replies), 1) << out;
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.refused("appRequest.sendRequest"), 3) << out;
    EXPECT_EQ(tally.refused("appRequest.processRequest"), 0) << out;
    EXPECT_GE(tally.sent("appRequest.sendRequest"), 4 + replies) << "the player's sends and every reply";
}

// tests/scenes/level-up-energy.script: on a new device the first kingdom's first quest, redeemed by
// a tap, reaches level 2 with the player's energy below its maximum; the server fills it to the
// maximum the level-up popup's refill tile promises, and the scene the player then plays starts from
// there (its finish line is the run's last).
TEST_F(ScriptOnServer, ALevelUpByTapsRefillsTheEnergyBeforeTheNextScene) {
    runCase("scenes/level-up-energy.script");
    std::vector<std::string> levelUps;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "levelUp") {
            levelUps.push_back("level " + std::to_string(r.value("level", 0)) + ", energy " +
                               std::to_string(r.value("energy", 0)));
        }
    }
    EXPECT_EQ(levelUps, (std::vector<std::string>{"level 2, energy 30"})) << out;
    EXPECT_EQ(tallyBatches().sent("scene.start"), 1) << out;
    EXPECT_EQ(tallyBatches().refused("scene.start"), 0) << out;
}

// tests/social/ask-ingredient.script: on a new device the supplies page's bright palette, whose
// details page offers Ask on the viral ingredient the player lacks one of; Ask opens the ask-friends
// popup, the friend tapped is sent a material request (type 12), and the server's count of the
// player's requests of that type today names that friend alone.
TEST_F(ScriptOnServer, TheAskRoadFromACraftsIngredientSendsAMaterialRequestToTheFriendTapped) {
    runCase("social/ask-ingredient.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("appRequest.sendRequest"), 1) << out;
    EXPECT_EQ(tally.refused("appRequest.sendRequest"), 0) << out;
}

// With the built-in Facebook id given to another account, the welcome's Facebook login meets the
// conflict: the popup shows both accounts, its second button switches, and the game restarts into
// the account that holds the id.
TEST_F(ScriptOnServer, AConflictAfterTheControlEndpointSwitchesIntoTheAccountThatHoldsTheId) {
    ASSERT_NO_FATAL_FAILURE(startWithFaults());
    const long long holder = server->claimAccount("facebook", r51core::social::FacebookMobile::MOCK_ME_ID);
    ASSERT_NE(holder, 0);
    const auto script = dir.path() / "conflict.script";
    std::ofstream(script) << "wait 2000\nconsole welcome\nwait 3000\ntap_on facebook_btn\nwait 3000\n"
                             "shot conflict\ntap_on button2\nwait 10000\nconsole accounts\n";
    EXPECT_EQ(run(script), 0) << errTail();
    EXPECT_EQ(lastLineOf(out), "accounts: synced facebook, user " + std::to_string(holder)) << out;
    const auto image = platform::render::PixelImage::loadPng((dir.path() / "conflict.png").string());
    EXPECT_TRUE(testsupport::matchesPicture(image, tests / "social" / "golden" / "conflict.png", 8,
                                            image.width * image.height / 100));
}

// Busy threads beside whatever runs, twice the machine's cores, for as long as it lives: a loaded
// machine on purpose.
class CpuHogs {
public:
    CpuHogs() {
        const unsigned n = 2 * std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i) {
            threads_.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!stop_.load(std::memory_order_relaxed)) {
                    spin = spin + 1;
                }
            });
        }
    }
    ~CpuHogs() {
        stop_ = true;
        for (auto& t : threads_) {
            t.join();
        }
    }
    CpuHogs(const CpuHogs&) = delete;
    CpuHogs& operator=(const CpuHogs&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// A script's result is a function of the script: tests/scenes/tally.script (taps, waits, a scene
// played to its tally and its score, two shots) played twice on the same content, each time on a
// new server and a new device, the second time beside busy threads, prints the same lines and draws
// the same shots, byte for byte. The run's dates follow its frames, not the wall clock, and the
// software rasteriser draws the same frame to the same bytes, so no tolerance is needed.
TEST_F(ScriptOnServer, AScriptPlaysTheSameOnAQuietAndOnALoadedMachine) {
    struct Played {
        int code = -1;
        std::string out, err;
        std::map<std::string, std::string> shots;
    };
    const auto script = tests / "scenes" / "tally.script";
    const auto play = [&] {
        Played p;
        const LocalServer fresh;
        if (fresh.base().empty()) {
            return p;
        }
        testsupport::TempDir run;
        fresh.writeAppDir(run.path() / "app");
        p.code = runScript({"--app-dir", (run.path() / "app").string(), "--storage-dir", run.str(), "--size",
                            "480x320", "--script", script.string(), "--frames", "7200"},
                           p.out, p.err, run.str());
        for (const char* shot : {"intro.png", "final.png"}) {
            std::ifstream in(run.path() / shot, std::ios::binary);
            p.shots[shot] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return p;
    };
    const Played quiet = play();
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    ASSERT_EQ(finishLineOf(quiet.out).rfind("scene qel_observatory_location_garden finished: total ", 0), 0u)
        << quiet.out;
    const Played loaded = [&] {
        const CpuHogs hogs;
        return play();
    }();
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(loaded.out, quiet.out) << "every printed line, the score among them";
    for (const auto& [name, bytes] : quiet.shots) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(loaded.shots.at(name) == bytes) << "the shot differs";
    }
}

// tests/scenes/out-of-energy.script: the well's bucket costs more energy than a new player has;
// its intro's Play opens the out-of-energy popup over the intro, the small pack is bought on the
// server, and Play again starts the scene, played to its tally.
TEST_F(ScriptOnServer, TheOutOfEnergyScriptBuysTheSmallPackAndThenPlaysTheCostlyScene) {
    runCase("scenes/out-of-energy.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("trading.makeTrade"), 1) << "one pack bought";
    EXPECT_EQ(tally.refused("scene.start"), 0)
        << "the client's own check opened the popup; the server never refused";
}

// A new, empty storage folder is a new device in a script run as in any other: the script's seed is
// for what the play draws, so two runs on two new folders are two players of one server.
TEST_F(ScriptOnServer, TwoRunsOnTwoNewStorageFoldersAreTwoPlayers) {
    const auto script = dir.path() / "short.script";
    std::ofstream(script) << "wait 100\n";
    testsupport::TempDir first, second;
    EXPECT_EQ(run(script, 7200, first.str()), 0) << errTail();
    EXPECT_EQ(run(script, 7200, second.str()), 0) << errTail();
    std::set<std::string> devices;
    std::set<double> players;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "config") {
            devices.insert(r.value("device_id", ""));
            players.insert(r.value("user_id", 0.0));
        }
    }
    EXPECT_EQ(devices.size(), 2u);
    EXPECT_EQ(players.size(), 2u);
}

// tests/tutorial/first-start.script on a server whose new players have played nothing: the intro
// video skipped, the welcome's start, the hub island and the new-user flow's first part, each object
// of the tutorial scene found by the tap inside its circle, saved once on the server, then the second
// part played by the test driver; the tutorial scene makes no scene call, the morning scene does. The scene
// under its first circle against its picture (VESS_UPDATE_GOLDEN=1 writes it again; look at it before
// committing).
TEST_F(ScriptOnServer, TheFirstStartScriptPlaysTheNewUserFlowsFirstPartThroughTheTutorialScene) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/first-start.script"));
    runCase("tutorial/first-start.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("user.markTutorial"), 2) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
    EXPECT_EQ(tally.sent("scene.start") + tally.sent("scene.finish"), 2)
        << "the tutorial scene plays on the device; the morning scene goes to the server";
}

// tests/tutorial/new-player.script on a server whose new players have played nothing: the intro
// skipped, the welcome's start, then the test driver through both parts of the new-user flow, by
// taps through the stage. Each part is saved once, the first before the second; the morning scene
// goes to the server, then the basket's craft, its finish now and the village's unlock, none
// refused; the funnel's clicks reach the tracking in the flow's order. The next start on the same
// device launches no tutorial.
TEST_F(ScriptOnServer, TheNewPlayerScriptPlaysTheWholeNewUserFlowToTheVillagesUnlock) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/new-player.script"));
    runCase("tutorial/new-player.script");
    std::vector<std::pair<long long, long long>> saves;
    std::vector<std::string> calls;
    std::string tracked;
    std::vector<std::pair<std::string, double>> funnel;
    for (const auto& r : server->records()) {
        const std::string kind = r.value("kind", "");
        if (kind == "markTutorial") {
            saves.emplace_back(static_cast<long long>(r.value("type", 0.0)), r.value("mask", 0LL));
        } else if (kind == "batch") {
            for (const auto& c : r.value("commands", nlohmann::json::array())) {
                if (c.is_string() && (c.get<std::string>().rfind("scene.", 0) == 0 ||
                                      c.get<std::string>().rfind("crafting.", 0) == 0 ||
                                      c.get<std::string>().rfind("structure.", 0) == 0)) {
                    calls.push_back(c.get<std::string>());
                }
            }
        } else if (kind == "track") {
            tracked += r.dump() + "\n";
            const auto& params = r.value("params", nlohmann::json::object());
            const std::string context = params.value("context", "");
            const auto dash = context.find('-');
            if (params.value("action", "") == "new_user_flow" && dash != std::string::npos) {
                funnel.emplace_back(context.substr(dash + 1), r.value("time", 0.0));
            }
        }
    }
    EXPECT_EQ(saves, (std::vector<std::pair<long long, long long>>{{1, 2}, {1, 4}})) << out;
    // The second part's funnel, each line once. The client sends its queue every 30 s of the run's
    // clock, newest line first, each line a request of its own, so the server sees no order inside
    // one flush: the order shows across the flushes, which the server stamps with the run's clock.
    double lastFlush = 0;
    for (const char* number :
         {"16.5", "17",   "18",   "19",   "20", "21", "22.5", "23", "23.5", "24", "25", "26",
          "27",   "28.5", "28.7", "28.8", "29", "30", "31",   "32", "33",   "35", "36"}) {
        SCOPED_TRACE(number);
        const auto n =
            std::count_if(funnel.begin(), funnel.end(), [&](const auto& f) { return f.first == number; });
        EXPECT_EQ(n, 1) << tracked;
        const auto line =
            std::find_if(funnel.begin(), funnel.end(), [&](const auto& f) { return f.first == number; });
        if (line != funnel.end()) {
            // One flush's requests reach the server within moments of each other, 30 s after the last.
            EXPECT_GT(line->second, lastFlush - 5) << "sent in a flush before the line it follows\n"
                                                   << tracked;
            lastFlush = line->second;
        }
    }
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    ASSERT_LT(at("scene.start"), static_cast<long>(calls.size())) << "the morning scene goes to the server";
    EXPECT_LT(at("scene.start"), at("scene.finish"));
    EXPECT_LT(at("scene.finish"), at("crafting.startCraft"));
    EXPECT_LT(at("crafting.startCraft"), at("crafting.speedupAndCollect"));
    EXPECT_LT(at("crafting.speedupAndCollect"), static_cast<long>(calls.size()) - 1)
        << "the village's unlock comes last";
    EXPECT_EQ(tallyBatches().refused(), 0) << out;
    // The first part's start and its tutorial scene, and the first kingdom's clicks.
    for (const char* click : {"\"nuf_start\"", "\"hog_scene-complete\"", "\"click_qel-kingdom\"",
                              "\"click_qel-cottage\"", "\"click_qel-morning\""}) {
        EXPECT_NE(tracked.find(std::string("\"message\":") + click), std::string::npos) << click << "\n"
                                                                                        << tracked;
    }

    // The next start on this device: the flow is finished.
    const auto again = dir.path() / "again.script";
    std::ofstream(again) << "wait 8000\nconsole tutorial status\n";
    EXPECT_EQ(run(again), 0) << errTail();
    EXPECT_EQ(lastLineOf(out).rfind("tutorial: none playing; none run; new-user field 7;", 0), 0u) << out;
}

// A new player's first two sessions on one device and one server, by taps. The first: the intro,
// the tutorial, then in the same session the first kingdom's quests, the first one redeemed by its
// icon and the cottage's scene played to its results. The second: a quest completed and redeemed,
// then a craft that ends while its recipe page is open (its end retires the slot's timer on that
// timer's own tick) and is collected from the page. Both exit 0; the server saw each call.
TEST_F(ScriptOnServer, AFirstAndASecondSessionPlayFromTheIntroToACraftCollectedOnItsRecipePage) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/first-session.script"));
    const std::string device = (dir.path() / "device").string();
    runCase("tutorial/first-session.script", device);
    auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("quest.redeemMultipleMacroQuests"), 1) << out;
    EXPECT_EQ(tally.sent("scene.finish"), 2) << "the tutorial's morning scene and the cottage's";
    EXPECT_EQ(tally.refused(), 0) << out;

    runCase("tutorial/second-session.script", device);
    tally = tallyBatches();
    EXPECT_EQ(tally.sent("quest.redeemMultipleMacroQuests"), 2) << out;
    EXPECT_EQ(tally.sent("crafting.collectCraft"), 1) << "the moonstone, collected on its recipe page";
    EXPECT_EQ(tally.refused(), 0) << out;
}

// A new player's run that ends while the intro video still plays, in its fifth second: the frames
// running out, a line the game refuses, the window closed (SDL's quit, as SIGTERM brings it). Each
// exits with its own code; the stage and the video on it go before the sound device closes, so
// none ends on a signal. The console's video line proves the intro was playing then.
TEST_F(ScriptOnServer, ARunEndedWhileTheIntroPlaysExitsWithItsOwnCode) {
    ASSERT_NO_FATAL_FAILURE(startServer({"--new-players", "new"}));
    const std::string playing = "video: a video plays already";
    {
        SCOPED_TRACE("the frames run out");
        // A plain run of 300 frames, 5 s with its start-up, as the README's headless runs go.
        EXPECT_EQ(runScript({"--headless", "--app-dir", (dir.path() / "app").string(), "--storage-dir",
                             (dir.path() / "ran-out").string(), "--size", "480x320", "--frames", "300"},
                            out, err, dir.str()),
                  0)
            << errTail();
    }
    {
        SCOPED_TRACE("a refused line");
        const auto script = dir.path() / "intro-refused.script";
        std::ofstream(script) << "wait 4500\nconsole video probe\nconsole no_such_command\n";
        EXPECT_EQ(run(script, 7200, (dir.path() / "refused").string()), 5) << errTail();
        EXPECT_NE(out.find(playing), std::string::npos) << out;
    }

    SCOPED_TRACE("the window closed");
    const auto script = dir.path() / "intro-close.script";
    // The intro plays on the run's frames, as the script's lines do, so a line at 4.5 s finds it
    // playing on a quiet or a busy machine alike.
    std::ofstream(script) << "wait 4500\nconsole video probe\nwait 60000\n";
    const auto storage = dir.path() / "closed";
    FILE* programOut = nullptr;
    const pid_t pid =
        spawnWithOutput({vessProgram().string(), "--app-dir", (dir.path() / "app").string(), "--storage-dir",
                         storage.string(), "--size", "480x320", "--script", script.string()},
                        &programOut);
    ASSERT_GT(pid, 0);
    std::string seen;
    char line[4096];
    // The intro still has seconds of the run's time to go when its line arrives, and the quit is
    // sent at once.
    while (programOut != nullptr && fgets(line, sizeof line, programOut) != nullptr) {
        seen += line;
        if (seen.find(playing) != std::string::npos) {
            kill(pid, SIGTERM);
            break;
        }
    }
    while (programOut != nullptr && fgets(line, sizeof line, programOut) != nullptr) {
        seen += line;
    }
    if (programOut != nullptr) {
        fclose(programOut);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_NE(seen.find(playing), std::string::npos) << seen;
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended on signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The same run in a real window on the X server VESS_TEST_DISPLAY names (scripts/test.sh starts
// Xvfb). A script run keeps to the virtual clock in a window too, and the script is its only input
// (the display's pointer and focus are not), so its stops match the headless run's pictures within
// the same tolerance.
TEST_F(ScriptOnServer, TheNewPlayerScriptInAWindowStopsAtTheHeadlessRunsPictures) {
    const char* display = std::getenv("VESS_TEST_DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X server (VESS_TEST_DISPLAY is not set)";
    }
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/new-player.script"));
    // The program's window goes to that display; the test's own environment is left as it was.
    struct WindowDisplay {
        explicit WindowDisplay(const char* display) {
            for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}) {
                const char* v = std::getenv(name);
                kept.emplace_back(name, v == nullptr ? std::nullopt : std::optional<std::string>(v));
            }
            setenv("DISPLAY", display, 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("WAYLAND_DISPLAY");
        }
        ~WindowDisplay() {
            for (const auto& [name, v] : kept) {
                v ? setenv(name.c_str(), v->c_str(), 1) : unsetenv(name.c_str());
            }
        }
        std::vector<std::pair<std::string, std::optional<std::string>>> kept;
    } window(display);
    runCase("tutorial/new-player.script", {}, {"--window"});
}

// tests/tutorial/features.script on a server whose new players owe every feature lesson: the
// workshop's slot sign starts the slots lesson, the stained glass's details page (its tile once the
// basket ahead of it is crafted and collected) the complicated-recipe lesson and the observatory's upgrade
// page the upgrade lesson, each played through and saved exactly once on the server.
TEST_F(ScriptOnServer, TheFeaturesScriptPlaysEachLessonWhereItsFeatureStartsItAndSavesItOnce) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/features.script"));
    runCase("tutorial/features.script");
    auto saves = tutorialSavesByMask();
    EXPECT_EQ(saves[131072], 1) << "crafting_slot_tutorial";
    EXPECT_EQ(saves[8388608], 1) << "complex_crafting_tutorial";
    EXPECT_EQ(saves[65536], 1) << "upgrade_building_tutorial";
    EXPECT_EQ(tallyBatches().refused("user.markTutorial"), 0);
}

// tests/tutorial/upgrade-lesson.script on a server whose new players owe every feature lesson: the
// Show me of the side quest's cottage upgrade starts the cottage's upgrade lesson before the test
// driver is asked, and the tap inside its cut opens the cottage's upgrade page, whose own lesson
// plays after it; each is saved exactly once on the server.
TEST_F(ScriptOnServer, TheUpgradeLessonScriptPlaysTheCottagesUpgradeLessonFromTheQuestsLinkAndSavesItOnce) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/upgrade-lesson.script"));
    runCase("tutorial/upgrade-lesson.script");
    auto saves = tutorialSavesByMask();
    EXPECT_EQ(saves[64], 1) << "upgrade_btn_highlight";
    EXPECT_EQ(saves[65536], 1) << "upgrade_building_tutorial, which the cut's tap opened the page for";
    EXPECT_EQ(tallyBatches().refused("user.markTutorial"), 0);
}

// tests/tutorial/play-button-lesson.script on a server whose new players owe every feature lesson:
// the small energy drop's details page on the supplies page, whose scene drop the player holds once
// of two, starts the play button lesson, played through to the scene selector's flagged tile and
// saved exactly once on the server. The flagged tile is the cottage's first scene, which its tap
// opens and the player then plays to its tally.
TEST_F(ScriptOnServer, ThePlayButtonLessonScriptPlaysTheLessonFromARecipesPlayButtonAndSavesItOnce) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/play-button-lesson.script"));
    runCase("tutorial/play-button-lesson.script");
    auto saves = tutorialSavesByMask();
    EXPECT_EQ(saves[16777216], 1) << "play_button_tutorial";
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.refused("user.markTutorial"), 0);
    EXPECT_EQ(tally.sent("scene.start"), 1) << "the flagged tile's scene";
}

// tests/tutorial/social-lessons.script: the hub's social building, tapped twice (the helpers' faces
// first), starts the meter's lesson, which plays through on the meter page it opens and is saved
// once; the meter's other lesson has no feature that starts it and is never saved.
TEST_F(ScriptOnServer, TheSocialLessonsScriptPlaysTheMeterLessonFromTheHubsSocialBuilding) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/social-lessons.script"));
    runCase("tutorial/social-lessons.script");
    auto saves = tutorialSavesByMask();
    EXPECT_EQ(saves[32768], 1) << "social_meter";
    EXPECT_EQ(saves[128], 0) << "social_meter_tutorial1";
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.refused("user.markTutorial"), 0);
    // The first tap forgets the helpers; the second pays the full meter before the page opens.
    EXPECT_EQ(tally.sent("socialHelp.resetMeterHelpers"), 1);
    EXPECT_EQ(tally.sent("socialHelp.rewardMeter"), 1);
    EXPECT_EQ(tally.sent("socialHelp.helpMeter"), 0) << "no fill-meter step played";
}

// tests/tutorial/speedup-lesson.script on a server whose new players owe every feature lesson: the
// cart's craft, reached through the glass, starts the friends' speed-up lesson, which plays through
// to its end (the ladder's close step ends at once, the ladder not being up) and is saved exactly
// once; its speed-craft reaches the default friend at the server, and its funnel lines the tracking.
TEST_F(ScriptOnServer, TheSpeedUpLessonScriptPlaysTheLessonFromTheCartsCraftAndSavesItOnce) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/speedup-lesson.script"));
    runCase("tutorial/speedup-lesson.script");
    std::vector<nlohmann::json> craftHelps;
    std::string tracked;
    for (const auto& r : server->records()) {
        const std::string kind = r.value("kind", "");
        if (kind == "help" && r.value("command", "") == "socialHelp.helpCraft") {
            craftHelps.push_back(r);
        }
        if (kind == "track") {
            tracked += r.dump();
        }
    }
    EXPECT_EQ(tutorialSavesByMask()[67108864], 1) << "ostrel_cart_craft";
    EXPECT_EQ(tallyBatches().refused("user.markTutorial"), 0);
    ASSERT_EQ(craftHelps.size(), 1U) << out;
    EXPECT_EQ(craftHelps.front()["helped"], nlohmann::json({2})) << "the default friend";
    EXPECT_EQ(tallyBatches().refusedStartingWith("socialHelp."), 0);
    // The workshop's close, the social button and the speed-craft, each with its funnel step.
    for (const char* step : {"\"tutorial-speedup-2\"", "\"tutorial-speedup-4\"", "\"tutorial-speedup-5\""}) {
        EXPECT_NE(tracked.find(step), std::string::npos) << step << "\n" << tracked;
    }
}

// tests/tutorial/dialogues.script: the conversations' tutorial, each line tapped through on its
// dialog box, the quest description closed by its close button, the state last. With tracking
// served, the close's funnel line reaches the server, and no show-me line does.
TEST_F(ScriptOnServer, TheDialoguesScriptTapsThroughEveryConversationAndEndsOnTheWorldMap) {
    ASSERT_NO_FATAL_FAILURE(startServerFor("tutorial/dialogues.script"));
    runCase("tutorial/dialogues.script");
    int closes = 0;
    int showMes = 0;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") != "track") {
            continue;
        }
        const std::string line = r.dump();
        closes +=
            line.find("quest_cottage_close") != std::string::npos && line.find("-22") != std::string::npos;
        showMes += line.find("quest_cottage_showme") != std::string::npos;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(showMes, 0);
}

// tests/tutorial/engine.script: the engine's own tutorial launched from the console after a craft
// has taken a slot: two steps passed over for this screen, two jumped over for the craft, a save in
// its middle and at its end, both confirmed before the run ends, and the status line last.
TEST_F(ScriptOnServer, TheEngineScriptRunsJumpsAndSavesTheEnginesTutorial) {
    runCase("tutorial/engine.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("user.markTutorial"), 2) << out;
    EXPECT_EQ(tally.refused("user.markTutorial"), 0);
}

// tests/social/helping.script: the friends tab's row of the generated friend of highest level fills
// that friend's meter and its speed all helps every friend, each one call, and the single help's
// notice goes out; the ladder's tile of that friend (named by its user id) visits its hub. The
// friends tab and the ladder up against their pictures (VESS_UPDATE_GOLDEN=1 writes them again).
TEST_F(ScriptOnServer, TheHelpingScriptHelpsFromTheFriendsTabAndVisitsFromTheLadder) {
    runCase("social/helping.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("socialHelp.helpMeter"), 1) << out;
    EXPECT_EQ(tally.sent("socialHelp.helpCraft"), 1) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}

// tests/social/messages-tab.script: the HUD's social button opens the message centre on its messages
// tab; a new player's level lists the gifts alone (the friends' first round: two gifts and a gift in
// return in one holder), whose accept-all answers them in two calls (the gift in return first), and
// the tab turns to its empty view. Both against their pictures (VESS_UPDATE_GOLDEN=1 writes them
// again; look at them before committing them).
TEST_F(ScriptOnServer, TheMessagesTabScriptAcceptsTheFirstRoundsGiftsAll) {
    runCase("social/messages-tab.script");
    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("appRequest.processRequest"), 2) << out;
    EXPECT_EQ(tally.refused("appRequest.processRequest"), 0) << out;
    // The answers: the same gift back to each gift's sender and a gift in return to the sender of
    // the gift in return, each stored in its friend's list (none lost to a friend the player could
    // not reach).
    EXPECT_EQ(tally.sent("appRequest.sendRequest"), 3) << out;
    EXPECT_EQ(tally.refused("appRequest.sendRequest"), 0) << out;
    std::map<long long, std::vector<int>> inboxes;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "sentRequest") {
            inboxes[r.value("to", 0LL)].push_back(r.value("type", 0));
        }
    }
    std::multiset<int> types;
    for (const auto& [to, got] : inboxes) {
        EXPECT_EQ(got.size(), 1U) << to;
        types.insert(got.begin(), got.end());
    }
    EXPECT_EQ(types, (std::multiset<int>{11, 11, 17})) << "three senders, each answered once";
}

// tests/social/message-centre.script: the message centre played by taps on a new device: the
// messages accepted all, a gift from the gifts tab's grid and picker, and two strangers of the
// community tab invited, counted in the device's invitation window.
TEST_F(ScriptOnServer, TheMessageCentreScriptAcceptsSendsAGiftAndInvitesTwoStrangers) {
    runCase("social/message-centre.script");
    EXPECT_EQ(tallyBatches().refused("appRequest.processRequest"), 0) << out;
    // The gift's and the invitation's sends are the run's last two batches with a send, each taken
    // by the server (the accept-all's gifts in return go out before them).
    std::vector<nlohmann::json> sends;
    for (const auto& r : server->records()) {
        const auto commands = r.value("commands", nlohmann::json::array());
        if (r.value("kind", "") == "batch" &&
            std::find(commands.begin(), commands.end(), "appRequest.sendRequest") != commands.end()) {
            sends.push_back(r);
        }
    }
    ASSERT_GE(sends.size(), 2U) << out;
    for (auto it = sends.end() - 2; it != sends.end(); ++it) {
        EXPECT_EQ(it->value("commands", nlohmann::json::array()).size(), 1U) << it->dump();
        EXPECT_FALSE(it->contains("errors")) << it->dump();
    }
}

// tests/kingdoms/unlock-states.script and unlock-speedup.script, each on a new device the server
// put after the first kingdom's story: the next kingdom's unlock popup offers Craft and Unlock now,
// shows Speed up with its gem cost while the key is crafted, turns to Collect when the craft ends
// and to Unlock once the key is held, by collecting it or by paying the speed-up; Unlock opens the
// kingdom and the popup is gone. The server received both crafts' starts, one speed-up, one collect
// and both unlocks, refusing nothing.
TEST_F(ScriptOnServer, TheNextKingdomsUnlockPopupGoesFromCraftThroughSpeedUpOrCollectToUnlock) {
    ASSERT_NO_FATAL_FAILURE(startPlacedAt({"davave_visit_duskfen"}));
    runCase("kingdoms/unlock-states.script");
    const std::string second = (dir.path() / "second").string();
    ASSERT_EQ(run(dir.path() / "first.script", 7200, second), 0) << errTail();
    ASSERT_TRUE(server->placeAtQuest("davave_visit_duskfen"));
    runCase("kingdoms/unlock-speedup.script", second);

    const auto tally = tallyBatches();
    EXPECT_EQ(tally.sent("crafting.startCraft"), 2) << out;
    EXPECT_EQ(tally.sent("crafting.speedupAndCollect"), 1) << out;
    EXPECT_EQ(tally.sent("crafting.collectCraft"), 1) << out;
    EXPECT_EQ(tally.sent("island.unlock"), 2) << out;
    EXPECT_EQ(tally.sent("island.unlockWithRealCash"), 0) << out;
    EXPECT_EQ(tally.refused(), 0) << out;
}
