// The gameplay controller on a scene of named quads, a top HUD whose tiles the test plays out and
// the virtual clock: the quadrant sets, what the list shows, every find and the module's end.
#include "vess/HOG/controllers/HogBaseGamePlayController.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "vess/HOG/ScenePlayFixture.h"
#include "vess/HOG/controllers/NormalHogGamePlayController.h"
#include "vess/HOG/ui/QuadrantMiniMapTile.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/events/hog/HogEvent.h"

namespace {

using vess::events::hog::HogEvent;
using vess::HOG::controllers::HogBaseGamePlayController;
using vess::HOG::controllers::NormalHogGamePlayController;
using Names = std::vector<std::string>;

// The controller with its flights and its end written down instead of run.
class Probe : public NormalHogGamePlayController {
public:
    using NormalHogGamePlayController::NormalHogGamePlayController;
    // Each entry is the object's name, a "#" and the count passed in, so a first find of "a" reads
    // "a#1".
    Names flown;
    // Counts calls of the overridden endModule(), while the fixture's moduleEnded counts the
    // events heard on the bus; a test can so tell one from the other.
    int ends = 0;
    Names ticks;

protected:
    // Replaces the flight with a note of its arguments, so a find completes without an animation
    // to wait for.
    void initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount) override {
        flown.push_back(object->name() + "#" + std::to_string(foundCount));
    }
    // Since the real end is not run, the override sends MODULE_ENDED itself; without it the
    // listeners on the bus would hear nothing.
    void endModule() override {
        ++ends;
        HogEvent ended(HogEvent::MODULE_ENDED);
        vess::managers::hog::HOGEventManager::instance().dispatchEvent(ended);
    }
};

// Tests work in a fixed order: place() fills the scene and the object map, build() makes the
// controller from both, then find() and vanish() drive it through the bus and the tiles.
class ControllerTest : public sceneplaytest::ScenePlayTest {
protected:
    void SetUp() override {
        ScenePlayTest::SetUp();
        // The scene art's bounds: 0, 0 to 1000 x 800, mid-lines at 500 and 400.
        object("backdrop", 0, 0, 1000, 800);
        makeHud();
        auto& bus = vess::managers::hog::HOGEventManager::instance();
        // A switch is noted as text, region first and then the time since t0, so region 3 after
        // 600 ms reads "3 at 600". The any_cast throws if the event carries anything but an int.
        listeners.emplace_back(bus.addEventListener(HogEvent::SWITCH_REGION, [this](platform::Event& e) {
            switches.push_back(std::to_string(std::any_cast<int>(static_cast<HogEvent&>(e).params())) +
                               " at " + std::to_string(static_cast<long>(time.clock().nowMs() - t0)));
        }));
        listeners.emplace_back(
            bus.addEventListener(HogEvent::MODULE_ENDED, [this](platform::Event&) { ++moduleEnded; }));
        // Taken last, so the switch times count from the end of the set-up.
        t0 = time.clock().nowMs();
    }
    void TearDown() override {
        // The controller goes first, then the test's own listeners, and the base class last, so
        // neither outlives what the base set up.
        controller.reset();
        listeners.clear();
        ScenePlayTest::TearDown();
    }
    // Objects of 20 x 20 with their centres at the given points; each its own title unless given.
    void place(const std::vector<std::tuple<std::string, double, double>>& centres,
               const std::vector<std::pair<std::string, std::string>>& sharedTitles = {}) {
        std::vector<std::pair<std::string, std::string>> titled;
        for (const auto& [name, cx, cy] : centres) {
            // The quad is placed by its corner: a centre of 100, 100 gives a quad from 90 to 110
            // on both axes.
            object(name, cx - 10, cy - 10, 20, 20);
            auto record = std::make_shared<backend::VO::SceneObjectVO>();
            // The record's name carries "_1" while the quad and the map key use the bare name;
            // titles are looked up by the record's name.
            record->name = name + "_1";
            objects[name] = record;
            std::string title = name;
            // A name found in sharedTitles takes that title, the last match winning; a name not
            // found there stays its own title.
            for (const auto& [n, t] : sharedTitles) {
                if (n == name) {
                    title = t;
                }
            }
            titled.emplace_back(name + "_1", title);
        }
        titles(titled);
    }
    // The scene back to its backdrop, without a controller.
    void clearScene() {
        // The controller was built on these objects, so it goes before they are taken away.
        controller.reset();
        // Children are removed from the end, which leaves child 0, the backdrop, and with it the
        // scene's bounds and mid-lines.
        while (root->numChildren() > 1) {
            root->removeChildAt(root->numChildren() - 1);
        }
        objects.clear();
        auto& flow = vess::HOG::managers::HogManager::instance();
        flow.clearObjects();
        list->removeAllItems();
        switches.clear();
        // The clock is not set back between cases, so the zero point moves up to it instead.
        t0 = time.clock().nowMs();
    }
    // The new controller is made before the assignment drops an old one, so both would exist for a
    // moment; a test that builds repeatedly calls clearScene() first.
    void build() { controller = HogBaseGamePlayController::create<Probe>(objects, parts()); }
    void find(const std::string& name) {
        // The find enters as an event on the bus, so the controller's own listener and the steps
        // behind it run, not a shortcut.
        HogEvent selected(HogEvent::OBJECT_SELECT_EVENT, root->getChildByName(name));
        vess::managers::hog::HOGEventManager::instance().dispatchEvent(selected);
    }
    // The tile of the last find plays out.
    void vanish() {
        // Walks by index and reads the size again on each pass, so the loop stays in range if a
        // tile playing out changes the list.
        for (std::size_t i = 0; i < list->tiles().size(); ++i) {
            if (tile(i).vanishing()) {
                tile(i).vanish();
            }
        }
    }
    [[nodiscard]] static Names
    namesOf(const std::vector<std::shared_ptr<platform::gpu::DisplayObject>>& list) {
        Names out;
        for (const auto& o : list) {
            out.push_back(o->name());
        }
        return out;
    }
    Names remaining() {
        // Objects not yet given a tile. Both this and current() read the shared HogManager, not
        // the controller, and return copies that later finds do not alter.
        return namesOf(vess::HOG::managers::HogManager::instance().lstAllRemainingObjects());
    }
    Names current() { return namesOf(vess::HOG::managers::HogManager::instance().currObjects()); }
    Names quadrants() {
        Names out;
        // The sets are listed clockwise from the top left, which matches the region numbers 0 to 3
        // used in the tests.
        for (const auto* set : {&controller->topLeftObjects, &controller->topRightObjects,
                                &controller->bottomRightObjects, &controller->bottomLeftObjects}) {
            std::string names;
            for (const auto& n : *set) {
                // Names are joined in the set's own order with commas, so an empty quadrant gives
                // an empty string.
                names += (names.empty() ? "" : ",") + n;
            }
            out.push_back(names);
        }
        return out;
    }

