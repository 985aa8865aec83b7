// The world screen's renderer layers, its callback lists and its loaded sequence.
#include "vess/screens/WorldScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gpu/Quad.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/screens/MapScreenFixture.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace {

using vess::screens::WorldScreen;
using vess::worldengine::WorldObjectRenderer;

// A renderer that never loads, drawn as one small quad.
std::shared_ptr<WorldObjectRenderer> renderer(int layerIndex, const std::string& name = "") {
    auto r = WorldObjectRenderer::create();
    r->setLayerIndex(layerIndex);
    // An unnamed renderer is named after its layer index, so renderer(3) reads as "3" when
    // holderOrder lists a layer.
    r->setName(name.empty() ? std::to_string(layerIndex) : name);
    // Exactly one quad per renderer, so a holder's bakedQuadCount equals the number of renderers
    // baked into it.
    r->addChild(std::make_shared<platform::gpu::Quad>(4, 4));
    return r;
}

// The using-declarations republish these members as public, so the tests can inspect a layer's
// list and holder, pan, and run the shown callbacks without touches or a view. The 2 given to the
// constructor is the upper scale limit that the zoom test runs into.
class ProbeWorldScreen : public WorldScreen {
public:
    ProbeWorldScreen() : WorldScreen({"probe_world", false, false}, 0.5, 2) {}
    using WorldScreen::getListOfRenderers;
    using WorldScreen::getRendererSprite;
    using WorldScreen::panBy;
    using WorldScreen::runShownCallbacks;
};

class WorldScreenTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        // The base goes first because it creates gpuRoot, which the screen is attached to below.
        MapScreenTest::SetUp();
        screen = std::make_shared<ProbeWorldScreen>();
        screen->setParentDOC(gpuRoot);
    }
    void TearDown() override {
        // A registered view shares ownership of its screens, so the views are dropped before the
        // fixture's own reference, and both before the base takes the stage away.
        r51core::ui::ViewManager::instance().reset();
        screen.reset();
        MapScreenTest::TearDown();
    }
    // Reads the names from the holder's display children, not from the screen's list, so it
    // reports the order in which the renderers really stand. The holder is dereferenced unchecked,
    // so type must be one of the four layers, 1 to 4.
    [[nodiscard]] std::vector<std::string> holderOrder(int type) {
        std::vector<std::string> names;
        for (const auto& c : screen->getRendererSprite(type)->children()) {
            names.push_back(c->name());
        }
        return names;
    }
    std::shared_ptr<ProbeWorldScreen> screen;
};

TEST_F(WorldScreenTest, EachLayerStandsInAscendingLayerIndexWhateverTheOrderOfAdding) {
    // The four holders, background first.
    const auto& holders = screen->getContainer()->children();
    // Fatal on a mismatch, because the loop below indexes four entries.
    ASSERT_EQ(holders.size(), 4u);
    for (int type = 1; type <= 4; ++type) {
        // Types count from 1 and children from 0, so type 1 is the rearmost child and type 4 is
        // child 3.
        EXPECT_EQ(holders[std::size_t(type - 1)].get(), screen->getRendererSprite(type));
        EXPECT_FALSE(holders[std::size_t(type - 1)]->touchable());
    }

    struct Case {
        std::vector<int> adding;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{5, 1, 3}, {"1", "3", "5"}}, {{1, 3, 5}, {"1", "3", "5"}}, {{3, 5, 1}, {"1", "3", "5"}}};
    for (const auto& c : cases) {
        for (int type :
             {WorldScreen::BACKGROUND_OBJECT, WorldScreen::CONTENT_OBJECT, WorldScreen::OVERLAY_OBJECT}) {
            SCOPED_TRACE("layer " + std::to_string(type));
            // Keeps the renderers alive after the layer lets go of them, so their link to the
            // screen can still be read at the end of the round.
            std::vector<std::shared_ptr<WorldObjectRenderer>> made;
            for (int i : c.adding) {
                made.push_back(renderer(i));
                screen->addWorldObject(made.back(), type);
            }
            EXPECT_EQ(holderOrder(type), c.expected);
            EXPECT_EQ(made.front()->screen(), screen.get());
            // Adding one again only sorts again; it is listed once.
            made.front()->setLayerIndex(4);
            // The index changes but the name stays. In the second case the renderer named "1" now
            // has index 4 and belongs between 3 and 5; the check that follows is on the list's
            // length, which must stay 3 and not grow to 4.
            screen->addWorldObject(made.front(), type);
            EXPECT_EQ(screen->getListOfRenderers(type)->size(), 3u);
            screen->removeAllWorldObject(type);
            EXPECT_TRUE(holderOrder(type).empty());
            EXPECT_EQ(made.front()->screen(), nullptr);
        }
    }

    // Handed over sorted or not, a presorted list is taken as it is; an unknown type changes nothing.
    screen->addWorldObjects({renderer(9), renderer(2)}, WorldScreen::FOREGROUND_OBJECT, true);
    // An ascending sort would give 2, 9, so finding 9 first shows that the presorted flag skipped
    // the sort.
    EXPECT_EQ(holderOrder(WorldScreen::FOREGROUND_OBJECT), (std::vector<std::string>{"9", "2"}));
    screen->addWorldObject(renderer(7), 5);
    EXPECT_EQ(screen->getListOfRenderers(5), nullptr);
    // 0 and 5 lie just outside the valid types 1 to 4, one at either end; both conversions answer
    // with an empty optional instead of a point.
    EXPECT_FALSE(screen->globalToLocalForLayer(0, {1, 1}).has_value());
    EXPECT_FALSE(screen->localToGlobalForLayer(5, {1, 1}).has_value());
}

