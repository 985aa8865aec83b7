// The friend-invite allowance over the device's counter store (a real database in a temporary
// cache folder) and the request rules from static data, on the virtual wall clock.
#include "vess/messagecenter/ui/views/friends/FriendInviteAllowance.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "r51core/dataStore/ClientDataStorage.h"
#include "support/TempDir.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataFixture.h"

namespace vess::testing {
namespace {

using messagecenter::friends::FriendInviteAllowance;
using r51core::dataStore::ClientDataStorage;

// 2024-01-01 00:00:00 UTC: store second 704,067,200.
constexpr double NOW_MS = 1'704'067'200'000.0;
// The same instant in the store's seconds, which run one billion behind Unix time: 1,704,067,200 -
// 1,000,000,000 = 704,067,200.
constexpr double NOW = 704'067'200.0;

class FriendInviteAllowanceTest : public StaticDataFixture {
protected:
    void SetUp() override {
        StaticDataFixture::SetUp();
        // The file store is shared by the whole process, so the old root is remembered here for
        // TearDown to put back.
        previousCache = platform::FileStore::instance().root(platform::FileRoot::Cache);
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache.path());
        // Reset after the root has moved, so that what the store opens next is looked up in the
        // temporary folder and no count from an earlier test is carried over.
        ClientDataStorage::instance().reset();
        time.clock().setWallMs(NOW_MS);
    }
    void TearDown() override {
        // The store lets go of its data before the root changes back. The temporary folder is a
        // member, so it is destroyed only after TearDown has finished.
        ClientDataStorage::instance().reset();
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, previousCache);
        resetAll();
        StaticDataFixture::TearDown();
    }
    // The two request rules (none left out when given as nullopt).
    void rules(std::optional<std::string> limit, std::optional<std::string> hours) {
        std::vector<Value> rows;
        if (limit) {
            rows.push_back(rule("request", "max_friends_invite_over_time", Value(*limit)));
        }
        if (hours) {
            rows.push_back(rule("request", "max_friends_invite_time_period", Value(*hours)));
        }
        // This row keeps the rule table from being empty when both request rules are left out, so
        // the missing-rule case still loads a real file.
        rows.push_back(rule("game", "unrelated", Value("1")));
        // The files must be served before start() asks for them, and the rule manager is
        // initialized only once settle() has let the loading finish.
        serveMeta("rules.binary");
        serve("rules.binary", dataFile({{"RuleVO", std::move(rows)}}));
        start();
        settle();
        managers::RuleManager::instance().initialize();
        ASSERT_TRUE(managers::RuleManager::instance().isReady());
    }
    static void stored(std::int32_t count, double end) {
        // The read is made for its effect, not its result: in a fresh folder no row has been
        // written yet, and the update below must report exactly one changed row.
        static_cast<void>(ClientDataStorage::instance().getClientDataVO(0));
        ASSERT_EQ(ClientDataStorage::instance().updateFriendInviteData(count, end, 0), 1);
    }
    static ClientDataStorage& store() { return ClientDataStorage::instance(); }

    testsupport::TempDir cache;
    std::filesystem::path previousCache;
};

// Each rule falls back on its own: "many" gives 50 while the "2" beside it is kept. Fractions are
// cut, so "7.9" gives 7, and "0.5" drops below one and becomes 24.
TEST_F(FriendInviteAllowanceTest, RulesBelowOneOrMissingGiveFiftyInvitationsADay) {
    struct Case {
        std::optional<std::string> limit, hours;
        std::int32_t invites, delay;
    };
    for (const Case& c :
         {Case{"20", "12", 20, 12}, Case{"0", "0.5", 50, 24}, Case{std::nullopt, std::nullopt, 50, 24},
          Case{"7.9", "-3", 7, 24}, Case{"many", "2", 50, 2}}) {
        SCOPED_TRACE(c.limit.value_or("none"));
        // Static data and rules are shared state, so each case starts from nothing before it loads
        // its own rules.
        resetAll();
        rules(c.limit, c.hours);
        EXPECT_EQ(FriendInviteAllowance::getMaxFriendInvites(), c.invites);
        EXPECT_EQ(FriendInviteAllowance::getMaxFriendInvitesDelay(), c.delay);
    }
}