    HogBaseGamePlayController::ObjectMap objects;
    std::unique_ptr<Probe> controller;
    std::vector<platform::ScopedListener> listeners;
    Names switches;
    int moduleEnded = 0;
    double t0 = 0;
};

// The centre decides, not the corner: "c" spans 390 to 410 across the horizontal mid-line and
// still counts as top. "e" lies one unit past both lines and so falls bottom right.
TEST_F(ControllerTest, ObjectsFallIntoQuadrantsByTheirCentreWithTheMidLinesLeftAndTop) {
    place({{"a", 100, 100},
           {"b", 500, 100}, // on the vertical mid-line: left
           {"c", 900, 400}, // on the horizontal mid-line: top
           {"d", 500, 400}, // on both: top left
           {"e", 501, 401},
           {"f", 100, 700}});
    build();
    EXPECT_EQ(quadrants(), (Names{"a,b,d", "c", "e", "f"}));
}

TEST_F(ControllerTest, AQuadrantWithoutObjectsIsTickedAtOnceAndAnotherOnTheFindThatEmptiesIt) {
    auto map = sceneplaytest::WaitingForAssetsSprite::create<sceneplaytest::DrawnMiniMap>();
    place({{"a", 100, 100}, {"b", 900, 100}});
    // build() uses the parts as they come, so this test makes the controller itself to hand in its
    // own mini map.
    auto p = parts();
    p.zoomMiniMap = map;
    controller = HogBaseGamePlayController::create<Probe>(objects, p);
    auto ticked = [&map] {
        Names out;
        for (int q = 0; q < 4; ++q) {
            out.push_back(map->tileOfQuadrant(q)->hasTick() ? "tick" : "-");
        }
        return out;
    };
    // The tiles' pictures may not be in: a tick asked for early counts once they are.
    vess::ui::UILayoutManager::instance().validateStack();
    // "a" and "b" fill quadrants 0 and 1, so 2 and 3 are empty from the start and carry their
    // ticks before any find.
    EXPECT_EQ(ticked(), (Names{"-", "-", "tick", "tick"}));
    find("b");
    EXPECT_EQ(ticked(), (Names{"-", "tick", "tick", "tick"})) << "whole-scene view: ticked on its last find";
    map->dispose();
}

