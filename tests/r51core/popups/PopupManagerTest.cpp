/*
 * Drives the popup queue with a recorded event log and virtual time. A popup handed to
 * displayPopup is shown, queued, parked for later or ignored, and the returned word says which.
 * Killing the one on stage clears it, and after a retry delay the head of the queue goes up.
 * Suppressing a category takes its popups out of play until it is lifted, and independent popups
 * go on stage beside the queue. The queue has to be initialised before it can show anything.
 */
#include "r51core/popups/PopupManager.h"

#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "PopupTestSupport.h"
#include "platform/core/ProcessReset.h"
#include "r51core/Game.h"

namespace {

using namespace popuptest;

class PopupManagerTest : public ::testing::Test, public PopupFixture {};

// The flag sets the two apart: a queued popup of the first category is parked on suppression and
// returns by itself, while one of the second has to be displayed again.
const PopupCategory LATER_CATEGORY{"later", true};
const PopupCategory NEVER_LATER_CATEGORY{"never_later", false};

TEST_F(PopupManagerTest, TheDecisionTable) {
    struct Row {
        bool bypass, suppressed, paused, popupUp, idle;
        const char* expected;
    };
    // Suppression is decided first and wins over bypass, pause and idle. Next comes the pause,
    // which bypass does not lift: the popup is queued, or ignored if idle. Last, a popup already
    // up makes the new one wait, or drops it if idle, unless bypass is set. So bypass with idle
    // gives display over a popup that is up, but ignore while paused.
    const Row rows[] = {
        {false, false, false, false, false, "display"}, {false, false, false, true, false, "queue"},
        {true, false, false, true, false, "display"},   {false, false, false, true, true, "ignore"},
        {true, false, false, true, true, "display"},    {false, true, false, false, false, "show_later"},
        {true, true, false, true, false, "show_later"}, {true, true, true, false, true, "show_later"},
        {false, false, true, false, false, "queue"},    {true, false, true, false, false, "queue"},
        {true, false, true, false, true, "ignore"},     {false, false, true, false, true, "ignore"},
        {false, false, false, false, true, "display"},
    };
    int n = 0;
    for (const auto& r : rows) {
        auto blocker = make("blocker");
        if (r.popupUp) {
            ASSERT_EQ(queue.displayPopup(blocker), "display");
        }
        if (r.paused) {
            queue.disable();
        }
        auto p = make("p" + std::to_string(n++));
        p->flagAsCategory(LATER_CATEGORY);
        if (r.idle) {
            p->flagAsCategory(PopupCategoriesEnum::IDLE);
        }
        if (r.suppressed) {
            queue.suppressCategory(LATER_CATEGORY);
        }
        EXPECT_EQ(queue.displayPopup(p, true, r.bypass), r.expected)
            << "bypass " << r.bypass << " suppressed " << r.suppressed << " paused " << r.paused << " up "
            << r.popupUp << " idle " << r.idle;
        // Back to an idle, running queue with nothing waiting.
        queue.killAll();
        queue.enable();
        queue.unsuppressCategory(LATER_CATEGORY);
        queue.initialize(layer, transition);
        ASSERT_FALSE(queue.active());
    }
    queue.permanentlyDisable();
    // After permanent disabling the display is ignored, where a plain disable would have queued
    // it.
    EXPECT_EQ(queue.displayPopup(make("late")), "ignore");
    EXPECT_FALSE(queue.killPopup(make("late")));
}

// The main path: staged with its overlay below it, a second one queued, the kill's events in order,
// and the next one shown 1000/30 ms after the stage is cleared.
TEST_F(PopupManagerTest, OneAtATimeWithTheNextShownAfterTheRetryDelay) {
    r51core::Game::setAppWidth(800);
    r51core::Game::setAppHeight(600);
    auto p = make("p"), q = make("q");
    log.clear();
    EXPECT_EQ(queue.displayPopup(p), "display");
    EXPECT_EQ(
        log, (Log{"popupEvent_addedToStage p", "transitionStarted p", "on_show_popup p", "on_show_popup p"}));
    ASSERT_EQ(container->numChildren(), 2);
    EXPECT_EQ(container->getChildAt(0), p->overlayReference->display());
    EXPECT_EQ(container->getChildAt(1), p->display());
    // Fits a popup of 100 by 50 in the centre: (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275.
    EXPECT_DOUBLE_EQ(p->x(), 350);
    EXPECT_DOUBLE_EQ(p->y(), 275);
    EXPECT_TRUE(queue.isStaged(p));

    EXPECT_EQ(queue.displayPopup(q), "queue");
    time.advance(100);
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"p"}));

    log.clear();
    EXPECT_TRUE(queue.killPopup(p));
    EXPECT_FALSE(queue.killPopup(nullptr));
    // The popup leaves the stage, and the cleared stage is announced, before its own remove event.
    EXPECT_EQ(log, (Log{"transitionEnded p", "popupEvent_removedFromStage p", "stage fully cleared event p",
                        "popupEvent_remove p"}));
    EXPECT_TRUE(p->isDisposed());
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(queue.active());

    // Just short of 1000 / 30 = 33.33 ms; the next 0.1 passes it.
    time.advance(33.3);
    EXPECT_TRUE(queue.isQueued(q));
    time.advance(0.1);
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"q"}));
}