TEST_F(WorldScreenTest, RemovingTakesOnlyWhatTheLayerListsAndNeverDisposes) {
    auto a = renderer(1, "a");
    auto b = renderer(2, "b");
    screen->addWorldObject(a);
    screen->addWorldObject(b, WorldScreen::FOREGROUND_OBJECT);
    // Without a type, adding and removing both mean the content layer. As b is listed in the
    // foreground, it must keep its place and its link to the screen.
    screen->removeWorldObject(b); // not in the content layer
    EXPECT_EQ(b->screen(), screen.get());
    EXPECT_EQ(holderOrder(WorldScreen::FOREGROUND_OBJECT), (std::vector<std::string>{"b"}));
    screen->removeWorldObject(a);
    EXPECT_EQ(a->screen(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    // Removal clears the link and the parent but leaves the renderer usable, since whoever made it
    // still owns it.
    EXPECT_FALSE(a->isDisposed());

    // Points through a layer: the container's pan and zoom are undone.
    screen->setScale(2);
    screen->panBy(100, 50);
    platform::Point into;
    // With scale 2 and a pan of (100, 50), x is (300 - 100) / 2 = 100 and y is (250 - 50) / 2 =
    // 100. The optional third argument receives the same point. The way back gives 100 * 2 + 100 =
    // 300.
    auto local = screen->globalToLocalForLayer(WorldScreen::CONTENT_OBJECT, {300, 250}, &into);
    ASSERT_TRUE(local.has_value());
    EXPECT_DOUBLE_EQ(local->x, 100);
    EXPECT_DOUBLE_EQ(into.y, 100);
    auto back = screen->localToGlobalForLayer(WorldScreen::CONTENT_OBJECT, *local);
    EXPECT_DOUBLE_EQ(back->x, 300);

    // A screen that goes leaves no link to itself in the renderers it held.
    screen.reset();
    // b was still listed in the foreground when the screen went, so the link has to be cleared by
    // the screen's destruction; otherwise it would point at freed memory.
    EXPECT_EQ(b->screen(), nullptr);
}

TEST_F(WorldScreenTest, AFlattenedHolderIsBakedAgainOnAddAndOnRemoval) {
    auto* holder = screen->getRendererSprite(WorldScreen::CONTENT_OBJECT);
    auto a = renderer(1);
    screen->addWorldObject(a);
    // Baking captures the children present at this moment. A later add or removal therefore has to
    // bake again, and the count follows the layer: 1, 2, 1, 0.
    holder->flatten();
    EXPECT_EQ(holder->bakedQuadCount(), 1u);
    auto b = renderer(2);
    screen->addWorldObject(b);
    EXPECT_EQ(holder->bakedQuadCount(), 2u);
    screen->removeWorldObject(a);
    EXPECT_EQ(holder->bakedQuadCount(), 1u) << "the removed renderer is no longer drawn";
    screen->removeAllWorldObject();
    EXPECT_EQ(holder->bakedQuadCount(), 0u);
    // Emptying the layer leaves it flattened, with nothing baked.
    EXPECT_TRUE(holder->isFlattened());

    // An unbaked holder stays unbaked.
    auto* fg = screen->getRendererSprite(WorldScreen::FOREGROUND_OBJECT);
    screen->addWorldObject(renderer(3), WorldScreen::FOREGROUND_OBJECT);
    EXPECT_FALSE(fg->isFlattened());
}

// Owners whose callbacks answer as they are told, writing down their runs.
struct Listener : std::enable_shared_from_this<Listener> {
    std::string name;
    // Borrowed from the fixture, which must outlive the listener.
    std::vector<std::string>* log;
    // What shown() returns: true lets the run go on to the next callback, false ends it.
    bool answer = true;
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    bool shown() {
        log->push_back(name);
        return answer;
    }
    void silent() { log->push_back(name + " (no answer)"); }
};

TEST_F(WorldScreenTest, ShownCallbacksRunFromTheHighestPriorityWhileEachAnswersTrue) {
    auto island = std::make_shared<Listener>("island 110", &log);
    auto setup = std::make_shared<Listener>("default setup 1", &log);
    auto building = std::make_shared<Listener>("building 120", &log);
    auto other = std::make_shared<Listener>("other 1", &log);
    // The screen gets a plain pointer, but Listener derives from enable_shared_from_this, so the
    // owner can be tracked without being kept alive. That matters further down, where an owner is
    // destroyed while its callback is still listed.
    screen->appendOnShownCBF(setup.get(), &Listener::shown, 1);
    screen->appendOnShownCBF(island.get(), &Listener::shown, 110);
    // Same priority as the default setup but appended later. Among equals the later one runs
    // first, so "other 1" comes before "default setup 1".
    screen->appendOnShownCBF(other.get(), &Listener::shown, 1);
    screen->appendOnShownCBF(building.get(), &Listener::shown, 120);
    screen->appendOnShownCBF(island.get(), &Listener::shown, 500); // once by identity, priority kept

    struct Case {
        const char* what;
        bool buildingAnswer, islandAnswer;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"all answer true", true, true, {"building 120", "island 110", "other 1", "default setup 1"}},
        {"the building ends the run", false, true, {"building 120"}},
        {"the island ends the run", true, false, {"building 120", "island 110"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        building->answer = c.buildingAnswer;
        island->answer = c.islandAnswer;
        log.clear();
        screen->runShownCallbacks();
        EXPECT_EQ(log, c.ran);
    }

    // One that answers nothing ends the run as false does.
    building->answer = true;
    island->answer = true;
    // A second method of the same owner is an entry of its own. At 115 it falls between the
    // building at 120 and the island's shown() at 110, which is therefore not reached.
    screen->appendOnShownCBF(island.get(), &Listener::silent, 115);
    log.clear();
    screen->runShownCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"building 120", "island 110 (no answer)"}));
    screen->removeOnShownCBF(island.get(), &Listener::silent);

    // A callback may remove itself while the list runs; an owner that is gone is skipped.
    std::uint64_t self = 0;
    // The lambda must capture self by reference: the id is known only once the append has
    // returned, and a copy would still hold 0 when the callback removes itself.
    self = screen->appendOnShownCBF(
        [&] {
            log.push_back("once 200");
            screen->removeOnShownCBF(self);
            return true;
        },
        200);
    // This was the last reference, so the listener is destroyed without having been removed from
    // the screen's list.
    other.reset();
    log.clear();
    screen->runShownCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"once 200", "building 120", "island 110", "default setup 1"}));
    log.clear();
    screen->removeOnShownCBF(setup.get(), &Listener::shown);
    screen->removeOnShownCBF(setup.get(), &Listener::shown); // an absent one changes nothing
    screen->runShownCallbacks();
    // "once 200" is missing from this second run, which confirms that its removal of itself took
    // effect.
    EXPECT_EQ(log, (std::vector<std::string>{"building 120", "island 110"}));
}

