/*
 * Runs view switches with fake screens and checks the order of the calls they get. A switch first
 * asks the leaving and arriving screens and waits until all have called back. Then it posts to
 * them, refreshes the screens that stay, sends SCREEN_CHANGED and runs the caller's callback.
 * Screens, event listener and callback write to one log, so one comparison covers the whole path.
 * The manager is a shared instance that keeps its state between tests, so TearDown resets it.
 */
#include "r51core/ui/managers/ViewManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../UITestSupport.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/events/ScreenEvent.h"
#include "r51core/ui/interaction/InteractionManager.h"

namespace {

using namespace r51core::ui;
using Log = std::vector<std::string>;

// A screen that answers its pre-switch calls at once or when the test says so.
class FakeScreen : public Screen {
public:
    FakeScreen(Log& log, std::string name, bool answersAtOnce = true)
        : log_(log), name_(std::move(name)), atOnce_(answersAtOnce) {}
    // The empty overrides leave no trace in the log, so the tests say nothing about when screens
    // are shown, hidden or disposed.
    void hide() override {}
    void show() override {}
    void preSwitchTo(SwitchCallback callback) override { pre("preSwitchTo", std::move(callback)); }
    void postSwitchTo() override { log_.push_back(name_ + " postSwitchTo"); }
    void preSwitchFrom(SwitchCallback callback) override { pre("preSwitchFrom", std::move(callback)); }
    void postSwitchFrom() override { log_.push_back(name_ + " postSwitchFrom"); }
    void refresh() override { log_.push_back(name_ + " refresh"); }
    void dispose() override {}
    void handleMouseWheel(double delta) override {
        // The cast keeps the text short: a delta of 3 is logged as "3", where std::to_string on
        // the double would give "3.000000".
        log_.push_back(name_ + " wheel " + std::to_string(int(delta)));
    }
    void setTouchable(bool value) override { log_.push_back(name_ + " touchable " + (value ? "on" : "off")); }
    void setOwnerView(View* view) override { owner_ = view; }
    [[nodiscard]] View* ownerView() const override { return owner_; }

    // Gives the stored answer. The slot is emptied before the call, because the callback can run
    // the rest of a switch and lead to a new request on this screen, which must not be wiped
    // afterwards. Needs a pending request; calling an empty std::function throws.
    void answer() {
        auto callback = std::move(pending_);
        pending_ = nullptr;
        callback(*this);
    }
    // Hands the answer out without giving it, so that a test can keep an old one while the screen
    // stores a newer one.
    [[nodiscard]] SwitchCallback takePending() { return std::exchange(pending_, nullptr); }

private:
    // Logs before answering, since an immediate callback may complete the whole switch and write
    // further entries. There is one slot, so a second unanswered request replaces the first.
    void pre(const char* what, SwitchCallback callback) {
        log_.push_back(name_ + " " + what);
        if (atOnce_) {
            callback(*this);
        } else {
            pending_ = std::move(callback);
        }
    }
    Log& log_;
    std::string name_;
    bool atOnce_;
    SwitchCallback pending_;
    View* owner_ = nullptr;
};

// Adds no behaviour; it is a separate type so that lookup by class has something to tell apart
// from FakeScreen.
class OtherScreen : public FakeScreen {
    using FakeScreen::FakeScreen;
};

class ViewManagerTest : public ::testing::Test {
protected:
    // Turns each SCREEN_CHANGED event into one log line, with the added screens after "+" and the
    // removed ones after "-". With C added, A removed and the context "ctx" it reads
    // "SCREEN_CHANGED + C - A ctx".
    void SetUp() override {
        keep = r51core::managers::GlobalEventManager::instance().addEventListener(
            ScreenEvent::SCREEN_CHANGED, [this](platform::Event& e) {
                auto& event = dynamic_cast<ScreenEvent&>(e);
                std::string line = "SCREEN_CHANGED +";
                for (const auto& s : event.screensAdded) {
                    line += " " + nameOf(s);
                }
                line += " -";
                for (const auto& s : event.screensRemoved) {
                    line += " " + nameOf(s);
                }
                // The pointer form of any_cast gives null for an empty context or another type, so
                // such events just get no text at the end.
                if (const auto* ctx = std::any_cast<std::string>(&event.context)) {
                    line += " " + *ctx;
                }
                log.push_back(line);
            });
    }
    // The reset switches the current screens out, so it runs while their log is still here.
    void TearDown() override {
        views.reset();
        // The listener captures this, so it must be gone before the fixture is destroyed.
        r51core::managers::GlobalEventManager::instance().removeEventListener(keep);
    }
    // Compares by pointer. A screen that was not made through screen() shows up as "?".
    std::string nameOf(const std::shared_ptr<Screen>& s) const {
        for (const auto& [name, screen] : named) {
            if (screen == s) {
                return name;
            }
        }
        return "?";
    }
    // Keeps a shared pointer in named, so the screen lives as long as the fixture even when no
    // view holds it any more.
    std::shared_ptr<FakeScreen> screen(const std::string& name, bool atOnce = true) {
        auto s = std::make_shared<FakeScreen>(log, name, atOnce);
        named.emplace_back(name, s);
        return s;
    }
    std::function<void()> done() {
        return [this] { log.push_back("callback"); };
    }

