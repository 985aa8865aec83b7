#include "GameDataFixture.h"
#include "platform/core/Error.h"
#include "r51core/events/P1DataEvent.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PromotionalEventDataManager.h"

namespace gamedata2 {
namespace {

using backend::VO::NewspaperVO;
using backend::VO::PromotionalEventVO;
using vess::UserState;
using vess::managers::NewspaperManager;
using vess::managers::PromotionalEventDataManager;
using vess::managers::UserInitialDataManager;

struct Tile {
    std::string title;
    double alpha;
    bool border;
    int days;
    bool operator==(const Tile&) const = default;
};

void PrintTo(const Tile& t, std::ostream* os) {
    *os << "{" << t.title << ", " << t.alpha << ", " << t.border << ", " << t.days << "}";
}

// The settings store's day flag, against a fixed server clock.
struct FakeDayFlags {
    std::map<std::string, double> stored;
    double serverTime = 0;
    bool take(const std::string& key, double adjustment) {
        auto it = stored.find(key);
        if (it != stored.end() && serverTime <= it->second + 86400) {
            return false;
        }
        stored[key] = serverTime + adjustment;
        return true;
    }
};

class NewspaperTest : public GameDataFixture {
protected:
    NewspaperManager& paper = NewspaperManager::instance();
    FakeDayFlags flags;
    int localSeconds = 0;
    int opened = 0;
    std::vector<std::string> actions;

