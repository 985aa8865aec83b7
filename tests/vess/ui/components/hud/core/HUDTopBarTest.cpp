/*
 * Takes the top bar and its energy, experience and gem counters through loading, gains, taps and
 * disposal. The bar under test builds its counters on ready-made art, so no download stands
 * between creation and use. loadPlayer() fills the level table and the player state, gainXp()
 * sends a changed record into the same state, and the counters pick up the change from there. Most
 * tests load the player before makeBar(), but one turns the order round to see the experience
 * counter wait. makeBar() hangs the bar in an offset holder, so coordinate checks can tell local
 * points from global ones.
 */
#include "vess/ui/components/hud/core/HUDTopBar.h"

#include "HudCounterFixture.h"
#include "backend/VO/LevelTypeVO.h"
#include "platform/core/Timer.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/events/UserStateEvent.h"
#include "vess/tradingPost/ui/views/TradingPostMainPageView.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/components/hud/core/EnergyComponent.h"
#include "vess/ui/components/hud/core/ExperienceComponent.h"
#include "vess/ui/components/hud/core/GoldComponent.h"
#include "vess/ui/components/hud/core/IHudMenuTargets.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace hudtest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using namespace vess::ui::components::hud;

// Gives one known point, by which a test recognises a reward target that came from the menu.
class FixedMenu : public IHudMenuTargets {
public:
    [[nodiscard]] platform::Point craftButtonCoordinates() const override { return {500, 600}; }
};

// Replaces the three factory methods through which the bar makes its counters; the rest of the
// bar's behaviour is the real one.
class TopBarWithArt : public HUDTopBar {
public:
    using HUDTopBar::HUDTopBar;

protected:
    std::shared_ptr<ExperienceComponent> createExperienceComponent() override {
        return create<WithArt<ExperienceComponent>>(xpArt());
    }
    std::shared_ptr<EnergyComponent> createEnergyComponent() override {
        return create<WithArt<EnergyComponent>>(energyArt());
    }
    std::shared_ptr<GoldComponent> createGoldComponent() override {
        return create<WithArt<GoldComponent>>(goldArt());
    }
};

// Gold goes in as real_cash, beside a different ingame_cash of 500, so a counter reading the wrong
// one would show it. level stays 1 whatever the XP; the tests still expect level 2 at 100 XP,
// which comes from the level table.
Value statsValue(double gold, double xp, double energy) {
    Value stats = Value::object();
    stats.set("ingame_cash", 500);
    stats.set("real_cash", gold);
    stats.set("level", 1);
    stats.set("xp", xp);
    stats.set("energy", energy);
    stats.set("last_energy_regen_timestamp", 1000.0);
    return stats;
}

class HUDTopBarTest : public HudCounterFixture {
protected:
    // The test owns the menu, so menu.reset() can end its life while the bar is still in use.
    std::shared_ptr<FixedMenu> menu = std::make_shared<FixedMenu>();
    std::shared_ptr<platform::Sprite> holder = std::make_shared<platform::Sprite>();
    std::shared_ptr<TopBarWithArt> bar;

