/*
 * Checks how the object list fills, empties and refills its row of tiles, with fakes in place of
 * drawn clips. The fixture builds a FakeList whose factory hands out FakeTile objects, and a tile
 * has to arrive before the row can be ready. A found tile keeps the list's callback until
 * endFoundAnimation() runs it, so a test decides what happens while a tile is still leaving.
 * Countdowns run on virtual time, and the layout and event managers are singletons that SetUp
 * resets before each list is built.
 */
#include "vess/ui/hog/BaseObjectListLayOut.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "support/VirtualTime.h"
#include "vess/HOG/SceneFlowDouble.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace vess::testing {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using ui::hog::BaseObjectListLayOut;
using ui::hog::BaseSceneObjectTile;
using Strings = std::vector<std::string>;

// A tile whose clip is a frame label: the test ends its found animation by hand.
class FakeTile : public BaseSceneObjectTile {
public:
    FakeTile(ConstructionKey key, BaseObjectListLayOut* parent) : BaseSceneObjectTile(key, parent) {}

    std::string frame = "first";
    std::vector<std::string> calls;
    AnimateOutCB outCB;
    int outCalls = 0;

    // The assets arrived: the tile joins the row with its size and reports ready.
    void arrive(double w = 80) {
        // At the default width four tiles take 320 points, the sum on which the gap test builds
        // its cases.
        setSize(w, 40);
        parentSp->addChild(shared_from_this());
        setTileReady();
    }
    // Leaves the tile hidden, unmarked and blank before the callback runs, because the list may
    // refill and show the same tile from inside it. Clearing the tile afterwards would wipe out
    // the group that had just moved in.
    void endFoundAnimation() {
        _isAnimating = false;
        setVisible(false);
        setIsMarkedSpecial(false);
        frame = "empty";
        // The callback is taken out of the member first, so a new animOut() made during the call
        // keeps its own. After a cut-off the member is null and nothing is called.
        auto cb = std::move(outCB);
        outCB = nullptr;
        if (cb) {
            ++outCalls;
            cb(*this);
        }
    }
    // Steps one second at a time, matching the 1000 ms period of the countdown timers, so tick(8)
    // adds eight to the count of a running one.
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            platform::MainLoop::instance().advance(1000);
        }
    }

    // Both parts matter: an "idle" tile that a test has hidden is not active, nor is a visible one
    // still on "shine".
    [[nodiscard]] bool isActive() const override { return visible() && frame == "idle"; }
    void makeObjectTileSpecial(bool countdown, std::int32_t interval, std::int32_t full) override {
        // The bool is written as 1 or 0, so a countdown of 20 out of 20 is recorded as "special 1
        // 20 20".
        calls.push_back("special " + std::to_string(countdown) + " " + std::to_string(interval) + " " +
                        std::to_string(full));
        // A tile made special twice must not keep its earlier countdown running beside the new
        // one.
        stopTimer();
        if (countdown) {
            startTimer(interval);
        }
        _isMarkedSpecial = true;
    }
    void resumeSpecialTile(bool timed, std::int32_t left, std::int32_t full) override {
        calls.push_back("resume " + std::to_string(timed) + " " + std::to_string(left) + " " +
                        std::to_string(full));
        if (timed) {
            // Counts only the remaining ticks. Resumed with 12 of 20, the timer gets 12 repeats,
            // and after 3 more ticks 9 are left.
            startTimer(left);
        }
        _isMarkedSpecial = true;
    }
    // Shows the tile even if it was hidden, and parks the callback until the test ends the
    // animation.
    void animOut(AnimateOutCB cb) override {
        outCB = std::move(cb);
        _isAnimating = true;
        setVisible(true);
        frame = "shine";
    }
    void flipIn() override { calls.push_back("flipIn"); }
    void animIn() override {
        setVisible(true);
        frame = "idle";
    }
    void pauseTimer() override { calls.push_back("pauseTimer"); }
    void hideAfterAnimationComplete() override {
        // Cutting an animation off drops the callback without calling it, so the list hears
        // nothing of that find. A tile that is not animating keeps its frame label and is just
        // hidden.
        if (_isAnimating) {
            _isAnimating = false;
            outCB = nullptr;
            frame = "empty";
        }
        setVisible(false);
    }
    void applyGlow(std::uint32_t) override { calls.push_back("glow"); }
    void removeGlow() override {}
    void dispose() override {
        calls.push_back("dispose");
        BaseSceneObjectTile::dispose();
    }

