/*
 * Drives the static `Profiler` on a virtual clock and compares its report line by line. `block`
 * opens a name, runs any inner blocks, moves the clock and closes the name, which builds a tree of
 * timed blocks. `Profiler::report` writes that tree to the debug output, where the fixture's sink
 * collects it in `lines`, and `row` rebuilds the expected layout. Profiling must be switched on
 * first, and a report or wipe asked for inside an open block waits for the next top-level enter.
 */
#include "r51core/debug/Profiler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "support/VirtualTime.h"

using r51core::debug::Profiler;

namespace {

std::string pad(const std::string& s, int n) {
    // Text already `n` wide or wider is returned whole, never cut. The sizes are compared as `int`
    // because `n` can be negative: `row` would pass 50 - 51 = -1 at level 17, which as an unsigned
    // number would be a huge width.
    return static_cast<int>(s.size()) >= n
               ? s
               : s + std::string(static_cast<std::size_t>(n - static_cast<int>(s.size())), ' ');
}

// A row as the report lays it out: indentation, the marked name filling the rest of the 50
// columns, then six 8-column values.
std::string row(int level, const std::string& markedName, const std::vector<std::string>& values) {
    std::string out = std::string(static_cast<std::size_t>(level * 3), ' ') + pad(markedName, 50 - level * 3);
    for (const auto& v : values) {
        out += pad(v, 8);
    }
    return out;
}

const std::string kHeader = row(0, "name", {"Calls", "Total%", "NonSub%", "AvgMs", "MinMs", "MaxMs"});

class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(previous); }
    // Runs a block that takes `ms` of the clock, with `inner` run in the middle of it.
    void block(const std::string& name, double ms, const std::function<void()>& inner = {}) {
        Profiler::enter(name);
        if (inner) {
            inner();
        }
        // The clock moves after `inner` has run, so `ms` is the block's own time, and its total is
        // `ms` plus the time of the inner blocks.
        time.clock().setNow(time.clock().nowMs() + ms);
        Profiler::exit(name);
    }
    static std::string errorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return "no error";
    }

    testsupport::VirtualTime time;
    platform::DebugOutput::Sink previous;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(ProfilerTest, OffByDefaultAndThenNothingHappens) {
    Profiler::enter("a");
    Profiler::exit("b");
    Profiler::report();
    Profiler::wipe();
    EXPECT_NO_THROW(Profiler::ensureAtRoot());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ProfilerTest, ReportOfANestedBlock) {
    Profiler::setEnabled(true);
    // `b` takes 4 ms and `a` adds 6 of its own, 10 in total. So `a` is 100% of the root with 60%
    // outside its child, and `b` is 40%. A row with children is marked `+`, one without `-`.
    block("a", 6, [&] { block("b", 4); });
    Profiler::report();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         kHeader,
                         "+Root",
                         row(1, "+a", {"1", "100.00", "60.00", "10.0", "10", "10"}),
                         row(2, "-b", {"1", "40.00", "40.00", "4.0", "4", "4"}),
                     }));
}

TEST_F(ProfilerTest, RunsAddUpPerParentAndChildrenAreSortedByTotal) {
    Profiler::setEnabled(true);
    block("x", 1, [&] { block("load", 1); });
    block("x", 2);
    block("x", 6);
    // `load` under `y` gets a separate row from `load` under `x`. The root total is 10 + 3 = 13
    // ms, so `x` shows 10 / 13 = 76.92% and, less its child's 1 ms, 9 / 13 = 69.23%; its average
    // is 10 / 3 = 3.3.
    block("y", 0, [&] { block("load", 3); });
    Profiler::report();
    // x: 3 runs of 2, 2 and 6 ms (the first with its 1 ms child); y: 3 ms, all in its child.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         kHeader,
                         "+Root",
                         row(1, "+x", {"3", "76.92", "69.23", "3.3", "2", "6"}),
                         row(2, "-load", {"1", "7.69", "7.69", "1.0", "1", "1"}),
                         row(1, "+y", {"1", "23.08", "0.00", "3.0", "3", "3"}),
                         row(2, "-load", {"1", "23.08", "23.08", "3.0", "3", "3"}),
                     }));
}

TEST_F(ProfilerTest, MismatchedExitNamesTheOpenBlockFirst) {
    Profiler::setEnabled(true);
    Profiler::enter("a");
    EXPECT_EQ(errorOf([] { Profiler::exit("b"); }),
              "Mismatched Profiler.enter/Profiler.exit calls, got 'a' but was expecting 'b'");
    // Opening one more block puts the profiler below the root whatever the failed exit did to `a`.
    Profiler::enter("c");
    EXPECT_EQ(errorOf([] { Profiler::ensureAtRoot(); }), "Not at root!");
}