TEST_F(PopupManagerTest, AnIndependentPopupGoesOnTopOfTheOneUp) {
    auto p = make("p"), q = make("q");
    queue.displayPopup(p);
    queue.displayIndependantPopup(q, false);
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(container->getChildAt(container->numChildren() - 1), q->display());
    EXPECT_EQ(q->overlayReference, nullptr);
}

// Class position, then priority, then arrival: every entry into the queue takes a new arrival, so a
// popup that comes back goes behind its equals. Two unlisted classes compare by priority.
TEST_F(PopupManagerTest, TheQueueOrderIsTotalAndReEntryGoesBehindItsEquals) {
    queue.setClassSort({"popuptest::PopupA", "popuptest::PopupB"});
    auto blocker = make("blocker");
    queue.displayPopup(blocker);
    // In these names the letter gives the class and the digit the priority, where a lower number
    // goes first.
    auto c1 = make<PopupC>("c1", 1);
    auto d0 = make<PopupD>("d0", 0);
    auto b5 = make<PopupB>("b5", 5);
    auto a9 = make<PopupA>("a9", 9);
    auto b2 = make<PopupB>("b2", 2);
    auto b2late = make<PopupB>("b2late", 2);
    auto sub = make<NamedPopup>("unlisted", 0); // the base class of the listed ones is not listed
    for (const auto& p : std::vector<std::shared_ptr<NamedPopup>>{b2late, c1, d0, b5, a9, b2, sub}) {
        p->flagAsCategory(LATER_CATEGORY);
        ASSERT_EQ(queue.displayPopup(p), "queue");
    }
    // b2late leaves and comes back: it is now behind b2.
    queue.suppressCategory(NEVER_LATER_CATEGORY);
    // Flagged on this popup alone, so the suppression below reaches it and leaves the others
    // queued.
    b2late->flagAsCategory(NEVER_LATER_CATEGORY);
    queue.suppressCategory(NEVER_LATER_CATEGORY);
    EXPECT_FALSE(queue.isQueued(b2late));
    queue.unsuppressCategory(NEVER_LATER_CATEGORY);
    b2late->setMarkedForKill(false);
    EXPECT_EQ(queue.displayPopup(b2late), "queue");

    std::vector<std::string> shown;
    queue.killPopup(blocker);
    while (queue.numQueued() > 0 || queue.numStaged() > 0) {
        // More than one retry delay of 33.3 ms, so each round brings up the next popup.
        time.advance(40);
        ASSERT_EQ(queue.numStaged(), 1);
        shown.push_back(stagedNames()[0]);
        queue.killPopup(queue.stagedPopup());
    }
    // a9 leads despite its 9 because PopupA is listed first. Within PopupB, 2 comes before 5, and
    // b2late, once the first to arrive, now follows b2. The unlisted classes close the list: d0
    // and unlisted tie on 0 and keep their arrival order, then comes c1.
    EXPECT_EQ(shown, (std::vector<std::string>{"a9", "b2", "b2late", "b5", "d0", "unlisted", "c1"}));
}

TEST_F(PopupManagerTest, AHeadThatCannotShowHoldsBackTheRest) {
    auto blocker = make("blocker");
    queue.displayPopup(blocker);
    // first sorts ahead of second by priority 0 against 1, so it stands at the head of the queue.
    auto first = make("first", 0), second = make("second", 1);
    first->flagAsCategory(LATER_CATEGORY);
    queue.displayPopup(first);
    queue.displayPopup(second);
    queue.killPopup(blocker);
    // Suppressed while queued, so it leaves for the show-later list; the next popup goes up.
    queue.suppressCategory(LATER_CATEGORY);
    EXPECT_TRUE(queue.isShownLater(first));
    time.advance(40);
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"second"}));
    queue.killPopup(second);
    queue.unsuppressCategory(LATER_CATEGORY);
    time.advance(40);
    // Lifting the suppression was enough to bring first back; nothing displayed it again.
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"first"}));
}