protected:
    void stopTimer() override {
        // The tile may never have had a countdown, so the pointer is checked before it is used.
        if (_timer) {
            _timer->stop();
        }
        _timer.reset();
    }

private:
    void startTimer(std::int32_t ticks) {
        _timer = std::make_shared<platform::Timer>(1000, ticks);
        _timer->start();
    }
};

class FakeList : public BaseObjectListLayOut {
public:
    FakeList(ConstructionKey key, std::function<void()> cb) : BaseObjectListLayOut(key, std::move(cb)) {}
    using BaseObjectListLayOut::addToQueue;
    // Sends the factory call on to the base class, whose version throws; the test of the error
    // messages is the one that switches it on.
    bool abstractFactory = false;

    std::shared_ptr<BaseSceneObjectTile> getObjectListTile(BaseObjectListLayOut& holder) override {
        if (abstractFactory) {
            return BaseObjectListLayOut::getObjectListTile(holder);
        }
        return WaitingForAssetsSprite::create<FakeTile>(&holder);
    }
    // Stores the name as given, so shown() can be compared directly with what a test passed to
    // addItem().
    void loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) override {
        tile.addObjectNameToTile(name);
    }
};

class ObjectList : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last: the list is released while the virtual clock
    // still exists.
    testsupport::VirtualTime time;
    // The list receives a raw pointer to this double, so the fixture has to hold it for as long as
    // the list is in use.
    std::shared_ptr<hogtest::SceneFlowDouble> run = std::make_shared<hogtest::SceneFlowDouble>();
    std::shared_ptr<FakeList> list;
    int readyCalls = 0;
    int vanished = 0;
    platform::ScopedListener vanishListener;

    void SetUp() override {
        ui::UILayoutManager::instance().reset();
        managers::hog::HOGEventManager::instance().reset();
        tutorialtest::setReturningPlayersTutorialProgress();
        vanishListener = managers::hog::HOGEventManager::instance().addEventListener(
            events::hog::HogEvent::SLOT_VANISH, [this](platform::Event&) { ++vanished; });
    }
    void TearDown() override {
        // The listener captures the fixture, so it goes before the list is disposed and teardown
        // cannot change the count. A list that its test has already disposed is left alone.
        vanishListener.reset();
        if (list && !list->isDisposed()) {
            list->dispose();
        }
    }
    // Passing false leaves the tiles waiting, so a test can let them arrive one by one. Each call
    // replaces the list, and TearDown sees just the last one, which is why the looping tests
    // dispose theirs at the end of each round.
    void build(bool arrive = true) {
        list = WaitingForAssetsSprite::create<FakeList>([this] { ++readyCalls; });
        list->setRun(run.get(), nullptr);
        list->populateLayout();
        if (arrive) {
            for (std::size_t i = 0; i < list->tiles().size(); ++i) {
                tile(i).arrive();
            }
        }
    }
    // The downcast holds because the tiles come from FakeList's factory, which makes FakeTile
    // objects unless abstractFactory is set.
    FakeTile& tile(std::size_t i) { return static_cast<FakeTile&>(*list->tiles().at(i)); }
    Strings shown() {
        Strings out;
        for (const auto& t : list->tiles()) {
            // A visible tile without a current name reads "-", which keeps it apart from a hidden
            // one.
            out.push_back(t->visible() ? t->currentItemName().value_or("-") : "(hidden)");
        }
        return out;
    }
    // Uses at(), so asking for a name that was never registered throws instead of quietly adding
    // an empty record.
    const std::string& stateOf(const std::string& name) { return list->specialObjDictionary.at(name).state; }
};

TEST_F(ObjectList, FillsExactlyTheSlotCountAndDropsTheRest) {
    for (std::int32_t slots : {4, 5}) {
        SCOPED_TRACE(slots);
        run->slots = slots;
        // The fixture lives through both rounds, so the count from the round before has to be
        // cleared.
        readyCalls = 0;
        build(false);
        for (std::int32_t i = 0; i < slots; ++i) {
            tile(i).arrive();
            // Once, after the last slot, not before.
            EXPECT_EQ(i + 1 == slots ? 1 : 0, readyCalls);
        }
        // Offers two names more than there are slots. With four slots o0 to o3 are shown, and o4
        // and o5 find no place.
        for (int i = 0; i < slots + 2; ++i) {
            list->addItem({"o" + std::to_string(i)});
        }
        EXPECT_EQ(slots, list->numberOfVisibleTiles());
        EXPECT_EQ("o0", shown().front());
        EXPECT_EQ("o" + std::to_string(slots - 1), shown().back());
        EXPECT_EQ(nullptr, list->findSlotWithItemName("o" + std::to_string(slots)));
        list->dispose();
    }
}