    void SetUp() override {
        HudCounterFixture::SetUp();
        energyRules("30", "1", "300");
        serverTime(1000);
        // The offset makes global coordinates differ from those inside the bar.
        holder->setX(100);
        holder->setY(50);
    }
    void TearDown() override {
        if (bar) {
            bar->dispose();
        }
        HudCounterFixture::TearDown();
    }
    // Levels from 0, 100, 300 and 600 XP; the player's record with the XP given.
    void loadPlayer(double xp, double gold = 20) {
        std::vector<std::shared_ptr<backend::VO::LevelTypeVO>> rows;
        int level = 1;
        // Gives level 1 at 0, 2 at 100, 3 at 300 and 4 at 600, so 150 XP is level 2 with 150 XP to
        // go.
        for (int threshold : {0, 100, 300, 600}) {
            auto row = std::make_shared<backend::VO::LevelTypeVO>();
            row->level = level++;
            row->xp_to_lvl = threshold;
            rows.push_back(row);
        }
        state.initialize();
        putTable("LevelTypeVO", rows);
        Value user = Value::object();
        user.set("user_id", 77);
        user.set("userStatsVO", statsValue(gold, xp, 10));
        state.onUserMeta(user);
        flush();
    }
    void makeBar() {
        bar = WaitingForAssetsSprite::create<TopBarWithArt>(menu);
        holder->addChild(bar);
    }
    void gainXp(double xp) {
        backend::VO::UserStatsVO vo;
        // The current gold and energy go back in unchanged, so XP is what the test varies; the
        // energy stamp returns to 1000 as well.
        vo.readFrom(statsValue(state.gold(), xp, state.energy()));
        state.updateUserStats(vo);
    }
    // The scale the bar shows now, mid-animation included.
    [[nodiscard]] double xpScale() const { return bar->experienceComponent()->bar()->targetScale(); }
};

TEST_F(HUDTopBarTest, RewardTargetsByKey) {
    loadPlayer(150);
    makeBar();
    ASSERT_TRUE(bar->isAllReady());
    const auto meter = bar->energyComponent()->localToGlobal(platform::Point{0, 0});
    const auto level = bar->experienceComponent()->levelText()->localToGlobal(platform::Point{0, 0});
    EXPECT_EQ(bar->getCoordsOfComponentByType("energy").x, meter.x);
    EXPECT_EQ(bar->getCoordsOfComponentByType("energy").y, meter.y);
    EXPECT_EQ(bar->getCoordsOfComponentByType("xp").x, level.x);
    EXPECT_EQ(bar->getCoordsOfComponentByType("xp").y, level.y);
    EXPECT_NE(level.x, bar->experienceComponent()->localToGlobal(platform::Point{0, 0}).x)
        << "the level text's origin, not the counter's";
    for (const char* key : {"silver", "gold", "wood", "real_cash"}) {
        SCOPED_TRACE(key);
        const auto p = bar->getCoordsOfComponentByType(key);
        EXPECT_EQ(p.x, 500);
        EXPECT_EQ(p.y, 600) << "the craft button, not the gem counter";
    }
    // This drops the test's reference. If the bar owned the menu too, the lookup would still give
    // 500 instead of 0.
    menu.reset();
    EXPECT_EQ(bar->getCoordsOfComponentByType("gold").x, 0) << "a menu that went is not called";
}

TEST_F(HUDTopBarTest, XpBarAtThresholdGrowthLevelUpAndLastLevel) {
    loadPlayer(100); // level 2, exactly at its threshold
    makeBar();
    const auto& xp = bar->experienceComponent();
    EXPECT_EQ(xp->levelText()->text(), "2");
    EXPECT_EQ(xp->valueText()->text(), "100");
    // 0 of the 200 XP between levels 2 and 3 are earned, so the scale is 0.1 + 0.9 x 0 = 0.1.
    EXPECT_DOUBLE_EQ(xpScale(), 0.1) << "the minimum, not empty";
    EXPECT_EQ(xp->tooltipText(), "200 XP to go");

    gainXp(200); // half of level 2: grows over 1000 ms
    // In mid-growth just the bounds are checked, so the test does not depend on the easing; the
    // end value is 0.1 + 0.9 x 100 / 200 = 0.55.
    run(500);
    EXPECT_GT(xpScale(), 0.1);
    EXPECT_LT(xpScale(), 0.55);
    // 1100 ms in total, past the end of the 1000 ms growth.
    run(600);
    EXPECT_NEAR(xpScale(), 0.55, 1e-9);

    // The new scale is 0.25, below the present 0.55. No time runs before the check, so an animated
    // shrink would fail it.
    gainXp(350); // level 3, 50 of 300: shrinks at once
    EXPECT_EQ(xp->levelText()->text(), "3");
    EXPECT_NEAR(xpScale(), 0.1 + 0.9 * 50 / 300, 1e-9);
    EXPECT_EQ(xp->tooltipText(), "250 XP to go");

    // The table has no threshold after 600, so the bar is full and nothing is left to go, even
    // with 100 XP beyond it.
    gainXp(700); // the last level of the table
    run(1100);
    EXPECT_EQ(xp->levelText()->text(), "4");
    EXPECT_DOUBLE_EQ(xpScale(), 1);
    EXPECT_EQ(xp->tooltipText(), "0 XP to go");
}