// A queued or parked popup that is killed leaves its list: it never comes back later.
TEST_F(PopupManagerTest, KillingAQueuedOrParkedPopupTakesItOutOfItsList) {
    auto blocker = make("blocker");
    queue.displayPopup(blocker);
    auto queued = make("queued"), parked = make("parked");
    parked->flagAsCategory(LATER_CATEGORY);
    queue.suppressCategory(LATER_CATEGORY);
    ASSERT_EQ(queue.displayPopup(queued), "queue");
    ASSERT_EQ(queue.displayPopup(parked), "show_later");
    log.clear();
    EXPECT_TRUE(queue.killPopup(queued));
    EXPECT_TRUE(queue.killPopup(parked));
    // Neither was on stage, so no removedFromStage is logged, in contrast with killing a staged
    // popup.
    EXPECT_EQ(log, (Log{"transitionEnded queued", "popupEvent_remove queued", "transitionEnded parked",
                        "popupEvent_remove parked"}));
    EXPECT_FALSE(queue.isQueued(queued));
    EXPECT_FALSE(queue.isShownLater(parked));
    EXPECT_FALSE(queued->markedForKill());

    queue.killPopup(blocker);
    queue.unsuppressCategory(LATER_CATEGORY);
    // With the blocker gone and the category lifted, either popup would come up now if a list
    // still held it.
    time.advance(100);
    EXPECT_EQ(queue.numStaged(), 0);
    EXPECT_FALSE(queue.active());
}

// A staged popup of a suppressed category is killed (and disposed): it is dropped with a log line
// instead of being parked and staged again later without a display.
TEST_F(PopupManagerTest, SuppressingAStagedPopupKillsAndDropsIt) {
    auto logger = uitest::captureLog();
    for (const PopupCategory* category : {&LATER_CATEGORY, &NEVER_LATER_CATEGORY}) {
        auto up = make("up");
        up->flagAsCategory(*category);
        queue.displayPopup(up);
        queue.suppressCategory(*category);
        EXPECT_TRUE(up->isDisposed());
        EXPECT_EQ(queue.numStaged(), 0);
        EXPECT_FALSE(queue.isShownLater(up));
        queue.unsuppressCategory(*category);
        time.advance(100);
        EXPECT_EQ(queue.numStaged(), 0) << category->key();
        EXPECT_FALSE(queue.active());
    }
    EXPECT_EQ(logger->lines.size(), 1u);

    // Lifting a category that is not suppressed leaves the others suppressed.
    queue.suppressCategory(LATER_CATEGORY);
    queue.unsuppressCategory(NEVER_LATER_CATEGORY);
    EXPECT_TRUE(queue.isCategorySuppressed(&LATER_CATEGORY));
}

TEST_F(PopupManagerTest, TransitionsEndAtOnceAtTwentyFramesASecondOrBelow) {
    struct Case {
        double fps;
        bool useTransition;
        bool killed;
    };
    // 20 itself counts as too slow, and noTransition has the same effect at 60.
    for (const auto& c :
         {Case{60, true, false}, Case{20, true, true}, Case{0.01, true, true}, Case{60, false, true}}) {
        stage->setFrameRate(c.fps);
        auto p = make("p");
        if (!c.useTransition) {
            p->noTransition();
        }
        log.clear();
        queue.displayPopup(p);
        queue.killPopup(p);
        const auto kills = std::count(log.begin(), log.end(), "killTransition p");
        // The log covers both the display and the kill, so either two killed transitions are
        // expected or none.
        EXPECT_EQ(kills, c.killed ? 2 : 0) << c.fps;
    }
}

TEST_F(PopupManagerTest, TypeQueriesAndKillsByType) {
    auto a1 = make<PopupA>("a1"), a2 = make<PopupA>("a2"), queuedA = make<PopupA>("qa");
    auto b = make<PopupB>("b");
    queue.displayPopup(a1);
    // Independent, because with a1 up displayPopup would queue it, as happens to queuedA.
    queue.displayIndependantPopup(a2);
    queue.displayIndependantPopup(b);
    queue.displayPopup(queuedA);
    EXPECT_TRUE(queue.isTypeActive<PopupA>());
    EXPECT_EQ(queue.getStagedPopupOfType<PopupB>(), b);
    EXPECT_EQ(queue.getPopupWithView(a2->display().get()), a2);
    auto killed = queue.killPopupsOfType<PopupA>();
    ASSERT_EQ(killed.size(), 3u);
    // The kill covers stage and queue: staged popups come first in the order they went up, then
    // the queued one. b is untouched.
    EXPECT_EQ(killed[0], a1);
    EXPECT_EQ(killed[1], a2);
    EXPECT_EQ(killed[2], queuedA);
    EXPECT_EQ(stagedNames(), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(queue.isTypeActive<PopupA>(true));
}

TEST_F(PopupManagerTest, BeforeInitialiseTheQueueAnswersEmpty) {
    platform::ProcessReset::resetAll();
    // Fetched after the reset, so this manager has had no initialize; a kill does nothing and the
    // queries answer 0, false or empty.
    auto& fresh = PopupManager::instance();
    EXPECT_FALSE(fresh.initialized());
    fresh.killAll();
    EXPECT_EQ(fresh.numStaged(), 0);
    EXPECT_TRUE(fresh.getQueuedPopups().empty());
    EXPECT_FALSE(fresh.isTypeActive<PopupA>(true));
}

} // namespace