TEST_F(ObjectList, TheNextGroupWaitsInTheFoundTilesQueueAndTakesItsSlot) {
    build();
    for (const char* n : {"a", "b", "c", "d"}) {
        list->addItem({n});
    }
    list->removeItem("a");
    EXPECT_TRUE(tile(0).isAnimating());
    // The found tile is the first free slot: the new group waits there and the tile still counts.
    list->addItem({"e1", "e2"});
    EXPECT_EQ(4, list->numberOfVisibleTiles());
    EXPECT_EQ(nullptr, list->findSlotWithItemName("e1"));
    EXPECT_EQ(0, vanished);
    // A second group finds no free slot while the queue waits.
    list->addItem({"f"});
    // Ending the animation raises the vanish event and hands the slot to the waiting group. The
    // tile holds both names and shows the first, "e1".
    tile(0).endFoundAnimation();
    EXPECT_EQ(1, vanished);
    EXPECT_EQ((Strings{"e1", "b", "c", "d"}), shown());
    EXPECT_EQ((Strings{"e1", "e2"}), tile(0).sceneObjItemNames());
    EXPECT_TRUE(tile(0).isActive());
    EXPECT_EQ(1, tile(0).outCalls);
    // The last find: the vanish event only after the exit animation.
    list->removeItem("e1");
    // A name that no tile shows takes nothing out, so the vanish count stays where it was.
    list->removeItem("nothing shown");
    EXPECT_EQ(1, vanished);
    tile(0).endFoundAnimation();
    EXPECT_EQ(2, vanished);
    // No group is waiting this time, so the slot stays empty. Had "f" been kept earlier, it would
    // have moved in and the count would be 4.
    EXPECT_EQ(3, list->numberOfVisibleTiles());
}

// A silhouette scene finds any active object, also one whose tile is filled but not shown yet: that
// tile still goes out and its vanish comes, or the module would wait for it for ever.
TEST_F(ObjectList, AFindWhoseTileIsNotShownYetStillTakesTheTileOut) {
    build();
    list->addItem({"a"});
    list->addItem({"b"});
    tile(1).setVisible(false);
    // Makes sure of the starting point: a lookup by name passes over the hidden tile, yet the
    // removal below must still reach it.
    ASSERT_EQ(nullptr, list->findSlotWithItemName("b"));
    list->removeItem("b");
    EXPECT_TRUE(tile(1).isAnimating());
    tile(1).endFoundAnimation();
    EXPECT_EQ(1, tile(1).outCalls);
    EXPECT_EQ(1, vanished);
    EXPECT_TRUE(tile(1).sceneObjItemNames().empty());
    EXPECT_EQ((Strings{"a", "(hidden)", "(hidden)", "(hidden)"}), shown());
}

TEST_F(ObjectList, EmptyingCutsAFoundAnimationOffWithoutItsCallback) {
    build();
    list->addItem({"a"});
    list->addItem({"b"});
    list->removeItem("a");
    list->addItem({"queued"});
    list->removeAllItems();
    EXPECT_FALSE(tile(0).outCB);
    // The fake's animation is ended although it was cut off. With its callback gone this changes
    // nothing in the list, and no vanish event follows.
    tile(0).endFoundAnimation();
    EXPECT_EQ(0, vanished);
    EXPECT_EQ((Strings{"(hidden)", "(hidden)", "(hidden)", "(hidden)"}), shown());
    EXPECT_EQ(0, list->numberOfVisibleTiles());
    // The queue went with the row: the next group takes the first slot at once.
    list->addItem({"c"});
    EXPECT_EQ("c", shown().front());
}

