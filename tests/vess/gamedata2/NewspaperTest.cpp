#include "GameDataFixture.h"
#include "backend/VO/LocationVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace gamedata2 {
namespace {

using backend::VO::NewspaperVO;
using backend::VO::PromotionalEventVO;
using vess::UserState;
using vess::managers::NewspaperManager;
using vess::managers::PromotionalEventDataManager;
using vess::managers::UserInitialDataManager;

// A flat copy of one reward tile, so that a whole ladder can be compared as a vector with the
// defaulted equality. The alpha is compared exactly, with no tolerance.
struct Tile {
    std::string title;
    double alpha;
    bool border;
    // Counted from today: 0 is today's reward, negative values are past days and positive ones lie
    // ahead.
    int days;
    bool operator==(const Tile&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Tile.
// It makes a ladder mismatch print readable fields.
void PrintTo(const Tile& t, std::ostream* os) {
    *os << "{" << t.title << ", " << t.alpha << ", " << t.border << ", " << t.days << "}";
}

struct FakeServerTime : r51core::utils::IServerTimeSource {
    // In seconds, and empty until a test assigns it, which stands for a server time that is not
    // known yet.
    std::optional<double> now;
    [[nodiscard]] std::optional<double> serverTime() const override { return now; }
};

// The page the game root hands the manager, counted.
struct RecordingNewspaperView {
    int opened = 0;
};

// The links the newspaper follows, by action and the kind of target it built.
class RecordingLinks {
public:
    std::vector<std::string> followed;
    // Turns the target variant into text by the alternative it holds. A building or kingdom
    // pointer that is null is written as "no building" or "no kingdom", which keeps a failed
    // lookup apart from "none", the text for an alternative not handled here.
    void follow(const std::string& type, const vess::managers::LinkTarget& target) {
        std::string what = "none";
        if (const auto* name = std::get_if<std::string>(&target)) {
            what = *name;
        } else if (const auto* building =
                       std::get_if<std::shared_ptr<backend::seams::IStructureEntity>>(&target)) {
            what = *building ? "building" : "no building";
        } else if (const auto* kingdom =
                       std::get_if<std::shared_ptr<vess::managers::islands::IKingdomEntity>>(&target)) {
            what = *kingdom ? "kingdom " + (*kingdom)->islandKey() : "no kingdom";
        }
        // For example, a kingdom link whose lookup found nothing is stored as "take_to_kingdom:no
        // kingdom".
        followed.push_back(type + ":" + what);
    }
};

class NewspaperTest : public GameDataFixture {
protected:
    // The openers set on this shared instance outlive a single test unless TearDown clears them.
    NewspaperManager& paper = NewspaperManager::instance();
    // Destroyed with the fixture object, which GoogleTest does after TearDown, so the stores can
    // be closed while the folder still exists.
    testsupport::TempDir storage;
    std::shared_ptr<FakeServerTime> serverTime = std::make_shared<FakeServerTime>();
    // Held by shared pointer because the opener lambdas keep their own copies and must not depend
    // on the lifetime of the fixture.
    std::shared_ptr<RecordingNewspaperView> view = std::make_shared<RecordingNewspaperView>();
    std::shared_ptr<RecordingLinks> links = std::make_shared<RecordingLinks>();

    void SetUp() override {
        GameDataFixture::SetUp();
        // Done before the root moves, so that no store opened under the previous root brings its
        // saved values, such as the last newspaper date, into this test.
        platform::SettingsStore::closeAll();
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, storage.path());
        r51core::utils::SharedObjectUtils::setServerTimeSource(serverTime);
        // This version comes back in the tracked action that OpensOncePerLocalDayAfterP1 compares.
        platform::Capabilities::setApplicationVersion("1.2.3", "1.2.3");
        r51core::managers::DeviceConfigManager::instance().reset();
        paper.setPageOpener([view = view] { ++view->opened; });
        // Tutorial state can keep the page shut, as the end of BelowTheMinimumLevelTheDayIsUsedUp
        // shows, so the tests start from progress that lets it open.
        tutorialtest::setReturningPlayersTutorialProgress();
        // The hub's first update has come (the start-up data's hub record).
        vess::managers::DavaveInfoSyncManager::instance().applyHubRecord(Value::object());
        paper.setLinkOpener(
            [links = links](const std::string& type, const vess::managers::LinkTarget& target) {
                links->follow(type, target);
            });
        // Seven rewards for the seven tiles. An entry may carry a quantity after a star: "gem*3"
        // gives key gem with quantity 3, while plain "ink" gives quantity 1. The minimum level of
        // 3 lies between the levels 2 and 4 used below.
        putRules(
            {{"daily_bonus_reward_list", "ink,gem*3,wood,a,b,c,d"}, {"min_level_to_show_newspaper", "3"}});
        // Comes last, when rules and hub record are present; without the hub record the ladder
        // would stay empty, as LadderWaitsForTheHubSync checks.
        paper.initialize();
    }
    void TearDown() override {
        GameDataFixture::TearDown();
        r51core::utils::SharedObjectUtils::setServerTimeSource(nullptr);
        platform::Capabilities::setApplicationVersion("", "");
        // Before the temporary folder goes: the stores may still write into it.
        platform::SettingsStore::closeAll();
        platform::FileStore::instance().reset();
        paper.setLinkOpener(nullptr);
        paper.setPageOpener(nullptr);
        // Just one test initializes this manager, but resetting it here keeps its location table
        // from reaching the next test.
        vess::managers::hog::HogStaticDataManager::instance().reset();
    }

    // Sets the two inputs of the ladder and reads it back without initializing again, so it also
    // checks that the reward data follows a changed user state.
    std::vector<Tile> ladder(int comeback, bool redeemed) {
        UserState::instance().comebackCount = comeback;
        UserState::instance().dailyBonusRedeemed(redeemed);
        std::vector<Tile> out;
        for (const auto& t : paper.rewardData()) {
            out.push_back(
                {backend::VO::textOf(t->reward_title), t->tile_alpha, t->showBorder, t->reward_days});
        }
        return out;
    }
};

// The comeback count places today's tile in a window of seven. In these cases the first tile's day
// is 1 minus the count, with the count capped at 7: count 3 starts at -2, count 10 starts at -6
// with today last, and count 0 starts at 1 with no tile for today. Redeeming turns today's tile
// into a faded "Collected" one and moves the border to "Tomorrow".
TEST_F(NewspaperTest, DailyLadderByComebackCountAndRedeemedFlag) {
    struct Case {
        int comeback;
        bool redeemed;
        std::vector<Tile> tiles;
    };
    auto collected = [](int days) { return Tile{"Collected", 0.6, false, days}; };
    const std::vector<Case> cases = {
        {3,
         false,
         {collected(-2),
          collected(-1),
          {"Collect", 1, false, 0},
          {"Tomorrow", 1, false, 1},
          {"2 days", 1, false, 2},
          {"3 days", 1, false, 3},
          {"4 days", 1, false, 4}}},
        {3,
         true,
         {collected(-2),
          collected(-1),
          collected(0),
          {"Tomorrow", 1, true, 1},
          {"2 days", 1, false, 2},
          {"3 days", 1, false, 3},
          {"4 days", 1, false, 4}}},
        {10,
         false,
         {collected(-6),
          collected(-5),
          collected(-4),
          collected(-3),
          collected(-2),
          collected(-1),
          {"Collect", 1, false, 0}}},
        {0,
         false,
         {{"Tomorrow", 1, false, 1},
          {"2 days", 1, false, 2},
          {"3 days", 1, false, 3},
          {"4 days", 1, false, 4},
          {"5 days", 1, false, 5},
          {"6 days", 1, false, 6},
          {"7 days", 1, false, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("comeback " + std::to_string(c.comeback) + (c.redeemed ? " redeemed" : ""));
        EXPECT_EQ(ladder(c.comeback, c.redeemed), c.tiles);
    }
    // Quantities and keys follow the position in the reward list rather than the day, so they can
    // be read after whichever case ran last.
    const auto& tiles = paper.rewardData();
    EXPECT_EQ(tiles[0]->reward_quantity, 1);
    EXPECT_EQ(tiles[1]->reward_quantity, 3);
    EXPECT_EQ(*tiles[1]->reward_key, "gem");
}

TEST_F(NewspaperTest, LadderWaitsForTheHubSync) {
    auto& hubSync = vess::managers::DavaveInfoSyncManager::instance();
    // Undoes the hub record and the initialization that SetUp already made, so the manager starts
    // again with no sync behind it.
    hubSync.reset();
    paper.reset();
    paper.initialize();
    EXPECT_TRUE(paper.rewardData().empty());
    // The hub record brings the comeback count the ladder is built from.
    Value record = Value::object();
    record.set("comeback_count", Value(1));
    // Applying the record is enough to fill the ladder; the manager is not initialized a second
    // time.
    hubSync.applyHubRecord(record);
    EXPECT_EQ(UserState::instance().comebackCount, 1);
    EXPECT_EQ(paper.rewardData().size(), 7u);
}

TEST_F(NewspaperTest, OpensOncePerLocalDayAfterP1) {
    UserState::instance().level(5);
    // The device clock is two hours ahead of UTC; the server's clock counts from its own start.
    time.clock().setTimezoneOffsetMinutes(120);
    // The large number is a UTC midnight in milliseconds. With the device two hours ahead, local
    // midnight falls 7,200,000 ms earlier, at 1,699,999,200,000.
    const double localMidnight = 1'700'006'400'000.0 - 2 * 3600 * 1000.0;
    // Moves both clocks and then announces P1. The server value is in seconds and the device clock
    // in milliseconds, and both must advance by the same span, because the start of the day is the
    // server time minus the local time of day.
    auto arrive = [&](double server, double localHour) {
        serverTime->now = server;
        time.clock().setWallMs(localMidnight + localHour * 3600 * 1000);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            r51core::events::P1DataEvent(r51core::events::P1DataEvent::P1_DATA_ARRIVED));
    };
    const double morning = 1'000'000;
    // The stored date is 1,000,000 - 28,800 = 971,200.
    arrive(morning, 8); // 08:00 local
    EXPECT_EQ(view->opened, 1);
    EXPECT_EQ(r51core::utils::SharedObjectUtils::getSharedObject("show_newspaper")->get("date").asNumber(),
              morning - 8 * 3600)
        << "the start of the local day, in server time";
    const std::string environment =
        r51core::managers::DeviceConfigManager::instance().getCurrentEnvironment();
    EXPECT_EQ(tracker->actions(), std::vector<std::string>{"1.2.3|app_version|app version of" + environment});
    // Server time is now 1,054,000; taking off 23 hours (82,800) gives 971,200 again, so the day
    // counts as already shown.
    arrive(morning + 15 * 3600, 23); // 23:00, same day
    EXPECT_EQ(view->opened, 1);
    // Server time 1,057,660 less one minute gives 1,057,600, exactly 86,400 after the stored date,
    // so a new day has begun although fewer than 24 hours have passed since the first opening.
    arrive(morning + 16 * 3600 + 60, 24 + 1.0 / 60); // 00:01 the next day
    EXPECT_EQ(view->opened, 2);
    EXPECT_EQ(tracker->actions().size(), 2u);
}

// The daily opening marks the day before the level has any say, so a player who levels up later
// that day has to wait for the next one or tap the building.
TEST_F(NewspaperTest, BelowTheMinimumLevelTheDayIsUsedUp) {
    UserState::instance().level(2);
    serverTime->now = 500000;
    paper.onP1DataArrived();
    EXPECT_EQ(view->opened, 0);
    EXPECT_EQ(tracker->actions().size(), 1u)
        << "the version is tracked on the first opening whatever the level";
    // Level 4 passes the minimum of 3, but the server time has not moved, so it is still the
    // used-up day.
    UserState::instance().level(4);
    paper.onP1DataArrived();
    EXPECT_EQ(view->opened, 0);
    paper.launchNewspaperPopup(); // tapping the building still opens it
    EXPECT_EQ(view->opened, 1);
    // With this tutorial status even a direct launch leaves the page shut, and the count stays at
    // 1.
    vess::tutorial::TutorialManager::instance().setTutorialStatus("", "1");
    paper.launchNewspaperPopup();
    EXPECT_EQ(view->opened, 1);
}

TEST_F(NewspaperTest, BannerActionIsValidatedBeforePopupsClose) {
    std::vector<std::string> traced;
    // The sink writes into a local vector by reference, so the previous sink is kept and must be
    // put back before the test returns.
    auto oldSink =
        platform::DebugOutput::setSink([&traced](std::string_view line) { traced.emplace_back(line); });
    struct Case {
        const char* type;
        const char* target;
        const char* error;
    };
    auto attic = std::make_shared<backend::VO::LocationVO>();
    attic->name = "attic";
    attic->base_structure_key = "davave_house";
    // The location table is loaded after this call. Its single row lets "attic" resolve, while
    // "lost_attic" in the invalid cases does not.
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{attic});
    struct Followed {
        const char* type;
        const char* target;
        const char* link;
    };
    // The kingdom and the building are looked up on the map and among the player's buildings; none
    // is there in this fixture, so the links carry none and do nothing.
    for (const auto& f : std::vector<Followed>{{"take_to_davave", "hub", "hub"},
                                               {"take_to_social_lobby", "gifts", "gifts"},
                                               {"take_to_kingdom", "qel", "no kingdom"},
                                               {"take_to_location", "attic", "no building"}}) {
        SCOPED_TRACE(f.type);
        // Both recorders are emptied each round, since the checks compare against lists holding
        // exactly one entry.
        popupQueue->shown.clear();
        links->followed.clear();
        NewspaperVO banner;
        banner.action_type = f.type;
        banner.action_data = f.target;
        paper.handleShowMeClick(banner);
        EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"kill all"});
        EXPECT_EQ(links->followed, std::vector<std::string>{std::string(f.type) + ":" + f.link});
    }
    // Two ways to fail: a known action whose target does not resolve, and an action type the
    // newspaper does not handle. The messages are matched as whole trace lines.
    const std::vector<Case> cases = {
        {"take_to_location", "lost_attic", "Invalid location passed in newspaperlost_attic"},
        {"take_to_craft", "x", "Invalid action type in newspaper take_to_craft"},
        {"fly_away", "x", "Invalid action type in newspaper fly_away"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.target);
        popupQueue->shown.clear();
        links->followed.clear();
        NewspaperVO banner;
        banner.action_type = c.type;
        banner.action_data = c.target;
        // Cleared right before the tap, so a message from setup or an earlier case cannot satisfy
        // the search.
        traced.clear();
        // Static data the client cannot follow: the tap is logged and ignored, never thrown out of
        // the tap handler.
        EXPECT_NO_THROW(paper.handleShowMeClick(banner));
        EXPECT_NE(std::find(traced.begin(), traced.end(), c.error), traced.end()) << c.error;
        EXPECT_TRUE(popupQueue->shown.empty()) << "nothing closed for an invalid action";
        EXPECT_TRUE(links->followed.empty());
    }
    platform::DebugOutput::setSink(std::move(oldSink));
}

TEST_F(NewspaperTest, BannersAndPromotionalSchedules) {
    auto banner = [](const char* title) {
        auto b = std::make_shared<NewspaperVO>();
        b->text_title = title;
        return b;
    };
    putTable("NewspaperVO", std::vector<std::shared_ptr<NewspaperVO>>{banner("first"), banner("second")});
    EXPECT_TRUE(paper.initDone());
    ASSERT_EQ(paper.bannerData().size(), 2u);
    EXPECT_EQ(*paper.bannerData().at(1)->text_title, "second");

    auto& promotions = PromotionalEventDataManager::instance();
    // Initialized ahead of its table on purpose: the manager reports not ready until the rows
    // arrive, then becomes ready without another call.
    promotions.initialize();
    EXPECT_FALSE(promotions.isReady());
    auto schedule = [](const char* key, int start) {
        auto s = std::make_shared<PromotionalEventVO>();
        s->key = key;
        s->start_date = start;
        return s;
    };
    putTable("PromotionalEventVO",
             std::vector<std::shared_ptr<PromotionalEventVO>>{schedule("fair", 1), schedule("fair", 2)});
    EXPECT_TRUE(promotions.isReady());
    EXPECT_EQ(promotions.getScheduleFor("fair")->start_date, 2) << "a later row replaces the earlier";
    // An unknown key yields null rather than an error, so callers have to test the result.
    EXPECT_EQ(promotions.getScheduleFor("none"), nullptr);
}

} // namespace
} // namespace gamedata2
