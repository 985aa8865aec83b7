/*
 * Checks how the energy meter turns elapsed server time into energy, text, bar scale and a device
 * notification. A test hands rules, energy, stamp and server time to build(), which then creates
 * the meter on ready-made art. Moving the clock by 1000 ms moves server time too and gives a
 * running meter one tick. The tick compares S with R and, once an interval has passed, writes
 * energy and stamp to the shared player state, which label and bar follow. The meter listens to
 * that state until it is disposed, so TearDown() disposes it before the base fixture closes.
 */
#include "vess/ui/components/hud/core/EnergyComponent.h"

#include <cmath>
#include <cstdint>

#include "HudCounterFixture.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace hudtest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::components::hud::EnergyComponent;
using Meter = WithArt<EnergyComponent>;

class EnergyComponentTest : public HudCounterFixture {
protected:
    std::shared_ptr<Meter> meter;

    // Rules M, A, I; energy E; stamp R; server time S; then the meter is built.
    void build(int energy, double stamp, double now, const std::string& m = "30", const std::string& a = "1",
               const std::string& i = "300") {
        // The inputs are in place before create(), because the meter uses them while it is built:
        // tests check the label and the notification right after build().
        energyRules(m, a, i);
        state.energy(energy);
        state.last_energy_regen_timestamp(stamp);
        serverTime(now);
        meter = WaitingForAssetsSprite::create<Meter>(energyArt());
        // A failed ASSERT_ leaves only build(), not the test that called it.
        ASSERT_TRUE(meter->isAllReady());
    }
    void TearDown() override {
        if (meter) {
            meter->dispose();
        }
        HudCounterFixture::TearDown();
    }
    [[nodiscard]] std::string label() const { return meter->valueText()->text(); }
    [[nodiscard]] std::string note() const { return meter->_energyNoteTf()->text(); }
    [[nodiscard]] bool noteShown() const { return meter->_energyNoteTf()->visible(); }
    // A meter without a timer counts as not running.
    [[nodiscard]] bool timerRuns() const {
        return meter->regenerationTimer() && meter->regenerationTimer()->running();
    }
};

TEST_F(EnergyComponentTest, ATickCountsWholeSecondsOfBothStamps) {
    // int(1300.2) - int(1000.4) = 300: one interval, although S - R is 299.8.
    build(20, 1000.4, 1299.2);
    EXPECT_EQ(label(), "20/30");
    time.advance(1000);
    EXPECT_EQ(state.energy(), 21);
    // One interval after the old stamp would be 1300.4; the expected 1300.2 is the server time of
    // the tick.
    EXPECT_NEAR(state.last_energy_regen_timestamp(), 1300.2, 1e-6) << "R moves to S itself";
    EXPECT_EQ(label(), "21/30");
}

TEST_F(EnergyComponentTest, CountdownTextByElapsedTime) {
    struct Case {
        double elapsed; // S - R at the moment of asking
        const char* text;
    };
    const std::vector<Case> cases = {
        {299.9, "+1 in 00:01"}, {300, "+1 in 00:00"},
        {600, "+1 in 05:00"},                         // d mod I = 0: a full interval again
        {1.5, "+1 in 04:59"},   {-10, "+1 in 05:10"}, // R ahead of S: more than one interval
    };
    build(10, 5000, 5000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        state.last_energy_regen_timestamp(5000);
        // For 1.5 s, int(5001.5) - 5000 = 1 and 300 - 1 = 299 s, which reads 04:59. The server
        // time is set directly and the clock stands still, so no tick changes the energy between
        // the cases.
        serverTime(5000 + c.elapsed);
        EXPECT_EQ(meter->timerText(), c.text);
    }
}