TEST_F(ControllerTest, NamesakesShareOneTileWholeAndOnlyThoseOfTheQuadrantInView) {
    place({{"cup", 100, 100}, {"mug", 900, 100}, {"jar", 120, 120}, {"pen", 900, 700}},
          {{"cup", "Cup"}, {"mug", "Cup"}, {"jar", "Cup"}});
    build();
    // Checks that the shared title reached the record; without it the grouping below would prove
    // nothing.
    ASSERT_EQ(objects["mug"]->title(), "Cup");
    // The whole scene: all three namesakes in one tile, the pen in another, whichever came first.
    auto tiles = shown();
    // The order of the tiles is not fixed in advance, so they are sorted; "-" sorts before
    // letters, which puts the empty tiles first.
    std::sort(tiles.begin(), tiles.end());
    EXPECT_EQ(tiles, (Names{"-", "-", "cup+mug+jar", "pen"}));

    controller->cullItemsInRegion(HogBaseGamePlayController::TOP_LEFT);
    EXPECT_EQ(shown(), (Names{"cup+jar", "-", "-", "-"})) << "the mug stays behind in its quadrant";
    controller->cullItemsInRegion(HogBaseGamePlayController::TOP_RIGHT);
    EXPECT_EQ(shown(), (Names{"mug", "-", "-", "-"}));
}

TEST_F(ControllerTest, WithFourTilesAndTwoObjectsTheListShowsTwoAndStops) {
    place({{"a", 100, 100}, {"b", 900, 700}});
    build();
    auto tiles = shown();
    std::sort(tiles.begin(), tiles.end());
    EXPECT_EQ(tiles, (Names{"-", "-", "a", "b"}));
    // An object leaves the remaining list once a tile shows it, so with both shown nothing is left
    // over.
    EXPECT_TRUE(remaining().empty());
    EXPECT_EQ(controller->numObjectsToFind(), 2);
}

TEST_F(ControllerTest, AQuadrantFillsInListOrderWhichAZoomOutAndInChanges) {
    // The seed makes the run repeatable, but the expected orders are still worked out from the
    // live lists, not written down.
    platform::Random::instance().seed(7);
    place({{"a", 100, 100},
           {"b", 150, 100},
           {"c", 200, 100},
           {"d", 250, 100},
           {"e", 300, 100},
           {"f", 350, 100}});
    build();
    // A move into the quadrant puts the shown ones behind those left over, then fills in that order.
    auto nextFill = [this] {
        Names order = remaining();
        for (const auto& n : current()) {
            order.push_back(n);
        }
        order.resize(4);
        return order;
    };
    // Worked out before the move, because the move itself rewrites both lists it reads.
    Names expected = nextFill();
    controller->cullItemsInRegion(HogBaseGamePlayController::TOP_LEFT);
    EXPECT_EQ(shown(), expected);
    const Names before = shown();
    controller->cullItemsInRegion(HogBaseGamePlayController::FULL_SCENE);
    ASSERT_EQ(remaining().size(), 2U) << "four of the six refilled the whole scene's list";
    expected = nextFill();
    controller->cullItemsInRegion(HogBaseGamePlayController::TOP_LEFT);
    EXPECT_EQ(shown(), expected);
    EXPECT_NE(shown(), before) << "the zoom out and in changed the order";
}

