/*
 * Runs the idle popup manager on a virtual clock and checks which popup comes up, when, and how
 * often. offer() puts a popup maker into the registry, start() hands the manager its records, and
 * idleAndClose() lets idle periods pass while closing what was shown. Each maker writes its name
 * into `shown`, which is what the tests compare. The manager, the popup queue and the static data
 * are process-wide singletons, so SetUp prepares them and TearDown puts them back. Time moves
 * through explicit advances, so a test decides exactly when a firing can happen.
 */
#include "vess/managers/IdlePopupManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/VO/IdlePopupVO.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/core/Random.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vess/managers/IdlePopupRegistry.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/util/FileStaticDataLoader.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/popups/VessPopup.h"

namespace {

using vess::managers::IdlePopupManager;
using vess::managers::IdlePopupRegistry;

// A HUD whose view mode is a plain member a test can overwrite. The other queries answer with
// empty or neutral values, because these tests depend on the view mode alone.
class ViewMode : public vess::managers::WorldHudAccess {
public:
    [[nodiscard]] std::string viewMode() const override { return mode; }
    [[nodiscard]] std::string lastViewMode() const override { return {}; }
    void setViewMode(const std::string& m) override { mode = m; }
    [[nodiscard]] std::pair<double, double> getCoordsOfComponentByType(const std::string&) const override {
        return {0, 0};
    }
    // The callback runs at once, so a caller waiting for the animation's end is not held up.
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override { onDone(); }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>&) override {}
    void hideContextOptions() override {}
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override {
        return nullptr;
    }
    // Popups are allowed in this view, so a test that leaves the mode alone is not held back by
    // it.
    std::string mode = "world_view";
};

// Without the rule the idle time is 0 s, so each advance of the clock is a firing.
class IdlePopupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::R51::setLogger(logger);
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
        tutorialtest::setReturningPlayersTutorialProgress();
        // A fixed seed makes the random pick among several candidates the same on each run.
        platform::Random::instance().seed(7);
        // Comes last, so that the manager a test asks for starts without records, counts or a
        // timer left by an earlier test.
        IdlePopupManager::reset();
    }
    void TearDown() override {
        IdlePopupManager::reset();
        vess::managers::RuleManager::instance().reset();
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        registry.reset();
        registry.setLoader(nullptr);
        // The generated data test registers the address of an alias registry on its own stack.
        // That object is gone once the test body ends, so the pointer must not stay in the
        // singleton.
        registry.setAliasRegistry(nullptr);
        queue.killAll();
        backend::seams::SeamRegistry::instance().restoreDefaults();
        r51core::device::StageReference::setStage(nullptr);
    }

    // A popup class of the registry whose test answers `allowed[name]` (absent: no test).
    void offer(const std::string& name, std::optional<bool> test = std::nullopt) {
        IdlePopupRegistry::Entry entry;
        // Runs when the manager shows the popup, not when it is offered, so `shown` holds the
        // showings in their order.
        entry.make = [this, name] {
            auto s = std::make_shared<platform::Sprite>();
            s->graphics()->beginFill(0xffffff);
            s->graphics()->drawRect(0, 0, 100, 50);
            s->graphics()->endFill();
            shown.push_back(name);
            return r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(std::nullopt, s);
        };
        // Without a given answer canShowPopup stays unset. With one, the closure looks the answer
        // up in the map at each call, so a test can change it after the popup was registered.
        if (test) {
            allowed[name] = *test;
            entry.canShowPopup = [this, name] { return allowed[name]; };
        }
        // The registry key is the class prefix plus the name, while a record's key in start() is
        // the bare name. For "Hint" the two meet once the prefix is put before the record's key.
        IdlePopupRegistry::instance().add(std::string(IdlePopupManager::CLASS_PREFIX) + name, entry);
    }
    void start(const std::vector<std::pair<std::string, int>>& rows) {
        std::vector<std::shared_ptr<platform::amf::AmfRecord>> records;
        for (const auto& [key, limit] : rows) {
            auto r = std::make_shared<backend::VO::IdlePopupVO>();
            r->key = key;
            r->no_of_times_per_session = limit;
            r->no_of_times_popup_shown = 5; // the client's own count starts at 0 whatever it says
            records.push_back(r);
        }
        // The timer can already run after this call, and a firing without records ends the idle
        // popups for the run. The records therefore follow with no clock advance in between.
        manager().intialize(&touches, view.get());
        manager().onDataReady(records);
    }
    static IdlePopupManager& manager() { return IdlePopupManager::instance(); }
    // Idle periods, each popup closed once it is up, which lets the timer run again.
    void idleAndClose(int rounds = 1) {
        for (int i = 0; i < rounds; ++i) {
            // With an idle time of 0 s, 50 ms is more than enough for a firing. Closing the popup
            // afterwards matters because one that stays up stops the timer.
            time.advance(50);
            queue.killAll();
        }
    }
    void touch() { touches.dispatchEvent(platform::Event("touch")); }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
    std::shared_ptr<assettest::CapturingLogger> logger = std::make_shared<assettest::CapturingLogger>();
    // The manager receives this object and `touches` as raw pointers, so the fixture has to keep
    // both alive until TearDown has reset the manager.
    std::shared_ptr<ViewMode> view = std::make_shared<ViewMode>();
    platform::EventDispatcher touches;
    std::map<std::string, bool> allowed;
    std::vector<std::string> shown;
};