    void SetUp() override {
        GameDataFixture::SetUp();
        auto& hooks = GameDataHooks::instance();
        hooks.takeDayFlag = [this](const std::string& key, double adjustment) {
            return flags.take(key, adjustment);
        };
        hooks.localSecondsOfDay = [this] { return localSeconds; };
        hooks.showNewspaperView = [this] { ++opened; };
        hooks.isFirstTutorialPlayed = [] { return true; };
        hooks.trackGameAction = [this](const std::string& context, const std::string& action,
                                       const std::string& m) {
            actions.push_back(context + "|" + action + "|" + m);
        };
        hooks.appVersion = [] { return std::string("1.2.3"); };
        hooks.environmentName = [] { return std::string("prod"); };
        putRules(
            {{"daily_bonus_reward_list", "ink,gem*3,wood,a,b,c,d"}, {"min_level_to_show_newspaper", "3"}});
        paper.initialize();
    }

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

TEST_F(NewspaperTest, DailyLadderByComebackCountAndRedeemedFlag) {
    struct Case {
        int comeback;
        bool redeemed;
        std::vector<Tile> tiles;
    };
    auto collected = [](int days) { return Tile{"generic.COLLECTED", 0.6, false, days}; };
    const std::vector<Case> cases = {
        {3,
         false,
         {collected(-2),
          collected(-1),
          {"generic.COLLECT", 1, false, 0},
          {"generic.TOMORROW", 1, false, 1},
          {"2 generic.DAYS", 1, false, 2},
          {"3 generic.DAYS", 1, false, 3},
          {"4 generic.DAYS", 1, false, 4}}},
        {3,
         true,
         {collected(-2),
          collected(-1),
          collected(0),
          {"generic.TOMORROW", 1, true, 1},
          {"2 generic.DAYS", 1, false, 2},
          {"3 generic.DAYS", 1, false, 3},
          {"4 generic.DAYS", 1, false, 4}}},
        {10,
         false,
         {collected(-6),
          collected(-5),
          collected(-4),
          collected(-3),
          collected(-2),
          collected(-1),
          {"generic.COLLECT", 1, false, 0}}},
        {0,
         false,
         {{"generic.TOMORROW", 1, false, 1},
          {"2 generic.DAYS", 1, false, 2},
          {"3 generic.DAYS", 1, false, 3},
          {"4 generic.DAYS", 1, false, 4},
          {"5 generic.DAYS", 1, false, 5},
          {"6 generic.DAYS", 1, false, 6},
          {"7 generic.DAYS", 1, false, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("comeback " + std::to_string(c.comeback) + (c.redeemed ? " redeemed" : ""));
        EXPECT_EQ(ladder(c.comeback, c.redeemed), c.tiles);
    }
    const auto& tiles = paper.rewardData();
    EXPECT_EQ(tiles[0]->reward_quantity, 1);
    EXPECT_EQ(tiles[1]->reward_quantity, 3);
    EXPECT_EQ(*tiles[1]->reward_key, "gem");
}

TEST_F(NewspaperTest, LadderWaitsForTheHubSync) {
    bool synced = false;
    std::function<void()> onSync;
    GameDataHooks::instance().hubSyncUpdated = [&] { return synced; };
    GameDataHooks::instance().waitForHubSync = [&](std::function<void()> fn) { onSync = std::move(fn); };
    paper.reset();
    paper.initialize();
    EXPECT_TRUE(paper.rewardData().empty());
    ASSERT_TRUE(onSync);
    synced = true;
    UserState::instance().comebackCount = 1;
    onSync();
    EXPECT_EQ(paper.rewardData().size(), 7u);
}

TEST_F(NewspaperTest, OpensOncePerLocalDayAfterP1) {
    UserState::instance().level(5);
    auto arrive = [&](double serverTime, int secondsOfDay) {
        flags.serverTime = serverTime;
        localSeconds = secondsOfDay;
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            r51core::events::P1DataEvent(r51core::events::P1DataEvent::P1_DATA_ARRIVED));
    };
    const double morning = 1'000'000; // 08:00 local
    arrive(morning, 8 * 3600);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(flags.stored["show_newspaper"], morning - 8 * 3600) << "the start of the local day";
    EXPECT_EQ(actions, std::vector<std::string>{"1.2.3|app_version|app version ofprod"});
    arrive(morning + 15 * 3600, 23 * 3600); // 23:00, same day
    EXPECT_EQ(opened, 1);
    arrive(morning + 16 * 3600 + 60, 60); // 00:01 the next day
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(NewspaperTest, BelowTheMinimumLevelTheDayIsUsedUp) {
    UserState::instance().level(2);
    flags.serverTime = 500000;
    paper.onP1DataArrived();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(actions.size(), 1u) << "the version is tracked on the first opening whatever the level";
    UserState::instance().level(4);
    paper.onP1DataArrived();
    EXPECT_EQ(opened, 0);
    paper.launchNewspaperPopup(); // tapping the building still opens it
    EXPECT_EQ(opened, 1);
    GameDataHooks::instance().isFirstTutorialPlayed = [] { return false; };
    paper.launchNewspaperPopup();
    EXPECT_EQ(opened, 1);
}

TEST_F(NewspaperTest, BannerActionIsValidatedBeforePopupsClose) {
    std::vector<std::string> followed;
    GameDataHooks::instance().canFollowLink = [](const std::string&, const std::string& target) {
        return target != "lost_attic";
    };
    GameDataHooks::instance().followLink = [&](const std::string& type, const std::string& target) {
        followed.push_back(type + ":" + target);
    };
    struct Case {
        const char* type;
        const char* target;
        const char* error; // null: followed
    };
    const std::vector<Case> cases = {
        {"take_to_davave", "hub", nullptr},
        {"take_to_location", "attic", nullptr},
        {"take_to_location", "lost_attic", "Invalid location passed in newspaperlost_attic"},
        {"take_to_craft", "x", "Invalid action type in newspaper take_to_craft"},
        {"fly_away", "x", "Invalid action type in newspaper fly_away"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.target);
        popups.clear();
        followed.clear();
        NewspaperVO banner;
        banner.action_type = c.type;
        banner.action_data = c.target;
        if (c.error) {
            try {
                paper.handleShowMeClick(banner);
                ADD_FAILURE() << "expected an error";
            } catch (const platform::Error& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            EXPECT_TRUE(popups.empty()) << "nothing closed for an invalid action";
            EXPECT_TRUE(followed.empty());
        } else {
            paper.handleShowMeClick(banner);
            EXPECT_EQ(popups, std::vector<std::string>{"kill all"});
            EXPECT_EQ(followed, std::vector<std::string>{std::string(c.type) + ":" + c.target});
        }
    }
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
    EXPECT_EQ(promotions.getScheduleFor("none"), nullptr);
}

} // namespace
} // namespace gamedata2