    Log log;
    std::vector<std::pair<std::string, std::shared_ptr<Screen>>> named;
    platform::ListenerHandle keep;
    ViewManager& views = ViewManager::instance();
};

TEST_F(ViewManagerTest, ASwitchWaitsForEveryScreenThenPostsRefreshesAndAnnounces) {
    // B is in both views, so it gets neither pre nor post calls, just a refresh. A and C hold back
    // their answers, which lets the test look at the switch half way.
    auto a = screen("A", false), b = screen("B"), c = screen("C", false);
    auto first = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{a, b});
    auto second = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{b, c});
    EXPECT_EQ(a->ownerView(), first.get());
    views.registerView("first", first);
    views.registerView("second", second);
    // Makes the view current directly: no screen is asked and nothing is logged. No last view type
    // is recorded for it either, as the check after the switch shows.
    views.setCurrentView(first);

    EXPECT_TRUE(views.switchToView("second", true, std::string("ctx"), done()));
    EXPECT_EQ(log, (Log{"A preSwitchFrom", "C preSwitchTo"}));
    // The current view changes when the switch starts.
    EXPECT_EQ(views.currentViewType(), "second");
    EXPECT_EQ(views.lastViewType(), std::nullopt);

    // C answering first completes nothing; a switch asked for meanwhile is refused.
    c->answer();
    EXPECT_FALSE(views.switchToView("first"));
    EXPECT_EQ(log.size(), 2u);
    // The last missing answer completes the switch inside this call. The leaving screen is posted
    // first, then the arriving one, then B is refreshed, and the event and the callback come last.
    a->answer();
    EXPECT_EQ(log, (Log{"A preSwitchFrom", "C preSwitchTo", "A postSwitchFrom", "C postSwitchTo", "B refresh",
                        "SCREEN_CHANGED + C - A ctx", "callback"}));
    EXPECT_FALSE(views.switchInProgress());
}

TEST_F(ViewManagerTest, SwitchesThatChangeNoScreenCompleteAtOnce) {
    auto a = screen("A");
    views.registerView("one", std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{a}));
    views.registerView("two", std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{a}));
    EXPECT_TRUE(views.switchToView("one", true, {}, done()));
    EXPECT_EQ(log, (Log{"A preSwitchTo", "A postSwitchTo", "SCREEN_CHANGED + A -", "callback"}));
    log.clear();
    // Both views hold just A, so there is no answer to wait for. The event is still sent, with
    // both lists empty.
    EXPECT_TRUE(views.switchToView("two", true, {}, done()));
    EXPECT_EQ(log, (Log{"A refresh", "SCREEN_CHANGED + -", "callback"}));
    EXPECT_EQ(views.lastViewType(), "one");
}

// Documented behaviour: these return true and never call back.
TEST_F(ViewManagerTest, AnUnknownOrCurrentViewDoesNothingAndNeverCallsBack) {
    auto a = screen("A");
    auto view = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{a});
    views.registerView("one", view);
    ASSERT_TRUE(views.switchToView("one"));
    log.clear();
    EXPECT_TRUE(views.switchToView("nowhere", true, {}, done()));
    EXPECT_TRUE(views.switchToView("one", true, {}, done()));
    // The empty log also rules out a refresh and a SCREEN_CHANGED event, not just the callback.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(views.switchInProgress());
}

TEST_F(ViewManagerTest, RegistrationKeepsTheFirstViewAndDeregistrationTheKey) {
    auto one = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{screen("A")});
    auto two = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{screen("B")});
    EXPECT_TRUE(views.registerView("k", one));
    EXPECT_FALSE(views.registerView("k", two));
    ASSERT_TRUE(views.switchToView("k"));
    EXPECT_TRUE(views.isCurrentView(one));
    // Succeeds although "k" holds one and not two: the key alone decides. The next call fails
    // because the key is gone by then.
    EXPECT_TRUE(views.deregisterView("k", two));
    EXPECT_FALSE(views.deregisterView("k", one));
}