// Each load ends the transition under way and, in the current view only, runs the shown callbacks;
// the view switch takes the world HUD off its layer and puts it on again around it.
TEST_F(WorldScreenTest, TheLoadedSequenceRepeatsAndRunsTheShownCallbacksOnlyForTheCurrentView) {
    // Must come before the first view switch, or the HUD's first arrival would not be logged.
    watchTheWorldHud();
    auto island = std::make_shared<Listener>("shown", &log);
    screen->appendOnShownCBF(island.get(), &Listener::shown, 110);
    platform::ListenerHandle ready =
        screen->addEventListener(WorldScreen::READY, [&](platform::Event&) { log.push_back("READY"); });
    auto& views = r51core::ui::ViewManager::instance();
    views.registerView("world_view", std::make_shared<r51core::ui::View>(
                                         std::vector<std::shared_ptr<r51core::ui::Screen>>{screen}));
    auto elsewhere = std::make_shared<ProbeWorldScreen>();
    views.registerView("other_view", std::make_shared<r51core::ui::View>(
                                         std::vector<std::shared_ptr<r51core::ui::Screen>>{elsewhere}));
    ASSERT_TRUE(views.switchToView("other_view"));
    // There is no removal here because the HUD was on no layer before the first switch.
    EXPECT_EQ(log, (std::vector<std::string>{"world HUD added"}));
    startTransitionTo("world");
    // Drops whatever starting the transition logged, so the next comparison holds just what the
    // load causes.
    log.clear();

    // Loaded while another view is current: no shown callbacks until it is switched in.
    screen->setIsLoaded(true);
    EXPECT_EQ(log, (std::vector<std::string>{"READY", "transition to world complete"}));
    log.clear();
    ASSERT_TRUE(views.switchToView("world_view"));
    // The shown callbacks run after the HUD is back on its layer, so a callback can count on
    // finding it there.
    EXPECT_EQ(log, (std::vector<std::string>{"world HUD removed", "world HUD added", "shown"}));
    EXPECT_TRUE(screen->isDraggingActive());

    for (int round = 0; round < 2; ++round) {
        startTransitionTo("world " + std::to_string(round));
        log.clear();
        screen->setIsLoaded(true);
        EXPECT_EQ(log, (std::vector<std::string>{
                           "READY", "transition to world " + std::to_string(round) + " complete", "shown"}));
    }
    log.clear();
    screen->setIsLoaded(true);
    EXPECT_EQ(log, (std::vector<std::string>{"READY", "shown"})) << "no transition under way";
    log.clear();
    ASSERT_TRUE(views.switchToView("other_view"));
    EXPECT_EQ(log, (std::vector<std::string>{"world HUD removed", "world HUD added"}));
    EXPECT_FALSE(screen->isDraggingActive());
    ready.remove();
}

