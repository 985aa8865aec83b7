// The device's counter store on a real database file in a temporary cache folder: first run,
// later launches, the failures that must stay inside the store, and its time base.
#include "r51core/dataStore/ClientDataStorage.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SqliteDatabase.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

namespace {

using r51core::dataStore::ClientDataStorage;

class ClientDataStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousCache = platform::FileStore::instance().root(platform::FileRoot::Cache);
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache.path());
        store().reset();
        previousSink = platform::DebugOutput::setSink([this](std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        store().reset();
        platform::DebugOutput::setSink(previousSink);
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, previousCache);
    }
    static ClientDataStorage& store() { return ClientDataStorage::instance(); }
    // A new launch of the game on the same device.
    static void relaunch() { store().reset(); }
    [[nodiscard]] std::filesystem::path dbFile() const { return cache.path() / "db" / "BasicInfo.db"; }
    [[nodiscard]] int loggedWith(const std::string& part) const {
        int n = 0;
        for (const auto& l : logged) {
            n += l.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    testsupport::VirtualTime time;
    testsupport::TempDir cache;
    std::filesystem::path previousCache;
    platform::DebugOutput::Sink previousSink;
    std::vector<std::string> logged;
};

TEST_F(ClientDataStorageTest,
       AFirstReadMakesTheFileTheTableAndTheSlotsRowAndALaterLaunchKeepsWhatWasWritten) {
    ASSERT_FALSE(std::filesystem::exists(cache.path() / "db"));
    EXPECT_FALSE(store().selectFriendInviteData(0)) << "no row yet";
    EXPECT_TRUE(std::filesystem::is_regular_file(dbFile()));
    EXPECT_TRUE(store().userDBFilesCreated());
    EXPECT_TRUE(store().userDBCreated());

    const auto first = store().getClientDataVO(0);
    EXPECT_EQ(first.dataId, 0);
    EXPECT_EQ(first.resetTimestamp, 0);
    EXPECT_EQ(first.currentCount, 0);
    ASSERT_TRUE(store().selectFriendInviteData(0)) << "the read made the row";
    EXPECT_EQ(store().updateFriendInviteData(7, 400'000'123.0, 0), 1);

    relaunch();
    const auto again = store().getClientDataVO(0);
    EXPECT_EQ(again.currentCount, 7);
    EXPECT_EQ(again.resetTimestamp, 400'000'123.0);
    // The table was not made again over the rows.
    platform::SqliteDatabase raw;
    raw.open(dbFile());
    EXPECT_EQ(raw.execute("SELECT * FROM userinfo").rows.size(), 1u);
}

TEST_F(ClientDataStorageTest, ASecondInsertFailsOnTheKeyAndAnUpdateOfNoRowAnswersOneAndMakesNothing) {
    ASSERT_EQ(store().insertFriendInviteData(0), 1);
    ASSERT_EQ(store().updateFriendInviteData(3, 12.0, 0), 1);
    EXPECT_EQ(store().insertFriendInviteData(0), 0);
    EXPECT_GE(loggedWith("Error message:"), 1);
    EXPECT_GE(loggedWith("Details:"), 1);
    ASSERT_TRUE(store().selectFriendInviteData(0));
    EXPECT_EQ(store().selectFriendInviteData(0)->currentCount, 3) << "the row is unchanged";

    EXPECT_EQ(store().updateFriendInviteData(5, 1.0, 9), 1);
    EXPECT_FALSE(store().selectFriendInviteData(9));
}

// A cache folder where "db" is a file: nothing can be opened, the store says so once and then
// answers at once for the rest of the process.
TEST_F(ClientDataStorageTest, WithNoDatabaseEveryOperationFailsQuietlyAndTheCountersReadZero) {
    std::ofstream(cache.path() / "db") << "not a folder";
    EXPECT_FALSE(store().selectFriendInviteData(0));
    EXPECT_TRUE(store().userDBNotAvailable());
    EXPECT_EQ(store().insertFriendInviteData(0), 0);
    EXPECT_EQ(store().updateFriendInviteData(4, 2.0, 0), 0);
    const auto zero = store().getClientDataVO(0);
    EXPECT_EQ(zero.currentCount, 0);
    EXPECT_EQ(zero.resetTimestamp, 0);
    EXPECT_EQ(loggedWith("Database could not be created :( ... No where to save the DB."), 1);
}

// A file that is no database (a torn write, another program's file) is left as it is: every
// operation fails on its own error and the counters read zero.
TEST_F(ClientDataStorageTest, AFileThatIsNoDatabaseIsKeptAndReadsAsZeroCounters) {
    std::filesystem::create_directories(cache.path() / "db");
    const std::string junk(4096, 'x');
    std::ofstream(dbFile(), std::ios::binary) << junk;
    EXPECT_EQ(store().getClientDataVO(0).currentCount, 0);
    EXPECT_EQ(store().updateFriendInviteData(4, 2.0, 0), 0);
    EXPECT_FALSE(store().userDBNotAvailable()) << "the file opened; its statements fail";
    EXPECT_GE(loggedWith("Error message:"), 2);
    std::ifstream in(dbFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk) << "nothing written over it";
}

TEST_F(ClientDataStorageTest, StoreSecondsDropTheFractionAndABillionAboveIt) {
    struct Case {
        double wallMs;
        double seconds;
    };
    for (const Case& c : {Case{1'400'000'000'900.0, 400'000'000}, Case{1'000'000'000'000.0, 1'000'000'000},
                          Case{1'000'000'001'000.0, 1}, Case{999'999'999'999.0, 999'999'999}, Case{0, 0}}) {
        SCOPED_TRACE(c.wallMs);
        EXPECT_EQ(ClientDataStorage::storeSeconds(c.wallMs), c.seconds);
    }
    time.clock().setWallMs(1'700'000'000'250.0);
    EXPECT_EQ(ClientDataStorage::getSaveCurTime(), 700'000'000) << "the main loop's wall clock";
}

} // namespace