TEST_F(ObjectList, ATimedSpecialObjectKeepsItsTimeAcrossAnEmptying) {
    build();
    // Registered before its object is in the row, so the record waits as "tile_hidden" until a
    // fill brings the name.
    list->makeSceneObjectSpecial(true, 20, std::string("lamp"));
    EXPECT_EQ("tile_hidden", stateOf("lamp"));
    list->addItem({"cup"});
    list->addItem({"lamp"});
    EXPECT_EQ("tile_visible", stateOf("lamp"));
    EXPECT_EQ((Strings{"special 1 20 20"}), tile(1).calls);
    // Eight of 20 ticks pass, so the emptying stores 12 as the time left while interval_ini keeps
    // the full 20.
    tile(1).tick(8);
    list->removeAllItems();
    EXPECT_EQ("scene_paused", stateOf("lamp"));
    EXPECT_EQ(12, list->specialObjDictionary.at("lamp").interval);
    EXPECT_EQ(20, list->specialObjDictionary.at("lamp").interval_ini);
    EXPECT_FALSE(tile(1).isMarkedSpecial());
    // Shown again, in another slot: resumed with 12 of 20 left.
    list->addItem({"lamp"});
    EXPECT_EQ("scene_resumed", stateOf("lamp"));
    EXPECT_EQ("resume 1 12 20", tile(0).calls.back());
    // Time left is taken from the resumed timer: 12 less 3 ticks leaves 9.
    tile(0).tick(3);
    list->removeAllItems();
    EXPECT_EQ(9, list->specialObjDictionary.at("lamp").interval);
}

