/*
 * Checks named local stores that keep flags, dates and records between runs: how a store's name
 * follows from the user id, what reaches the disk, and what callers get when a store cannot be
 * opened or written. The fixture points the file store at a temporary folder and supplies a
 * settable server time. Tests write through the static helpers, then reopen the store by its full
 * name to see what was really saved. Launch parameters are shared static state, so they have to be
 * set before the call whose store name depends on them.
 */
#include "r51core/utils/SharedObjectUtils.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/R51.h"
#include "support/TempDir.h"

using platform::amf::Value;
using r51core::R51;
using r51core::utils::IServerTimeSource;
using r51core::utils::SharedObjectUtils;

namespace {

// Server time in seconds, set by hand; an empty value stands for no server reply yet.
struct FakeServerTime : IServerTimeSource {
    std::optional<double> now;
    [[nodiscard]] std::optional<double> serverTime() const override { return now; }
};

Value flashVarsWithUser(const Value& id) {
    Value v = Value::object();
    v.set("socialNetworkUserId", id);
    return v;
}

class SharedObjectUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The storage root has to be the temporary folder before a store is opened, as stores are
        // read and written below it.
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
        clock = std::make_shared<FakeServerTime>();
        SharedObjectUtils::setServerTimeSource(clock);
    }
    void TearDown() override { SharedObjectUtils::setServerTimeSource(nullptr); }
    // What a new process would read from disk.
    static Value reopened(const std::string& name, const std::string& key) {
        // Open stores are closed first, so that the value comes from the file and not from a store
        // still held in memory. A store that does not open gives an undefined value.
        platform::SettingsStore::closeAll();
        auto store = platform::SettingsStore::open(name);
        return store ? store->get(key) : Value();
    }

    testsupport::TempDir dir;
    std::shared_ptr<FakeServerTime> clock;
};

} // namespace

TEST_F(SharedObjectUtilsTest, StoreNames) {
    struct Case {
        const char* name;
        Value flashVars;
        bool namespaced;
        const char* expected;
    };
    // The suffix is the id as text, so the number 777 gives k_777. A missing, null or empty id, or
    // a name that is not namespaced, gives the literal suffix null.
    const Case cases[] = {
        {"no launch parameters at all", Value(), true, "k_null"},
        {"an empty user id, as the mobile entry sets", flashVarsWithUser(""), true, "k_null"},
        {"loader parameters without an id", Value::object(), true, "k_null"},
        {"a null id", flashVarsWithUser(Value::null()), true, "k_null"},
        {"the web build's user id", flashVarsWithUser("12345"), true, "k_12345"},
        {"a numeric user id", flashVarsWithUser(777), true, "k_777"},
        {"not namespaced ignores the id", flashVarsWithUser("12345"), false, "k_null"},
    };
    for (const auto& c : cases) {
        R51::setFlashVars(c.flashVars);
        EXPECT_EQ(SharedObjectUtils::storeName("k", c.namespaced), c.expected) << c.name;
    }
}

TEST_F(SharedObjectUtilsTest, RecordsWrittenBeforeARestartAreFoundAfterIt) {
    R51::setFlashVars(flashVarsWithUser("")); // the mobile entry's object, before the framework init
    SharedObjectUtils::setSharedObject("lastIsland", "id", 7);
    R51::setFlashVars(Value::object()); // the framework's one-time init: loader parameters
    // The empty id and the missing id both lead to lastIsland_null, so the record is found again
    // although the launch parameters changed in between.
    EXPECT_EQ(SharedObjectUtils::getSharedObject("lastIsland")->get("id").asInt(), 7);
    EXPECT_EQ(reopened("lastIsland_null", "id").asInt(), 7);
}

TEST_F(SharedObjectUtilsTest, SetAndMultiSetFlushToDisk) {
    auto store = SharedObjectUtils::setSharedObject("gameUpdatePopup", "shown", 1.5e9, false);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->name(), "gameUpdatePopup_null");
    EXPECT_DOUBLE_EQ(reopened("gameUpdatePopup_null", "shown").asNumber(), 1.5e9);

    SharedObjectUtils::setSharedObject("quests", "old", "x");
    Value data = Value::object();
    data.set("a", 1);
    data.set("b", "two");
    // A multi set replaces the store's whole content instead of merging: "old", written just
    // before, is gone from memory and from disk.
    auto multi = SharedObjectUtils::setMultiSharedObject("quests", data);
    ASSERT_TRUE(multi);
    EXPECT_FALSE(multi->has("old"));
    EXPECT_EQ(reopened("quests_null", "b").asString(), "two");
    EXPECT_TRUE(reopened("quests_null", "old").isUndefined());

    // An empty object therefore clears the store, but a store is still returned.
    auto empty = SharedObjectUtils::setMultiSharedObject("quests", Value::object());
    EXPECT_EQ(empty->data().propertyCount(), 0u);
}

