// The performance monitor's steps, the log file and the screen trace.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "VIZFixture.h"
#include "platform/text/TextField.h"
#include "vess/viz/VIZConsole.h"
#include "vess/viz/VIZLogger.h"
#include "vess/viz/VIZPerformanceMonitor.h"
#include "vess/viz/VIZScreenTrace.h"

namespace {

using namespace viztest;
using Band = vess::viz::VIZPerformanceMonitor::Band;
using vess::viz::VIZPerformanceMonitor;

class VIZPerformance : public VIZFixture {
protected:
    // Belongs to the manager; it is valid from open until the manager is reset.
    VIZPerformanceMonitor* monitor = nullptr;
    // The readouts change only while the overlay is on screen.
    void open(double fps = 30) {
        // The rate is set before the overlay starts, since the frame readout is judged against it.
        platform::MainLoop::instance().setFrameRate(fps);
        auto& viz = makeViz();
        monitor = viz.performance();
        viz.togglePerformance();
    }
};

TEST_F(VIZPerformance, FrameRateBandsAtThirtyFramesASecond) {
    open();
    struct Case {
        int frames;
        const char* text;
        Band band;
    };
    // At 30 frames a second, 25 is good and 24 is not, while 18 is already low. A count of 90 is
    // shown as 30, the frame rate itself.
    for (const Case& c : {Case{24, "Fps 24", Band::Mid}, Case{25, "Fps 25", Band::Good},
                          Case{18, "Fps 18", Band::Low}, Case{90, "Fps 30", Band::Good}}) {
        // The virtual clock stands still here, so frames and steps come only from these calls.
        // Each step must also empty the count: the second case reads 25, not 49.
        for (int i = 0; i < c.frames; ++i) {
            monitor->countFrame();
        }
        monitor->frameRateStep();
        EXPECT_EQ(monitor->fpsText(), c.text);
        EXPECT_EQ(monitor->fpsBand(), c.band) << c.frames;
    }
    // (24 + 25 + 18 + 30) / 4 + 0.5 = 24.75, cut.
    EXPECT_EQ(monitor->avgText(), "Avg 24");
}

TEST_F(VIZPerformance, MemorySumsWholeMegabytesAndBandsByTheBudget) {
    open();
    const std::uint64_t MB = 1048576;
    // Each reading is cut to whole megabytes before it is summed: 45 + 46 = 91, and 91 / 2 gives
    // 45.50. The current value keeps its fraction, so 46.6 of 400 MB reads 11.65%.
    monitor->memoryStep(static_cast<std::uint64_t>(45.7 * MB));
    monitor->memoryStep(static_cast<std::uint64_t>(46.6 * MB));
    EXPECT_EQ(monitor->memoryTotal(), 91u);
    EXPECT_EQ(monitor->memoryAverage(), "45.50");
    // Searching backwards from position 0 makes this a test of the beginning only; more text may
    // follow.
    EXPECT_EQ(monitor->memText().rfind("Mem: 46.6000 MB 11.65% of allocated 400 MB - Avg 45.50 MB", 0), 0u)
        << monitor->memText();

    struct Case {
        std::uint64_t megabytes;
        Band band;
    };
    // With the budget of 400 MB, the middle band starts at 280 MB, which is 70%, and the low band
    // at 400 MB, the whole of it.
    for (const Case& c : {Case{279, Band::Good}, Case{280, Band::Mid}, Case{399, Band::Mid},
                          Case{400, Band::Low}, Case{900, Band::Low}}) {
        monitor->memoryStep(c.megabytes * MB);
        EXPECT_EQ(monitor->memBand(), c.band) << c.megabytes;
    }
}

TEST_F(VIZPerformance, SumsRestartBeforeTheyWrap) {
    open();
    monitor->setSums(VIZPerformanceMonitor::SUM_LIMIT, VIZPerformanceMonitor::SUM_LIMIT);
    for (int i = 0; i < 30; ++i) {
        monitor->countFrame();
    }
    monitor->frameRateStep();
    EXPECT_EQ(monitor->frameRateTotal(), VIZPerformanceMonitor::SUM_LIMIT);
    EXPECT_EQ(monitor->frameRateCount(), 1u);
    // The five extra bytes are cut off. The sum starts again from this reading, and the average of
    // 12.00 shows that its count of readings did too.
    monitor->memoryStep(std::uint64_t{12} * 1048576 + 5);
    EXPECT_EQ(monitor->memoryTotal(), 12u);
    EXPECT_EQ(monitor->memoryAverage(), "12.00");
}

TEST_F(VIZPerformance, RunTimeInHoursMinutesAndSeconds) {
    open();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the remaining 400 ms are dropped. Nothing
    // here calls a step, so the monitor's own timer has to refresh the text.
    time.advance(3725 * 1000.0 + 400);
    EXPECT_EQ(monitor->runTimeText(), "Run Time: 1h : 2m : 5s");
}

TEST_F(VIZPerformance, NothingIsComputedWhileTheOverlayIsOffScreen) {
    platform::MainLoop::instance().setFrameRate(30);
    auto& viz = makeViz();
    // The overlay is started but no panel is opened, so five seconds of timer steps leave the
    // first texts standing.
    time.advance(5000);
    EXPECT_EQ(viz.performance()->fpsText(), "Fps: N/A");
    EXPECT_EQ(viz.performance()->runTimeText(), "Run Time: N/A");
}

TEST_F(VIZPerformance, AllocatedMemoryTakesOnlyAPositiveInteger) {
    open();
    auto& console = *vess::viz::VIZManager::instance().console();
    struct Case {
        const char* line;
        const char* response;
        double budget;
    };
    // The order matters: the first line sets 500, and the three refused ones must leave that value
    // alone.
    for (const Case& c :
         {Case{"allocatedMemory 500", "Allocated memory changed to 500", 500},
          Case{"allocatedMemory 0", "Invalid memory allocation paramater, expected positive integer", 500},
          Case{"allocatedMemory -3", "Invalid memory allocation paramater, expected positive integer", 500},
          Case{"allocatedMemory lots", "Invalid memory allocation paramater, expected positive integer",
               500}}) {
        SCOPED_TRACE(c.line);
        // Otherwise a response from an earlier case could satisfy the searches below.
        console.clearOutput();
        console.commandLine()->setText(c.line);
        // Key code 13 is Enter, which runs the line just set.
        platform::KeyboardEvent enter(platform::KeyboardEvent::KEY_DOWN, true, true, 0, 13);
        console.onCommandLineKey(enter);
        const std::string out = console.output();
        // The echo shows the command's name without its argument.
        EXPECT_NE(out.find("> allocatedMemory\n"), std::string::npos);
        EXPECT_NE(out.find("Command [allocatedMemory] response > " + std::string(c.response) + "\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(monitor->allocatedAppMemory(), c.budget);
    }
}

TEST_F(VIZPerformance, TweakFunctionsRegisterByLevelAndName) {
    open();
    auto& viz = vess::viz::VIZManager::instance();
    viz.registerTweakFunction(
        ConsoleConstants::LOW_PERFORMANCE, [] {}, "dropShadows");
    // The same level and name again: the entry is counted once. An unknown level, as below, adds
    // nothing.
    viz.registerTweakFunction(
        ConsoleConstants::LOW_PERFORMANCE, [] {}, "dropShadows");
    viz.registerTweakFunction(
        "noSuchLevel", [] {}, "x");
    EXPECT_EQ(monitor->tweakCount(ConsoleConstants::LOW_PERFORMANCE), 1u);
    EXPECT_EQ(monitor->tweakCount("noSuchLevel"), 0u);
}

class VIZLogFile : public VIZFixture {};

TEST_F(VIZLogFile, TwoStartsInOneSecondAppendTwoHeadersToOneFile) {
    std::filesystem::path first;
    // The starts are 400 ms apart and the clock begins on a whole second, so both get the same
    // session id and with it the same file.
    for (int start = 0; start < 2; ++start) {
        auto& viz = makeViz(ConsoleConstants::LIVE_MODE, {}, true);
        ASSERT_TRUE(viz.log()->logFile());
        if (start == 0) {
            // The path is copied, since the log it comes from goes with the reset.
            first = *viz.log()->logFile();
        } else {
            EXPECT_EQ(*viz.log()->logFile(), first);
        }
        // Live mode drops even a fatal entry: the panel stays empty, and the comparison at the end
        // shows that the file holds nothing but headers.
        viz.logEntry("never written", ConsoleConstants::LOG_MESSAGE_FATAL_ERROR);
        EXPECT_TRUE(viz.log()->text().empty());
        vess::viz::VIZManager::reset();
        time.advance(400);
    }
    EXPECT_EQ(first.parent_path(), documents.path() / "ZaD_LOGS");
    // Binary mode keeps the line ends as they are on disk, for an exact comparison.
    std::ifstream in(first, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // The file is named after the session id, so its stem supplies the id that the header must
    // carry.
    const std::string id = first.stem().string();
    const std::string header = "ZaD Mobile Log #" + id + "\n" + std::string(66, '=') + "\n";
    EXPECT_EQ(all.str(), header + header);
}

TEST_F(VIZLogFile, AnUnwritableDocumentsFolderLeavesNoFileAndTheStartGoesOn) {
    // A file where the folder should be: the folder cannot be made.
    std::ofstream(documents.path() / "ZaD_LOGS") << "in the way";
    auto& viz = makeViz(ConsoleConstants::DISABLED_MODE, {}, true);
    EXPECT_FALSE(viz.log()->logFile());
    // The console is there, so init did not break off at the failed folder.
    ASSERT_NE(viz.console(), nullptr);
    bool reported = false;
    // The whole capture is searched, as start-up may trace other lines around this one.
    for (const auto& l : traced) {
        reported = reported || l.find("VIZ log file not made") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(VIZLogFile, WithoutMobileSupportThereIsNoFile) {
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE, {}, false);
    EXPECT_FALSE(viz.log()->logFile());
    // Not even the folder is made.
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "ZaD_LOGS"));
}

using VIZScreenTraceTest = VIZFixture;

TEST_F(VIZScreenTraceTest, ClearCommandsEmptyTheirPanels) {
    auto& viz = makeViz();
    viz.Trace({"x", "y"});
    ASSERT_FALSE(viz.screenTrace()->text().empty());
    auto& console = *viz.console();
    // Both commands go in by way of the command line, as a user would type them. Nothing was
    // logged before, so for the log the response is what counts.
    for (const char* line : {"clearTrace", "clearLog"}) {
        console.commandLine()->setText(line);
        platform::KeyboardEvent enter(platform::KeyboardEvent::KEY_DOWN, true, true, 0, 13);
        console.onCommandLineKey(enter);
    }
    EXPECT_TRUE(viz.screenTrace()->text().empty());
    EXPECT_NE(console.output().find("Command [clearTrace] response > VIZ trace screen cleared"),
              std::string::npos);
    EXPECT_NE(console.output().find("Command [clearLog] response > VIZ log messages cleared"),
              std::string::npos);
}

} // namespace