TEST_F(EnergyComponentTest, ThreeIntervalsAtTwoBelowTheMaximumFillAndStop) {
    // At build 899 s have passed, already two whole intervals and enough to lift 28 to 30. The
    // note is still expected to show, so building the meter adds nothing and the first tick does
    // the catching up.
    build(28, 1000, 1899);
    EXPECT_TRUE(noteShown());
    time.advance(1000); // S = 1900: three whole intervals
    EXPECT_EQ(state.energy(), 30) << "capped at M, not 31";
    EXPECT_EQ(label(), "30/30");
    EXPECT_FALSE(timerRuns());
    EXPECT_FALSE(noteShown());
    EXPECT_DOUBLE_EQ(meter->bar()->scale(), 1);
}

TEST_F(EnergyComponentTest, NotificationUsesTheAmountWhileTicksAddOneUnitPerInterval) {
    const double builtAt = platform::MainLoop::instance().clock().wallMs();
    build(20, 1000, 1000, "30", "2", "300");
    ASSERT_FALSE(notifications->scheduled.empty());
    // A reference into the recorder's vector, so it must not be read after the clear() below.
    const auto& first = notifications->scheduled.back();
    EXPECT_EQ(first.code, "energy_full");
    // The device is told whole seconds since the epoch.
    auto secondsAt = [](double ms) { return static_cast<std::int64_t>(std::floor(ms / 1000.0)); };
    EXPECT_EQ(first.fireTime, secondsAt(builtAt + 1500 * 1000.0)) << "(30 - 20) x 300 / 2 s ahead";

    notifications->scheduled.clear();
    // The last of these 300 seconds completes one interval. From 21 energy, (30 - 21) x 300 / 2 =
    // 1350 s are then left until full.
    run(300 * 1000);
    EXPECT_EQ(state.energy(), 21) << "one unit per interval, A not applied";
    ASSERT_EQ(notifications->scheduled.size(), 1U) << "rescheduled once, from the new energy";
    EXPECT_EQ(notifications->scheduled.back().fireTime, secondsAt(builtAt + 300 * 1000.0 + 1350 * 1000.0));
}

TEST_F(EnergyComponentTest, EnergyAboveTheMaximumShowsFullWithNoTimerOrNotification) {
    // Energy above M is kept, not cut down to 30, while the bar stops at 1 instead of showing 35 /
    // 30.
    build(35, 1000, 1000);
    EXPECT_EQ(label(), "35/30");
    EXPECT_DOUBLE_EQ(meter->bar()->scale(), 1);
    EXPECT_FALSE(timerRuns());
    EXPECT_FALSE(noteShown());
    EXPECT_TRUE(notifications->scheduled.empty());
    run(2000);
    EXPECT_EQ(state.energy(), 35);
}

TEST_F(EnergyComponentTest, TheNoteReadsMaxEnergyUntilTheFirstTick) {
    build(10, 1000, 1100);
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(note(), "max energy");
    time.advance(999);
    EXPECT_EQ(note(), "max energy");
    // This completes the first second, so the first tick comes at S = 1101: 300 - 101 = 199 s are
    // left, which reads 03:19.
    time.advance(1);
    EXPECT_EQ(note(), "+1 in 03:19");
}

TEST_F(EnergyComponentTest, BarScaleFollowsTheEnergyFromItsMinimum) {
    build(0, 1000, 1000);
    EXPECT_DOUBLE_EQ(meter->bar()->scale(), 0.12);
    // Setting the state moves the bar without a tick. 15 / 30 fills half of the 0.88 above the
    // minimum, 0.56 in total.
    state.energy(15);
    EXPECT_DOUBLE_EQ(meter->bar()->scale(), 0.12 + 0.88 * 0.5);
}