// The first switch leaves the view made current directly: its screen leaves like any other.
TEST_F(ViewManagerTest, TheFirstSwitchLeavesTheInitialView) {
    auto root = screen("root"), world = screen("world");
    auto initial = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{root});
    views.registerView("initial_view", initial);
    views.registerView("world_view", std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{world}));
    views.setCurrentView(initial);
    ASSERT_TRUE(views.switchToView("world_view"));
    EXPECT_EQ(log, (Log{"root preSwitchFrom", "world preSwitchTo", "root postSwitchFrom",
                        "world postSwitchTo", "SCREEN_CHANGED + world - root"}));
    EXPECT_EQ(views.lastViewType(), std::nullopt);
}

// A screen that never answers keeps the manager switching until reset; its late answer after the
// reset completes nothing.
TEST_F(ViewManagerTest, ResetEndsAStuckSwitchAndIgnoresLateAnswers) {
    auto stuck = screen("S", false);
    views.registerView("v", std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{stuck}));
    ASSERT_TRUE(views.switchToView("v", true, {}, done()));
    EXPECT_FALSE(views.switchToView("v"));
    // Taken out before the reset, which asks the same screen again through preSwitchFrom and would
    // overwrite the slot.
    auto lateAnswer = stuck->takePending();
    ASSERT_TRUE(lateAnswer);
    log.clear();
    views.reset();
    // The reset switches the current view's screen out; here it answers later.
    stuck->answer();
    lateAnswer(*stuck);
    // Just the reset's own request runs through to its post call. The late answer adds no
    // postSwitchTo, no event and no callback.
    EXPECT_EQ(log, (Log{"S preSwitchFrom", "S postSwitchFrom"}));
    EXPECT_EQ(views.currentView(), nullptr);
    EXPECT_FALSE(views.switchInProgress());
}

TEST_F(ViewManagerTest, TouchAndWheelReachTheCurrentViewsScreens) {
    views.setOtherScreensTouchable(nullptr, false); // no current view: nothing
    auto a = screen("A"), b = screen("B");
    auto view = std::make_shared<View>(std::vector<std::shared_ptr<Screen>>{a, b});
    views.setCurrentView(view);
    // The screen passed in is the one left out, so B alone is switched off. The wheel goes to
    // both, in the view's order.
    views.setOtherScreensTouchable(a.get(), false);
    views.handleMouseWheel(3);
    EXPECT_EQ(log, (Log{"B touchable off", "A wheel 3", "B wheel 3"}));
}

TEST_F(ViewManagerTest, ScreensAreFoundByClassFromTheBack) {
    auto plain = screen("A");
    auto other1 = std::make_shared<OtherScreen>(log, "O1");
    auto other2 = std::make_shared<OtherScreen>(log, "O2");
    View view({other1, plain, other2});
    // The view holds O1, A, O2 and is searched from the end, so O2 wins over O1.
    EXPECT_EQ(view.getScreenByClass<OtherScreen>(), other2);
    ScreenEvent event(ScreenEvent::SCREEN_CHANGED, {plain}, {other1, plain});
    // By default the event searches the added screens, where there is just A; with false it
    // searches the removed ones and finds O1.
    EXPECT_EQ(event.getScreenByClass<OtherScreen>(), nullptr);
    EXPECT_EQ(event.getScreenByClass<OtherScreen>(false), other1);
}

TEST_F(ViewManagerTest, InteractionModeChangesAreAnnouncedOnceAndEverySwitchClearsTheMode) {
    auto logger = uitest::captureLog();
    auto& interaction = InteractionManager::instance();
    int announced = 0;
    auto handle = r51core::managers::GlobalEventManager::instance().addEventListener(
        "mode_changed", [&](platform::Event&) { ++announced; });
    EXPECT_TRUE(interaction.setMode("build", std::string("house")));
    // The same mode again is refused even with other data: "house" stays and no second event is
    // sent.
    EXPECT_FALSE(interaction.setMode("build", std::string("other")));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(InteractionManager::textOf(interaction.interactionData()), "house");
    EXPECT_EQ(logger->lines.back(), "INTERACTION MODE: changing from [] to [build] with data [house]");

    // The view does not exist and no switch starts, yet the mode is cleared, which is the second
    // announcement.
    views.switchToView("nowhere");
    EXPECT_EQ(interaction.currentMode(), "");
    EXPECT_EQ(announced, 2);
    // The listener captures a local by reference, so it has to be removed before the test body
    // ends.
    r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
}

} // namespace
