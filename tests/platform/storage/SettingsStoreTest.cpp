/*
 * Checks a store of named values that lives in memory and reaches its .sol file only on flush.
 * Opening a name again gives the same object until closeAll drops it, so a new run is imitated by
 * closing everything and opening from disk. The failure tests inject disk faults, end a child
 * process in the middle of a flush and plant damaged files, then compare what memory, the file and
 * a reopened store hold.
 */
#include "platform/storage/SettingsStore.h"

#include <cstdlib>

#include "StorageTestSupport.h"
#include "platform/core/DebugOutput.h"

namespace {

namespace fs = std::filesystem;
using platform::FileFaults;
using platform::SettingsStore;
using platform::amf::Value;

class SettingsStoreTest : public storagetest::FileStoreFixture {
protected:
    // As a new run of the application sees the disk.
    static std::shared_ptr<SettingsStore> reopenFromDisk(std::string_view name) {
        // Without this, open would hand back the object still in memory and the test would say
        // nothing about the disk. Closing does not flush, so unsaved writes are lost here.
        SettingsStore::closeAll();
        return SettingsStore::open(name);
    }
    // Has to name the same file the store uses, because the corruption test plants its damaged
    // content at this path.
    fs::path settingsFile(const std::string& name) const {
        return store().root(platform::FileRoot::Storage) / "settings" / (name + ".sol");
    }
};

TEST_F(SettingsStoreTest, OneObjectPerNameWithUnflushedWrites) {
    auto a = SettingsStore::open("gameUpdatePopup_null");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data().propertyCount(), 0u);
    a->set("last_time_shown", 1700000000.0);
    a->data().set("boolean", true); // through the shared handle
    auto b = SettingsStore::open("gameUpdatePopup_null");
    // Compares pointers: both names lead to one object, which is why writes that were never
    // flushed show through b.
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->get("last_time_shown").asNumber(), 1700000000.0);
    EXPECT_TRUE(b->get("boolean").asBool());
    // Not flushed: a new run does not see them.
    EXPECT_FALSE(reopenFromDisk("gameUpdatePopup_null")->has("boolean"));
}

TEST_F(SettingsStoreTest, FlushedValuesSurviveANewRun) {
    auto s = SettingsStore::open("quests_");
    Value record = Value::object();
    record.set("island", "hub").set("visits", 3);
    Value list = Value::array({1, "two", Value::null()});
    s->set("record", record);
    s->set("list", list);
    s->set("date", 86400.5);
    s->set("flag", false);
    s->set("text", "caf\xC3\xA9");
    auto r = s->flush();
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_STREQ(r.toString(), "flushed");

    auto again = reopenFromDisk("quests_");
    // s is still held, so a different pointer proves that the values below were read from the
    // file.
    EXPECT_NE(again, s);
    EXPECT_TRUE(again->loadError().empty());
    // Keys come back in the order they were first set, not sorted.
    EXPECT_EQ(again->data().keys(), (std::vector<std::string>{"record", "list", "date", "flag", "text"}));
    // The reopened record is a separate object, so it is compared by content.
    EXPECT_TRUE(again->get("record").deepEquals(record));
    EXPECT_TRUE(again->get("list").deepEquals(list));
    EXPECT_EQ(again->get("date").asNumber(), 86400.5);
    EXPECT_EQ(again->get("flag"), Value(false));
    EXPECT_EQ(again->get("text").asString(), "caf\xC3\xA9");

    // An emptied store has to be flushed as well, or the next run would bring the old values back.
    again->clear();
    EXPECT_TRUE(again->flush().ok());
    EXPECT_EQ(reopenFromDisk("quests_")->data().propertyCount(), 0u);
}

TEST_F(SettingsStoreTest, InvalidNamesAnswerNone) {
    // The last entry is one character over the limit of 200, which is accepted below. The NUL
    // entry needs its explicit length, or it would shrink to the valid name "a".
    const std::string invalid[] = {"",
                                   "a b",
                                   "a/b",
                                   "../x",
                                   ".hidden",
                                   "a\\b",
                                   "a:b",
                                   "a;b",
                                   "a\"b",
                                   "a'b",
                                   "a,b",
                                   "a<b",
                                   "a>b",
                                   "a?b",
                                   "a#b",
                                   "a%b",
                                   "a&b",
                                   "a~b",
                                   "a\tb",
                                   std::string("a\0b", 3),
                                   std::string(201, 'x')};
    for (const auto& name : invalid) {
        EXPECT_EQ(SettingsStore::open(name), nullptr) << name;
    }
    // A dot is fine inside a name, though ".hidden" is refused for starting with one. Bytes beyond
    // ASCII are accepted too.
    for (const char* name : {"consent_null", "k_", "a.b-c_D9", "\xE6\x97\xA5"}) {
        EXPECT_NE(SettingsStore::open(name), nullptr) << name;
    }
    EXPECT_NE(SettingsStore::open(std::string(200, 'x')), nullptr);
}