TEST_F(WorldScreenTest, CameraCallbacksFollowEveryMoveAndEveryZoomAssignment) {
    auto follow = std::make_shared<Listener>("", &log);
    // Kept apart from the fixture's log, which also receives pan_started and pan_ended from the
    // event bus. The callbacks below use the comma operator to write their entry and still answer
    // true.
    std::vector<std::string> order;
    (void)screen->appendOnPanCBF([&] { return order.push_back("pan 5"), true; }, 5);
    (void)screen->appendOnPanCBF([&] { return order.push_back("pan 0"), true; });
    (void)screen->appendOnZoomCBF([&] { return order.push_back("zoom"), true; });
    (void)screen->appendOnPanBeginCBF([&] { return order.push_back("begin"), true; });
    (void)screen->appendOnPanEndCBF([&] { return order.push_back("end"), true; });
    screen->panBy(10, 0);
    // The reverse of the shown callbacks, which start from the highest priority. A pan callback
    // appended without a priority gets 0 and so precedes the one at 5.
    EXPECT_EQ(order, (std::vector<std::string>{"pan 0", "pan 5"})) << "lowest priority first";

    order.clear();
    screen->setScale(2);
    screen->setScale(9); // at the limit already: still a zoom assignment
    // The exact list also shows that setting the scale runs no pan callbacks.
    EXPECT_EQ(order, (std::vector<std::string>{"zoom", "zoom"}));

    order.clear();
    screen->animateZoomAndPosition(1, 0, 0, 0.5);
    advance(600);
    // One move adds two entries, "pan 0" and "pan 5", so more than four means the camera moved
    // over several frames rather than in a single jump.
    ASSERT_GT(order.size(), 4u);
    EXPECT_EQ(std::count(order.begin(), order.end(), "zoom"), 0) << "an animated zoom runs no zoom callbacks";

    // The touch callbacks come with the pan events.
    screen->preSwitchTo([](r51core::ui::Screen&) {});
    // The screen is in no view here, so the test makes the two switch calls itself; dragging has
    // to be active before the drag below.
    screen->postSwitchTo();
    order.clear();
    log.clear();
    // In steps of at most 20 pixels, x goes 100, 120, 140 and y does not change. That makes two
    // moves, hence two "pan 0" entries between "begin" and "end".
    drag(100, 100, 140, 100);
    EXPECT_EQ(order.front(), "begin");
    EXPECT_EQ(order.back(), "end");
    EXPECT_EQ(std::count(order.begin(), order.end(), "pan 0"), 2);
}

} // namespace