TEST_F(SharedObjectUtilsTest, StoresThatCannotBeOpenedGiveNullAndDefaults) {
    // The id becomes part of the store name, and one with path separators gives a name that is
    // refused.
    R51::setFlashVars(flashVarsWithUser("../../etc/passwd"));
    EXPECT_EQ(SharedObjectUtils::getSharedObject("k"), nullptr);
    EXPECT_EQ(SharedObjectUtils::setSharedObject("k", "p", 1), nullptr);
    EXPECT_EQ(SharedObjectUtils::setMultiSharedObject("k", Value::object()), nullptr);
    // The third argument is the answer when the store cannot be opened; the second, false here, is
    // not used then.
    EXPECT_TRUE(SharedObjectUtils::checkBooleanSO("k", false, true));
    EXPECT_FALSE(SharedObjectUtils::setBooleanSO("k", true));
    // For the day check the second argument is that fallback, so it comes back unchanged.
    EXPECT_TRUE(SharedObjectUtils::checkDayBasedSO("k", true));
    EXPECT_FALSE(SharedObjectUtils::checkDayBasedSO("k", false));
    EXPECT_FALSE(SharedObjectUtils::setDayBasedSO("k"));
}

TEST_F(SharedObjectUtilsTest, FailedFlushIsLogged) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back before the first
    // ASSERT, which could leave the test early.
    auto previous = platform::DebugOutput::setSink([&](std::string_view l) { lines.emplace_back(l); });
    // A folder where the settings folder should be makes every write fail.
    std::filesystem::remove_all(dir.path() / "settings");
    // The temporary stream closes at the end of this statement, so the plain file is in place
    // before the store is flushed.
    std::ofstream(dir.path() / "settings") << "not a folder";
    auto store = SharedObjectUtils::setSharedObject("k", "p", 1);
    platform::DebugOutput::setSink(previous);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("p").asInt(), 1); // kept in memory
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test; the system's own error text after it is left open.
    EXPECT_EQ(lines.back().rfind("3 SharedObjectUtils Could not flush local store k_null: ", 0), 0u)
        << lines.back();
    // 16 is the length of " setSharedObject" with its leading space.
    EXPECT_EQ(lines.back().substr(lines.back().size() - 16), " setSharedObject");
}

TEST_F(SharedObjectUtilsTest, BooleanFlag) {
    // The first check finds no flag, so it stores its second argument and returns it.
    EXPECT_TRUE(SharedObjectUtils::checkBooleanSO("newUser", true));
    EXPECT_TRUE(reopened("newUser_null", "boolean").asBool());
    EXPECT_TRUE(SharedObjectUtils::checkBooleanSO("newUser", false)); // stored value wins
    // The result tells that the flag was stored, not its value: true here although false is
    // written.
    EXPECT_TRUE(SharedObjectUtils::setBooleanSO("newUser", false));
    EXPECT_FALSE(SharedObjectUtils::checkBooleanSO("newUser", true));
    // The store opens, so the initial false wins over the fallback true. The fourth argument names
    // the property used instead of "boolean".
    EXPECT_FALSE(SharedObjectUtils::checkBooleanSO("consent", false, true, "answered"));
    EXPECT_TRUE(SharedObjectUtils::getSharedObject("consent")->has("answered"));
}

TEST_F(SharedObjectUtilsTest, DayFlagWithAFakeServerTime) {
    struct Step {
        std::optional<double> serverTime;
        bool expected;
    };
    // The .75 shows the cutting: the stored date is 1700000000, and t0 + 86400.2 is 1700086400.95,
    // cut to 1700086400. That is exactly 86400 later, and due means more than that.
    const double t0 = 1700000000.75;
    // The steps share one store and depend on their order, since the first one writes the date the
    // others are measured against.
    const Step steps[] = {
        {t0, true},            // first use: due, date stored
        {t0 + 100, false},     // within the day
        {t0 + 86400, false},   // exactly stored date + 86400 (whole seconds)
        {t0 + 86400.2, false}, // the fraction is cut
        {t0 + 86401, true},    // one second later
        {std::nullopt, false}, // no server time yet: counts as 0
    };
    for (const auto& s : steps) {
        clock->now = s.serverTime;
        EXPECT_EQ(SharedObjectUtils::checkDayBasedSO("newspaper"), s.expected)
            << (s.serverTime ? std::to_string(*s.serverTime) : "none");
    }
    // The stored date is never moved by a check.
    EXPECT_EQ(reopened("newspaper_null", "date").asInt(), 1700000000);

    // A caller aligning the day: the adjustment is added to the server time.
    clock->now = 5000;
    EXPECT_TRUE(SharedObjectUtils::setDayBasedSO("newspaper", -1000));
    EXPECT_EQ(SharedObjectUtils::getSharedObject("newspaper")->get("date").asInt(), 4000);
}

TEST_F(SharedObjectUtilsTest, DayFlagWrittenBeforeAnyServerTimeReadsAsZero) {
    clock->now = std::nullopt;
    // First use is due even without a server time and despite the fallback false. The stored date
    // is a plain 0; the 300 is not added.
    EXPECT_TRUE(SharedObjectUtils::checkDayBasedSO("daily", false, 300));
    EXPECT_EQ(reopened("daily_null", "date").asInt(), 0);
    clock->now = 86400;
    // 86400 - 0 is not more than a day, so it is not due yet.
    EXPECT_FALSE(SharedObjectUtils::checkDayBasedSO("daily"));
    clock->now = 86401; // due at the first check after a server reply a day on
    EXPECT_TRUE(SharedObjectUtils::checkDayBasedSO("daily"));
    SharedObjectUtils::setServerTimeSource(nullptr); // no source: the same as no time yet
    EXPECT_FALSE(SharedObjectUtils::checkDayBasedSO("daily"));
}