TEST_F(IdlePopupManagerTest, EachRecordIsShownWithinItsPerRunLimit) {
    struct Case {
        int limit;
        int showings;
    };
    // A limit of 0 gives one showing, the same as 1: the limit holds back repeats, not the first
    // showing.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.limit);
        shown.clear();
        // Each pass needs a new manager, because the counts of the previous limit would otherwise
        // carry over.
        IdlePopupManager::reset();
        offer("Hint");
        start({{"Hint", c.limit}});
        // Eight rounds are well above the largest limit of 2, so a showing too many would be
        // caught.
        idleAndClose(8);
        EXPECT_EQ(static_cast<int>(shown.size()), c.showings);
        EXPECT_FALSE(manager().hasTimer()) << "every limit reached: no timer, touches start nothing";
        touch();
        EXPECT_FALSE(manager().isTimerRunning());
    }
}

TEST_F(IdlePopupManagerTest, AFailedTestParksTheRecordUntilItPassesAtALaterTry) {
    offer("Hint", false);
    start({{"Hint", 1}});
    idleAndClose(3);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(manager().parked().size(), 1u);
    EXPECT_TRUE(manager().isTimerRunning()) << "a parked record keeps the timer";
    // Changes the answer of the closure already in the registry; the parked record is not handed
    // in again.
    allowed["Hint"] = true;
    // The record has a limit of 1, so one of these rounds shows it and the others must add
    // nothing.
    idleAndClose(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Hint"}));
    EXPECT_TRUE(manager().parked().empty());
}

TEST_F(IdlePopupManagerTest, OnlyTheRegistryNamesAPopupAndAnUnknownKeyIsLoggedOnce) {
    offer("Hint");
    // The first key has no registry entry. Its limit of 5 leaves it plenty of showings, so what
    // keeps it off the screen is the failed lookup and not its count.
    start({{"../../Exit", 5}, {"Hint", 1}});
    idleAndClose(8);
    EXPECT_EQ(shown, (std::vector<std::string>{"Hint"}));
    ASSERT_EQ(manager().parked().size(), 1u);
    EXPECT_EQ(manager().parked()[0]->key, "../../Exit");
    EXPECT_TRUE(manager().hasTimer()) << "the unknown one stays parked for good";
    int lines = 0;
    // The unknown key comes up for a try again over the eight rounds, yet the log may mention it
    // once.
    for (const auto& l : logger->lines) {
        lines += l.message.find("../../Exit") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

// The firing does nothing and restarts the timer in other views or with the lock; with a tutorial
// or a popup up it stops until the next touch.
TEST_F(IdlePopupManagerTest, WrongViewsTheLockATutorialOrAPopupShowNothing) {
    offer("Hint");
    // A limit of 9 is out of reach here, so a missing popup can't be explained by a used-up
    // record.
    start({{"Hint", 9}});
    for (const char* mode : {"friend_island_view", "hog_view", "transition_view"}) {
        view->mode = mode;
        time.advance(1);
        EXPECT_TRUE(shown.empty()) << mode;
        EXPECT_TRUE(manager().isTimerRunning()) << mode;
    }
    // Back in a view that allows popups, so that from here on the lock, the tutorial or the open
    // popup is the sole obstacle.
    view->mode = "game_island_view";

    manager().setLockTimer(true);
    time.advance(1);
    EXPECT_TRUE(shown.empty());
    touch();
    EXPECT_FALSE(manager().isTimerRunning()) << "the lock keeps it stopped";
    manager().setLockTimer(false);
    EXPECT_FALSE(manager().isTimerRunning()) << "clearing the lock starts nothing";
    touch();
    EXPECT_TRUE(manager().isTimerRunning());

    // Held by pointer so that the tutorial can be ended in the middle of the test.
    auto playing = std::make_unique<tutorialtest::TutorialTestRun>("idle_test_tutorial");
    time.advance(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(manager().isTimerRunning());
    playing.reset();

    auto other = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    queue.displayPopup(other);
    // The firing during the tutorial stopped the timer, so it takes a touch to get a firing while
    // the other popup is up.
    touch();
    time.advance(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(manager().isTimerRunning()) << "waits for the next touch";
    queue.killAll();
    time.advance(100);
    touch();
    time.advance(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Hint"}));
}

TEST_F(IdlePopupManagerTest, APickIsRandomAmongTheCandidatesAndARestartCountsAgain) {
    offer("A");
    offer("B");
    start({{"A", 1}, {"B", 1}});
    idleAndClose(6);
    ASSERT_EQ(shown.size(), 2u);
    // The order depends on the random pick, so the test asks for two different names and not for a
    // particular sequence.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_FALSE(manager().hasTimer());

    // A soft restart: a new manager, the records again with counts 0.
    IdlePopupManager::reset();
    shown.clear();
    // The registry entries survive the manager's reset, so A and B need no second offer, just
    // their records.
    start({{"A", 1}, {"B", 1}});
    idleAndClose(6);
    EXPECT_EQ(shown.size(), 2u);
}

// The generated static data through the registry, as a start loads it: its rule gives the idle
// time and its row names the hub ink popup, which a registry entry stands in for.
TEST_F(IdlePopupManagerTest, WithTheGeneratedSixtySecondRuleThePopupComesSixtySecondsAfterTheLastTouch) {
    testsupport::TempDir dir;
    contentgen::ContentGenerator(7).write(dir.path());
    platform::amf::ClassAliasRegistry aliases;
    backend::VO::VessValueObjects::registerGameAliases(aliases);
    backend::VO::VessValueObjects::registerAdZoneAlias(aliases);
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    registry.setLoader(std::make_shared<vess::managers::util::FileStaticDataLoader>(dir.path() / "catalog"));
    registry.setAliasRegistry(&aliases);
    registry.initialize([] {});
    // Loading finishes over later clock steps, so the clock is moved by 1 ms up to 20 times
    // instead of waiting without a bound.
    for (int i = 0; i < 20 && !registry.isReady(); ++i) {
        time.advance(1);
    }
    ASSERT_TRUE(registry.isReady());
    // Has to follow the loading, since the 60 seconds come out of the static data that was just
    // read.
    vess::managers::RuleManager::instance().initialize();
    ASSERT_EQ(vess::managers::RuleManager::instance().getIdlePopupTime(), 60);

    offer("VovidavuPopup");
    // onDataReady is not called here: with the static data loaded, the manager finds its rows
    // during this call.
    manager().intialize(&touches, view.get());
    ASSERT_TRUE(manager().initDone()) << "the generated rows come from the loaded registry";
    ASSERT_EQ(manager().candidates().size(), 1u);
    time.advance(59'000);
    EXPECT_TRUE(shown.empty());
    touch(); // at second 59: the count starts again
    // Together with the first 59 s this makes 118.999 s less a second's rest of nothing: the count
    // since the touch is 59,999 ms, one short of the 60,000 needed.
    time.advance(59'999);
    EXPECT_TRUE(shown.empty());
    time.advance(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"VovidavuPopup"}));
    queue.killAll();
    // Two more idle periods would fit into this time, so a second showing would be seen.
    time.advance(120'000);
    EXPECT_EQ(shown.size(), 1u) << "the generated row allows one showing a run";
    EXPECT_FALSE(manager().hasTimer());
}

TEST_F(IdlePopupManagerTest, AFiringBeforeTheRecordsArriveEndsTheIdlePopupsOfTheRun) {
    offer("Hint");
    manager().intialize(&touches, view.get());
    // The idle time is 0 s without the rule, so this step fires while the manager still has no
    // records.
    time.advance(1);
    EXPECT_FALSE(manager().hasTimer());
    manager().onDataReady({});
    EXPECT_TRUE(manager().initDone());
}

} // namespace