TEST_F(HUDTopBarTest, XpWaitsForThePlayerState) {
    // Made before this test loads a player: the level text must stay empty, and loadPlayer() must
    // then fill it without a new bar.
    makeBar();
    const auto& xp = bar->experienceComponent();
    EXPECT_EQ(xp->levelText()->text(), "");
    loadPlayer(150);
    EXPECT_EQ(xp->levelText()->text(), "2");
    EXPECT_EQ(xp->valueText()->text(), "150");
    EXPECT_EQ(xp->tooltipText(), "150 XP to go");
}

// The trading post sells no gems ("Real_cash" has no list page): both taps open it on its page of trade
// types instead of throwing away the tap.
TEST_F(HUDTopBarTest, GemCounterFollowsGoldAndItsTapsOpenTheTradingPost) {
    loadPlayer(0, 20);
    makeBar();
    const auto& gold = bar->goldComponent();
    EXPECT_EQ(gold->valueText()->text(), "20");
    state.changeRealCash(5);
    EXPECT_EQ(gold->valueText()->text(), "25");
    r51core::popups::PopupManager::instance().disable();
    r51core::assets::AssetsCatalog::instance().initialize();
    r51core::assets::AssetsLoaderManager::instance().initialize(
        [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
    // Empty in the first round, so the comparison counts from the second. Holding the earlier page
    // keeps a new page from being created at the same address.
    vess::ui::popups::PopupPageHolderView::SubviewPtr shownBefore;
    for (const auto& button : {gold->addButton(), gold->phoneHitButton()}) {
        click(button);
        const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
        ASSERT_TRUE(shell && shell->view());
        const auto page = shell->view()->subView();
        EXPECT_TRUE(std::dynamic_pointer_cast<vess::tradingPost::ui::views::TradingPostMainPageView>(page))
            << "the trading post's page of trade types";
        EXPECT_NE(page, shownBefore) << "each tap shows the page anew";
        shownBefore = page;
    }
}

TEST_F(HUDTopBarTest, ThePlayerStateRestartsTheMeterUntilTheBarGoes) {
    // Replaces the 300 s interval from SetUp() before the bar is made. With I = 2 the timer runs
    // out after two ticks.
    energyRules("30", "1", "2");
    loadPlayer(0);
    makeBar();
    const auto* timer = bar->energyComponent()->regenerationTimer();
    ASSERT_NE(timer, nullptr);
    time.advance(1000);
    // R moves to 1001, so the tick at 1002 sees 1 s, short of the 2 s interval.
    state.last_energy_regen_timestamp(backend::VessDataManager::instance().serverTime());
    time.advance(1000);
    ASSERT_FALSE(timer->running()) << "ran out after I ticks with no interval elapsed";

    // A player record that arrives once the game is loaded restarts the regeneration clock.
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(vess::events::UserStateEvent(vess::events::UserStateEvent::ENERGY_TIMER_RESTART));
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);

    bar->dispose();
    // A disposed bar's meter no longer follows, and nothing dangles.
    bus.dispatchEvent(vess::events::UserStateEvent(vess::events::UserStateEvent::ENERGY_TIMER_RESTART));
    // The event is sent once to a disposed bar and once more after the test lets go of it, because
    // a listener left on the bus could outlive its owner.
    bar.reset();
    bus.dispatchEvent(vess::events::UserStateEvent(vess::events::UserStateEvent::ENERGY_TIMER_RESTART));
}

} // namespace
} // namespace hudtest