TEST_F(SettingsStoreTest, FailedFlushKeepsThePreviousContent) {
    auto s = SettingsStore::open("notif_null");
    s->set("on", true);
    ASSERT_TRUE(s->flush().ok());
    FileFaults full;
    full.diskFull = true;
    FileFaults noRename;
    noRename.failMoves = true;
    for (const FileFaults& f : {full, noRename}) {
        store().setFaults(f);
        // Memory now says false while the file still says true, so the checks after the loop can
        // tell which of the two they see.
        s->set("on", false);
        auto r = s->flush();
        EXPECT_EQ(r.status, SettingsStore::FlushStatus::Failed);
        EXPECT_STREQ(r.toString(), "failed");
        EXPECT_FALSE(r.error.empty());
    }
    store().setFaults({});
    // The failure did not lose the writes in memory either.
    EXPECT_FALSE(SettingsStore::open("notif_null")->get("on").asBool());
    // Reopening discards the memory copy; true is the value from the flush that worked.
    EXPECT_TRUE(reopenFromDisk("notif_null")->get("on").asBool());

    // A value the encoder refuses fails the flush instead of writing half a store.
    auto t = SettingsStore::open("deep_null");
    Value deep = Value::array();
    // Value handles share their array: pushing next and then stepping cur into it extends the tree
    // that deep still holds from the top. The loop adds 2000 levels below the outermost array.
    Value cur = deep;
    for (int i = 0; i < 2000; ++i) {
        Value next = Value::array();
        cur.push(next);
        cur = next;
    }
    t->set("deep", deep);
    EXPECT_EQ(t->flush().status, SettingsStore::FlushStatus::Failed);
    // This name had no file before, so the refused flush must not leave one.
    EXPECT_FALSE(store().exists(settingsFile("deep_null")));
}

// The process dies after the new content is complete in the temporary file and before the rename.
TEST_F(SettingsStoreTest, CrashBetweenTemporaryFileAndRenameLeavesTheOldContent) {
    auto s = SettingsStore::open("crash_null");
    s->set("v", "old");
    ASSERT_TRUE(s->flush().ok());
    // In this style the child starts the test program afresh and runs up to the statement below,
    // instead of carrying on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the hook just before the replacement exits with 42. If flush returned, the child would
    // exit with 0 and the expectation would fail. _Exit runs no destructors, so nothing tidies up
    // on the way out, much as in a real crash.
    EXPECT_EXIT(
        {
            FileFaults crash;
            crash.beforeReplace = [] { std::_Exit(42); };
            platform::FileStore::instance().setFaults(crash);
            auto st = SettingsStore::open("crash_null");
            st->set("v", "new");
            (void)st->flush();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(42), "");
    auto after = reopenFromDisk("crash_null");
    EXPECT_TRUE(after->loadError().empty()) << after->loadError();
    EXPECT_EQ(after->get("v").asString(), "old");
    // The dead process's temporary file was cleared away on opening; the next flush works.
    for (const auto& e : store().list(settingsFile("crash_null").parent_path())) {
        EXPECT_EQ(e.path.filename().string().find(".tmp-"), std::string::npos) << e.path;
    }
    after->set("v", "newer");
    EXPECT_TRUE(after->flush().ok());
    EXPECT_EQ(reopenFromDisk("crash_null")->get("v").asString(), "newer");
}

TEST_F(SettingsStoreTest, CorruptFileGivesAnEmptyStoreAndIsKeptUntilTheCallerWrites) {
    auto good = SettingsStore::open("victim_null");
    good->set("k", "v");
    ASSERT_TRUE(good->flush().ok());
    const std::string valid = readFile(settingsFile("victim_null"));

    // Keeps the length and changes only the lowest bit of the last byte, so a size check alone
    // would not notice the damage.
    std::string flipped = valid;
    flipped.back() = static_cast<char>(flipped.back() ^ 0x01);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "not a store at all"},
        {"truncated", valid.substr(0, valid.size() - 3)},
        {"one bit flipped", flipped},
        {"header only", valid.substr(0, 12)},
    };
    std::vector<std::string> traced;
    // The sink writes into a local vector, so the previous one is put back after the loop.
    auto previous = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });
    for (const auto& [what, content] : cases) {
        writeFile(settingsFile("victim_null"), content);
        auto s = reopenFromDisk("victim_null");
        ASSERT_TRUE(s) << what;
        EXPECT_EQ(s->data().propertyCount(), 0u) << what;
        // The error names the store, so a trace shows which one was unreadable.
        EXPECT_NE(s->loadError().find("victim_null"), std::string::npos) << what;
        // Opening and reading left the file as it was.
        EXPECT_EQ(readFile(settingsFile("victim_null")), content) << what;
    }
    platform::DebugOutput::setSink(previous);
    // One line is traced for each damaged file: five cases, five lines.
    EXPECT_EQ(traced.size(), std::size(cases));

    // The caller's first flush replaces it and keeps the unreadable bytes aside.
    auto s = SettingsStore::open("victim_null");
    // s is the object opened in the last round, so the file it replaces still holds the "header
    // only" content.
    s->set("fresh", 1);
    ASSERT_TRUE(s->flush().ok());
    // += appends to the file name without a separator, giving victim_null.sol.corrupt. It holds
    // the 12 bytes of the last case.
    EXPECT_EQ(readFile(fs::path(settingsFile("victim_null")) += ".corrupt"),
              cases[std::size(cases) - 1].second);
    EXPECT_EQ(reopenFromDisk("victim_null")->get("fresh").asInt(), 1);
}

} // namespace