TEST_F(ProfilerTest, ReportAskedInsideABlockComesOutAtTheNextTopLevelEnter) {
    Profiler::setEnabled(true);
    Profiler::enter("a");
    Profiler::report();
    time.clock().setNow(5);
    Profiler::exit("a");
    EXPECT_TRUE(lines.empty());
    Profiler::enter("c"); // the table first, then the block opens
    EXPECT_EQ(lines, (std::vector<std::string>{kHeader, "+Root",
                                               row(1, "-a", {"1", "100.00", "100.00", "5.0", "5", "5"})}));
    Profiler::exit("c");
}

TEST_F(ProfilerTest, WipeKeepsTheShapeAndClearsTheFigures) {
    Profiler::setEnabled(true);
    block("a", 3);
    Profiler::enter("b");
    Profiler::wipe(); // waits for the next top-level enter
    Profiler::exit("b");
    Profiler::enter("c"); // wipes now
    Profiler::exit("c");
    Profiler::wipe();
    Profiler::report();
    // With no runs left, the shares and the average are 0 / 0 and print `NaN`. The minimum and
    // maximum go back to the largest and smallest 32-bit integers, so that the next run replaces
    // both.
    const std::vector<std::string> idle = {"0", "NaN", "NaN", "NaN", "2147483647", "-2147483648"};
    EXPECT_EQ(lines, (std::vector<std::string>{kHeader, "+Root", row(1, "-a", idle), row(1, "-b", idle),
                                               row(1, "-c", idle)}));
}

TEST_F(ProfilerTest, ReportAndWipeBeforeAnyBlock) {
    Profiler::setEnabled(true);
    Profiler::wipe();
    Profiler::report();
    EXPECT_EQ(lines, (std::vector<std::string>{kHeader}));
}

TEST_F(ProfilerTest, ABlockNamedRootBelowTheRootTakesItsChildrensTime) {
    Profiler::setEnabled(true);
    // The shares are of 12 ms: 2 / 12 = 16.67% and 10 / 12 = 83.33%. The altered total shows in
    // the average, 2.0, while the minimum and maximum keep the measured 12.
    block("Root", 10, [&] { block("inner", 2); });
    Profiler::report();
    // The real root counts the block's 12 ms; the block's own total becomes its child's 2 ms.
    EXPECT_EQ(lines[2], row(1, "+Root", {"1", "16.67", "83.33", "2.0", "12", "12"}));
    EXPECT_EQ(lines[3], row(2, "-inner", {"1", "16.67", "16.67", "2.0", "2", "2"}));
}

TEST_F(ProfilerTest, DeepLevelsWriteTheNameWithoutPadding) {
    Profiler::setEnabled(true);
    std::function<void(int)> nest = [&](int level) {
        Profiler::enter("n" + std::to_string(level));
        if (level < 17) {
            nest(level + 1);
        }
        Profiler::exit("n" + std::to_string(level));
    };
    nest(1);
    Profiler::report();
    // Header, root and 17 nested rows make 19 lines. At level 17 the indent is 17 * 3 = 51, past
    // the 50 columns, so nothing is left to pad. The clock never moved, so both shares are 0 / 0,
    // but the average is 0 / 1 = 0.0.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[18], std::string(51, ' ') + "-n17" + pad("1", 8) + pad("NaN", 8) + pad("NaN", 8) +
                             pad("0.0", 8) + pad("0", 8) + pad("0", 8));
}

TEST_F(ProfilerTest, TurningItOnAgainStartsAtTheRoot) {
    Profiler::setEnabled(true);
    Profiler::enter("a");
    Profiler::setEnabled(false);
    Profiler::exit("a"); // not seen
    Profiler::setEnabled(true);
    EXPECT_NO_THROW(Profiler::ensureAtRoot());
    block("b", 1);
    // `a` has no finished run yet keeps its row: its shares are 0 of 1 ms, so 0.00, while its
    // average is 0 / 0. Sorting by total puts `b` first although `a` was entered earlier.
    Profiler::report();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         kHeader, "+Root", row(1, "-b", {"1", "100.00", "100.00", "1.0", "1", "1"}),
                         row(1, "-a", {"0", "0.00", "0.00", "NaN", "2147483647", "-2147483648"})}));
}