TEST_F(ObjectList, EmptyingByRecordState) {
    struct Case {
        const char* name;
        double interval;
        int ticks;      // counted by the tile's countdown before the emptying
        bool timerGone; // the countdown ran out (the tile has none left)
        bool found;
        const char* state;
        // Expected interval after the emptying: 20 less 8 is 12 for the running case, -1 stays for
        // an untimed record, an expired one keeps its 5, and a found one drops to 0.
        std::int32_t left;
    } cases[] = {
        {"timed, running", 20, 8, false, false, "scene_paused", 12},
        {"untimed", -1, 0, false, false, "scene_paused", -1},
        {"timed, expired", 5, 5, true, false, "tile_visible", 5},
        {"found", 20, 3, false, true, "scene_finished", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        list->makeSceneObjectSpecial(c.interval > 0, c.interval, std::string("lamp"));
        list->addItem({"lamp"});
        tile(0).tick(c.ticks);
        if (c.timerGone) {
            // The fake does not unmark itself when its timer runs out, so the test does it to
            // stand for an expired countdown.
            tile(0).setIsMarkedSpecial(false);
        }
        if (c.found) {
            list->markSpecialObjectAsFound("lamp", "scene_finished");
        }
        list->removeAllItems();
        EXPECT_EQ(c.state, stateOf("lamp"));
        EXPECT_EQ(c.left, list->specialObjDictionary.at("lamp").interval);
        list->addItem({"lamp"});
        // Only a paused record comes back special; an untimed one without a countdown.
        const bool resumed = std::string(c.state) == "scene_paused";
        EXPECT_EQ(resumed, tile(0).isMarkedSpecial());
        EXPECT_EQ(resumed && c.interval > 0, tile(0).timer() != nullptr);
        list->dispose();
    }
}

TEST_F(ObjectList, SpecialObjectsRegisteredEarlyTurnSpecialOnePerFill) {
    // Replaces the progress from SetUp with one where this tutorial is still unplayed, which lets
    // the state reach "CAN_START" once a special tile is filled.
    tutorialtest::setReturningPlayerWithout({"lsd_scene_tutorial"});
    build();
    list->makeSceneObjectSpecial(false, -1, std::string("cup"));
    list->makeSceneObjectSpecial(false, -1, std::string("key"));
    // The first registration wins.
    list->makeSceneObjectSpecial(true, 30, std::string("cup"));
    EXPECT_TRUE(list->sceneFlag);
    // A call without a name registers nothing and clears the scene flag.
    list->makeSceneObjectSpecial(false, 0, std::nullopt);
    EXPECT_FALSE(list->sceneFlag);
    EXPECT_EQ("NOT_STARTED", list->tutorialState);
    list->addItem({"key"});
    list->addItem({"rock"});
    list->addItem({"cup"});
    EXPECT_EQ((Strings{"special 0 -1 -1"}), tile(0).calls);
    EXPECT_TRUE(tile(1).calls.empty());
    // The interval is still -1, which shows that the later timed registration of 30 for "cup" was
    // ignored.
    EXPECT_EQ((Strings{"special 0 -1 -1"}), tile(2).calls);
    EXPECT_EQ("CAN_START", list->tutorialState);
    // A found special object stays unmarked when it is shown again.
    list->markSpecialObjectAsFound("key", "scene_finished");
    EXPECT_FALSE(tile(0).isMarkedSpecial());
    list->removeAllItems();
    list->addItem({"key"});
    EXPECT_FALSE(tile(0).isMarkedSpecial());
    EXPECT_EQ(0, list->specialObjDictionary.at("key").interval);
}

TEST_F(ObjectList, TheTutorialStateWaitsOnlyWhileTheSpecialTutorialIsUnplayed) {
    build();
    list->makeSceneObjectSpecial(false, -1, std::string("cup"));
    list->addItem({"cup"});
    // With the progress from SetUp the state does not move, although a special tile was filled
    // just as in the test above.
    EXPECT_EQ("NOT_STARTED", list->tutorialState);
}

TEST_F(ObjectList, StartOfPlayPausesThenFlipsInTheShownTiles) {
    build();
    list->addItem({"a"});
    list->addItem({"b"});
    list->waitForUserReady();
    EXPECT_FALSE(list->visible());
    // Tile 3 holds no object, so the pause goes to empty tiles as well as filled ones.
    EXPECT_EQ((Strings{"pauseTimer"}), tile(3).calls);
    list->removeItem("b");
    list->addItem({"c"}); // waits in the queue of the found tile
    list->animateInAllActiveTiles();
    EXPECT_TRUE(list->visible());
    EXPECT_EQ((Strings{"pauseTimer", "flipIn"}), tile(0).calls);
    // Tile 1 is still leaving with "c" in its queue and tile 2 is empty, so neither is flipped in.
    EXPECT_EQ((Strings{"pauseTimer"}), tile(1).calls);
    EXPECT_EQ((Strings{"pauseTimer"}), tile(2).calls);
}

TEST_F(ObjectList, GlowGoesToTheTileShowingTheName) {
    build();
    list->addItem({"a"});
    list->addItem({"b1", "b2"});
    // "b2" is the second name of its group, so the match is not limited to the name on show.
    list->applyGlow("b2", 0xFF0000);
    list->applyGlow("missing", 0xFF0000);
    EXPECT_TRUE(tile(0).calls.empty());
    EXPECT_EQ((Strings{"glow"}), tile(1).calls);
}

TEST_F(ObjectList, TheGapStaysBetweenMinusThirtyAndZero) {
    struct Case {
        double rowWidth;
        // The gap is the spare width shared by three spaces, then clamped. For 290 it is (290 -
        // 320) / 3 = -10; for 200 the result of -40 stops at -30; for 400 the positive share is
        // cut to 0.
        double gap;
    } cases[] = {{400, 0}, {320, 0}, {290, -10}, {200, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowWidth);
        build();
        for (const char* n : {"a", "b", "c", "d"}) {
            list->addItem({n});
        }
        list->setSize(c.rowWidth, 40);
        // Runs the pending layout now, so the positions read below belong to the new width.
        ui::UILayoutManager::instance().validateStack();
        EXPECT_DOUBLE_EQ(80 + c.gap, tile(1).x() - tile(0).x());
        EXPECT_DOUBLE_EQ(80 + c.gap, tile(3).x() - tile(2).x());
        list->dispose();
    }
}

TEST_F(ObjectList, ProgrammingErrorsThrowTheirMessages) {
    build();
    list->abstractFactory = true;
    try {
        static_cast<void>(list->getObjectListTile(*list));
        // Reached only when nothing was thrown, so a missing exception fails the test too.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("Abstract Method override in Child Class", e.what());
    }
    // A tile's queue takes one group at a time: the first call is accepted and the second must
    // throw.
    list->addToQueue(tile(0), {"x"});
    try {
        list->addToQueue(tile(0), {"y"});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("tried to add some objects in queue for a tile which already had queue", e.what());
    }
}

TEST_F(ObjectList, DisposeEmptiesQueuesTilesAndRecords) {
    build();
    list->addItem({"a"});
    list->removeItem("a");
    list->addItem({"b"});
    list->makeSceneObjectSpecial(false, -1, std::string("k"));
    // Holds its own reference, since disposing the list empties its tiles and the fake's call
    // record is read afterwards.
    auto first = list->tiles().front();
    list->dispose();
    EXPECT_TRUE(list->tiles().empty());
    EXPECT_TRUE(list->specialObjDictionary.empty());
    EXPECT_EQ("dispose", static_cast<FakeTile&>(*first).calls.back());
}

} // namespace
} // namespace vess::testing