TEST_F(EnergyComponentTest, MissingOrNonPositiveRulesShowOnlyTheValue) {
    struct Case {
        const char* m;
        const char* a;
        const char* i;
        const char* label;
        bool barFull;
    };
    const std::vector<Case> cases = {
        {"", "1", "300", "10/0", true},     // no maximum: nothing to divide by
        {"0", "1", "300", "10/0", true},    //
        {"-5", "1", "300", "10/-5", true},  //
        {"30", "", "300", "10/30", false},  // no amount: the time to full divides by zero
        {"30", "1", "0", "10/30", false},   // interval 0: a repeat limit of 0 never stops
        {"30", "1", "0.5", "10/30", false}, // cut to 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.m) + "/" + c.a + "/" + c.i);
        notifications->scheduled.clear();
        traced.clear();
        // The stamp is 1000 s old, so a tick working with a 300 s interval would add energy. The
        // unchanged 10 further down shows that none did.
        build(10, 1000, 2000, c.m, c.a, c.i);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(meter->bar()->scale() == 1, c.barFull);
        EXPECT_FALSE(timerRuns());
        EXPECT_FALSE(noteShown());
        EXPECT_TRUE(notifications->scheduled.empty());
        EXPECT_TRUE(sawTrace("energy rules missing or not positive"));
        run(2000);
        EXPECT_EQ(state.energy(), 10);
        // An undisposed meter would go on following the shared state during the next case.
        // Clearing the pointer keeps TearDown() from disposing the last one again.
        meter->dispose();
        meter.reset();
    }
}

TEST_F(EnergyComponentTest, AReplyMovingOnlyTheStampLetsTheTimerRunOut) {
    build(10, 1000, 1000, "30", "1", "3");
    // The server moves R ahead each second without changing E: no interval ever elapses.
    for (int i = 0; i < 3; ++i) {
        // R becomes the current S, so the next tick sees 1 s of the 3 s interval.
        state.last_energy_regen_timestamp(backend::VessDataManager::instance().serverTime());
        time.advance(1000);
    }
    EXPECT_FALSE(timerRuns()) << "stopped after I ticks";
    // S goes from 1003 to 1013 while the timer stands still.
    time.advance(10000);
    EXPECT_EQ(state.energy(), 10) << "regeneration stands still";
    meter->restartTimer();
    time.advance(1000);
    // S = 1014 against the last stamp 1002: four whole intervals of 3 s.
    EXPECT_EQ(state.energy(), 14) << "a restart counts again from the stamp";
}

TEST_F(EnergyComponentTest, AServerChangeOfEnergyRestartsTheCountFromTheNewStamp) {
    build(10, 1000, 1000);
    time.advance(5000);
    // A reply replaces E and R between two ticks; the next tick counts from the server's R.
    state.last_energy_regen_timestamp(backend::VessDataManager::instance().serverTime() - 299.5);
    // S is 1005, so R is now 705.5. The next tick finds int(1006) - int(705.5) = 301 s, one
    // interval; from the old stamp 1000 it would find 6 s and leave the energy at 12.
    state.energy(12);
    EXPECT_EQ(label(), "12/30");
    time.advance(1000);
    EXPECT_EQ(state.energy(), 13);
}

TEST_F(EnergyComponentTest, TapOpensTheEnergyPageAndDisposalStopsTheTimer) {
    // One second short of an interval, so a timer that outlived dispose() would add a unit on its
    // next tick.
    build(10, 1000, 1299);
    // The page asks for its art, which never comes here; no popup layer: the shell waits queued.
    r51core::popups::PopupManager::instance().disable();
    r51core::assets::AssetsCatalog::instance().initialize();
    r51core::assets::AssetsLoaderManager::instance().initialize(
        [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
    click(meter->addButton());
    const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
    ASSERT_TRUE(shell && shell->view());
    const auto page = std::dynamic_pointer_cast<vess::tradingPost::ui::views::listview::EnergyListPageView>(
        shell->view()->subView());
    ASSERT_TRUE(page) << "the trading post's energy list";
    EXPECT_EQ(page->tradeType(), "Energy");
    // TearDown() disposes this meter once more, so dispose() must bear a second call.
    meter->dispose();
    time.advance(5000);
    EXPECT_EQ(state.energy(), 10) << "a disposed meter regenerates nothing";
    state.energy(11); // and no longer follows the player state
}

} // namespace
} // namespace hudtest