TEST_F(ControllerTest, TheLastFindOfAQuadrantSwitchesTo600MsLaterToTheNextQuadrantWithObjects) {
    struct Case {
        const char* what;
        std::vector<std::tuple<std::string, double, double>> objects;
        std::int32_t region;
        Names finds;
        Names switches;
    };
    // The search goes upwards and wraps: from 1 it passes the empty 2 and takes 3, although 0 has
    // an object too. With no object left anywhere there is no switch at all.
    const std::vector<Case> cases = {
        {"from 1 the next with objects is 3",
         {{"a", 900, 100}, {"b", 100, 700}, {"c", 100, 100}},
         1,
         {"a"},
         {"3 at 600"}},
        {"from 3 round to 0", {{"a", 100, 700}, {"b", 100, 100}}, 3, {"a"}, {"0 at 600"}},
        {"the module's last object", {{"a", 900, 100}}, 1, {"a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearScene();
        place(c.objects);
        build();
        controller->cullItemsInRegion(c.region);
        for (const auto& f : c.finds) {
            find(f);
        }
        // 599 ms and then 1 ms pin the switch to exactly 600; a single longer step would not show
        // one that came early.
        time.advance(599);
        EXPECT_TRUE(switches.empty());
        time.advance(1);
        EXPECT_EQ(switches, c.switches);
    }
}

TEST_F(ControllerTest, APendingRegionSwitchGoesWithTheModulesController) {
    place({{"a", 900, 100}, {"b", 100, 700}});
    build();
    controller->cullItemsInRegion(HogBaseGamePlayController::TOP_RIGHT);
    // Empties quadrant 1 while "b" still waits in quadrant 3, which is what sets a switch going.
    find("a");
    EXPECT_TRUE(controller->switchPending());
    controller.reset();
    // Well past the 600 ms delay, so a timer that outlived the controller would have fired by now.
    time.advance(1000);
    EXPECT_TRUE(switches.empty()) << "it must not move the next module's camera";
}

TEST_F(ControllerTest, EveryFindRunsItsStepsAndTheModuleEndsOnceWhenItsLastTileHasVanished) {
    place({{"a", 100, 100}, {"b", 900, 700}, {"c", 900, 100}, {"d", 100, 700}, {"e", 500, 300}});
    build();
    EXPECT_EQ(current().size(), 4U);
    EXPECT_EQ(remaining().size(), 1U);
    // Which four of the five are shown first is not fixed, so the name is read from the list, and
    // copied because the find changes that list.
    const std::string first = current().front();
    find(first);
    EXPECT_EQ(controller->flown, Names{first + "#1"});
    EXPECT_EQ(controller->numFound(), 1);
    EXPECT_TRUE(controller->foundObjects().contains(first));
    EXPECT_EQ(current().size(), 4U) << "the fifth took the found one's place";
    EXPECT_TRUE(remaining().empty());
    EXPECT_EQ(hud->foundCountText().find('1'), 0U) << hud->foundCountText();
    vanish();
    EXPECT_EQ(moduleEnded, 0);
    // current() returns a copy, so the loop keeps its four names while each find alters the live
    // list.
    for (const auto& name : current()) {
        find(name);
    }
    EXPECT_EQ(controller->numFound(), 5);
    EXPECT_EQ(moduleEnded, 0) << "not at the last tap";
    vanish();
    EXPECT_EQ(moduleEnded, 1);
    EXPECT_EQ(controller->ends, 1);
    // One more vanish after the end must not end the module a second time.
    HogEvent again(HogEvent::SLOT_VANISH);
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(again);
    EXPECT_EQ(moduleEnded, 1) << "once";
}

TEST_F(ControllerTest, AModuleWithMoreThan500MatchingObjectsEndsAfter500Finds) {
    std::vector<std::tuple<std::string, double, double>> many;
    // One object more than the 500 the module asks for, with distinct names and so no shared
    // tiles. Their centres run from 100 to 600 and cross the mid-line at 500.
    for (int i = 0; i < 501; ++i) {
        many.emplace_back("o" + std::to_string(i), 100 + i, 100);
    }
    place(many);
    build();
    EXPECT_EQ(controller->numObjectsToFind(), 500);
    for (int i = 0; i < 500; ++i) {
        find(current().front());
        vanish();
    }
    EXPECT_EQ(moduleEnded, 1);
    EXPECT_EQ(controller->numFound(), 500);
}

TEST_F(ControllerTest, AModuleWhoseArtHoldsNoneOfItsObjectsEndsAtOnce) {
    // The record goes into the map but no quad goes into the scene, so nothing matches and there
    // are no finds that could bring the end.
    auto record = std::make_shared<backend::VO::SceneObjectVO>();
    record->name = "ghost_1";
    objects["ghost"] = record;
    build();
    EXPECT_EQ(controller->numObjectsToFind(), 0);
    EXPECT_EQ(moduleEnded, 0) << "not inside the flow's own set-up";
    // The end is put off to the clock, so the smallest step is enough to run it.
    time.advance(1);
    EXPECT_EQ(controller->ends, 1);
    EXPECT_EQ(moduleEnded, 1);
}

TEST_F(ControllerTest, TheScoreOnTheBusRollsTheHudsScore) {
    place({{"a", 100, 100}});
    build();
    HogEvent score(HogEvent::SCORE_UPDATED_EVENT, std::int32_t{120});
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(score);
    // Ten frames at 60 a second come to about 167 ms, within which the rolling score has to arrive
    // at 120.
    for (int i = 0; i < 10; ++i) {
        time.advance(1000.0 / 60);
    }
    EXPECT_EQ(hud->shownScore(), 120);
}

} // namespace