// The end second belongs to the window: at NOW the 45 still count and 5 are left, one second past
// it all 50 are back. Time is rounded down, so 3599 s reads as 0 h 59 min and 59 s as 0 h 0 min.
TEST_F(FriendInviteAllowanceTest, TheViewCountsARunningWindowAndGivesTheWholeLimitOutsideOne) {
    rules("50", "24");
    struct Case {
        const char* name;
        std::int32_t count;
        double end;
        std::int32_t left, hours, mins;
    };
    for (const Case& c :
         {Case{"never opened", 0, 0, 50, 0, 0}, Case{"3599 s left", 45, NOW + 3599, 5, 0, 59},
          Case{"3600 s left", 45, NOW + 3600, 5, 1, 0}, Case{"59 s left", 45, NOW + 59, 5, 0, 0},
          Case{"ends now", 45, NOW, 5, 0, 0}, Case{"ended", 45, NOW - 1, 50, 0, 0}}) {
        SCOPED_TRACE(c.name);
        stored(c.count, c.end);
        const auto view = FriendInviteAllowance::checkSendAmounts();
        EXPECT_EQ(view.friendInvLimit, 50);
        EXPECT_EQ(view.delayInvitesBy, 24);
        EXPECT_EQ(view.invitesLeft, c.left);
        EXPECT_EQ(view.hoursLeft, c.hours);
        EXPECT_EQ(view.minsLeft, c.mins);
    }
}

// With 45 counted, 10 people meet 5 free places: 5 are kept, 50 is stored and the end stays put.
// limitReached means somebody was dropped, so 48 + 2 fills the limit exactly without setting it. A
// new window ends 24 hours from now, as the rule says.
TEST_F(FriendInviteAllowanceTest, InvitationsAreCountedIntoTheWindowAndTheLastOnesOverTheLimitDropped) {
    rules("50", "24");
    struct Case {
        const char* name;
        std::int32_t count;
        double end;
        std::size_t people, kept;
        bool limit;
        std::int32_t storedCount;
        double storedEnd;
    };
    const double later = NOW + 7200;
    for (const Case& c :
         {Case{"45 + 10", 45, later, 10, 5, true, 50, later},
          Case{"50 + 3", 50, later, 3, 0, true, 50, later}, Case{"within", 10, later, 3, 3, false, 13, later},
          Case{"a time equal to the end is in the window", 48, NOW, 2, 2, false, 50, NOW},
          Case{"ended: a new window", 50, NOW - 1, 3, 3, false, 3, NOW + 24 * 3600},
          Case{"never opened", 0, 0, 60, 50, true, 50, NOW + 24 * 3600}}) {
        SCOPED_TRACE(c.name);
        stored(c.count, c.end);
        const auto counted = FriendInviteAllowance::count(c.people);
        EXPECT_EQ(counted.kept, c.kept);
        EXPECT_EQ(counted.limitReached, c.limit);
        // Read back from the store, because later pickers rely on the saved row and not on the
        // returned result.
        const auto row = store().getClientDataVO(0);
        EXPECT_EQ(row.currentCount, c.storedCount);
        EXPECT_EQ(row.resetTimestamp, c.storedEnd);
    }
    // The loop left a full count behind, so the row is set again. The end lies 7200 s ahead, hence
    // 2 h 0 min.
    stored(45, later);
    const auto full = FriendInviteAllowance::count(10);
    EXPECT_EQ(full.hoursLeft, 2) << "the limit message's time left";
    EXPECT_EQ(full.minsLeft, 0);
    stored(7, later);
    EXPECT_EQ(FriendInviteAllowance::count(0).kept, 0u);
    EXPECT_EQ(store().getClientDataVO(0).currentCount, 7) << "nothing counted for nobody";
}

} // namespace
} // namespace vess::testing
