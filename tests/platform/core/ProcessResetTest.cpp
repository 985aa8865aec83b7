#include "platform/core/ProcessReset.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"

namespace {

using platform::ProcessReset;

// What the test singletons' resets did, in order. They stay on the list for the rest of the
// program (the shared test main runs it after every test), so each test clears this first and
// looks only at the names it made.
std::vector<std::string>& resets() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> resetsOf(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& r : resets()) {
        if (std::find(names.begin(), names.end(), r) != names.end()) {
            out.push_back(r);
        }
    }
    return out;
}

// A singleton made the way the game's are: tracked right after the object, in `instance()`.
// `Before` is made by the constructor, as a manager makes the managers it uses.
template <const char* Name, ProcessReset::Scope S = ProcessReset::Scope::Start, class Before = void>
class Probe {
public:
    static Probe& instance() {
        static Probe probe;
        [[maybe_unused]] static const bool tracked = ProcessReset::track(
            Name, [] { probe.reset(); }, S);
        return probe;
    }
    void reset() {
        resets().push_back(Name);
        if (onReset) {
            onReset();
        }
    }
    std::function<void()> onReset;

private:
    Probe() {
        if constexpr (!std::is_void_v<Before>) {
            (void)Before::instance();
        }
    }
};

constexpr char kLoop[] = "test::Loop";
constexpr char kNet[] = "test::Net";
constexpr char kGame[] = "test::Game";
constexpr char kLate[] = "test::Late";
using Loop = Probe<kLoop>;
using Net = Probe<kNet, ProcessReset::Scope::Start, Loop>;
using Game = Probe<kGame, ProcessReset::Scope::Start, Net>;
using Late = Probe<kLate>;

TEST(ProcessReset, RunsInTheOrderOfFirstCreationWithWhatAConstructorMakesFirst) {
    resets().clear();
    (void)Game::instance(); // makes Net, which makes Loop: both are tracked before Game
    (void)Late::instance();
    std::vector<std::string> names = {kLoop, kNet, kGame, kLate};
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(resetsOf(names), names);

    std::vector<std::string> listed;
    for (const auto& n : ProcessReset::tracked()) {
        if (std::find(names.begin(), names.end(), n) != names.end()) {
            listed.push_back(n);
        }
    }
    EXPECT_EQ(listed, names);
}

constexpr char kMaker[] = "test::Maker";
constexpr char kMadeByAReset[] = "test::MadeByAReset";
using Maker = Probe<kMaker>;
using MadeByAReset = Probe<kMadeByAReset>;

// Made while the list runs: fresh already, so reset from the next run on. The list grows under
// the run, which must not disturb it.
TEST(ProcessReset, ObjectFirstMadeByAResetJoinsTheNextRun) {
    resets().clear();
    Maker::instance().onReset = [] { (void)MadeByAReset::instance(); };
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(resetsOf({kMaker, kMadeByAReset}), std::vector<std::string>{kMaker});
    Maker::instance().onReset = nullptr;
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(resetsOf({kMaker, kMadeByAReset}), (std::vector<std::string>{kMaker, kMaker, kMadeByAReset}));
}

constexpr char kPerStart[] = "test::PerStart";
constexpr char kPerProcess[] = "test::PerProcess";
using PerStart = Probe<kPerStart>;
using PerProcess = Probe<kPerProcess, ProcessReset::Scope::Process>;

TEST(ProcessReset, SoftRestartRunLeavesWhatIsMadeOncePerProcess) {
    resets().clear();
    (void)PerProcess::instance();
    (void)PerStart::instance();
    EXPECT_TRUE(ProcessReset::resetAll(ProcessReset::Scope::Start).empty());
    EXPECT_EQ(resetsOf({kPerStart, kPerProcess}), std::vector<std::string>{kPerStart});
    resets().clear();
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(resetsOf({kPerStart, kPerProcess}), (std::vector<std::string>{kPerProcess, kPerStart}));
}

constexpr char kFirst[] = "test::First";
constexpr char kThrowsError[] = "test::ThrowsError";
constexpr char kThrowsOther[] = "test::ThrowsOther";
constexpr char kNested[] = "test::Nested";
constexpr char kLast[] = "test::Last";
using First = Probe<kFirst>;
using ThrowsError = Probe<kThrowsError>;
using ThrowsOther = Probe<kThrowsOther>;
using Nested = Probe<kNested>;
using Last = Probe<kLast>;

class ProcessResetGuard : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    // Disarmed before the shared test main runs the list again.
    void TearDown() override {
        ThrowsError::instance().onReset = nullptr;
        ThrowsOther::instance().onReset = nullptr;
        Nested::instance().onReset = nullptr;
        platform::DebugOutput::setSink(previous_);
    }
    std::vector<std::string> traced;

private:
    platform::DebugOutput::Sink previous_;
};

TEST_F(ProcessResetGuard, AResetThatThrowsIsReportedAndTheRestStillRun) {
    (void)First::instance();
    ThrowsError::instance().onReset = [] { throw std::runtime_error("disk gone"); };
    ThrowsOther::instance().onReset = [] { throw 42; };
    // Starting a run from inside a reset is refused, and reported as that reset's failure.
    Nested::instance().onReset = [] { (void)ProcessReset::resetAll(); };
    (void)Last::instance();
    resets().clear();

    auto failures = ProcessReset::resetAll();

    std::vector<std::string> names = {kFirst, kThrowsError, kThrowsOther, kNested, kLast};
    EXPECT_EQ(resetsOf(names), names);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].name, kThrowsError);
    EXPECT_EQ(failures[0].message, "disk gone");
    EXPECT_EQ(failures[1].name, kThrowsOther);
    EXPECT_EQ(failures[1].message, "an exception that is not a std::exception");
    EXPECT_EQ(failures[2].name, kNested);
    EXPECT_EQ(failures[2].message, "ProcessReset: a reset run was started from inside a reset");
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced[0], "ProcessReset: the reset of test::ThrowsError failed: disk gone");

    // The run after a failed one starts normally.
    ThrowsError::instance().onReset = nullptr;
    ThrowsOther::instance().onReset = nullptr;
    Nested::instance().onReset = nullptr;
    EXPECT_TRUE(ProcessReset::resetAll().empty());
}

TEST(ProcessReset, ANameIsTrackedOnce) {
    EXPECT_TRUE(ProcessReset::track("test::Once", [] {}));
    try {
        (void)ProcessReset::track("test::Once", [] {});
        ADD_FAILURE() << "a second entry of one name was accepted";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "ProcessReset: test::Once is already on the reset list");
    }
}

} // namespace
