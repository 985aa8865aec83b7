// Tap and hover routing through the r-tree, with renderers whose exact test the test decides.
#include "vess/worldengine/collision/HitTestHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "r51/assetdata/data/AssetData.h"
#include "support/VirtualTime.h"
#include "vess/audio/SoundPipeline.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace {

using vess::entities::WorldObjectEntity;
using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;
using vess::worldengine::collision::HitTestHandler;

// A renderer of 100 x 100 whose load ends when the test says so and whose exact test answers what
// the test sets: a profile name, a picture part, or nothing.
class FakeRenderer : public WorldObjectRenderer {
public:
    // No path is handed to the base, so nothing is loaded. The quad alone gives the renderer the
    // 100 x 100 bounds it is registered with.
    FakeRenderer(ConstructionKey key, WorldObjectEntity* e) : WorldObjectRenderer(key, e) {
        addChild(std::make_shared<platform::gpu::Quad>(100, 100));
    }
    // Only the url and the status change, and the renderer stays LOADING until the test calls
    // arrive or fail.
    void loadFromUrl(const std::string& path) override {
        setUrl(path);
        setLoadStatus(LoadStatusEnum::LOADING);
    }
    // arrive and fail run the base class's own code for the end of a load, so what a waiting
    // registration hears is not imitated here.
    void arrive() { renderObject(std::make_shared<r51::assetdata::data::AssetData>()); }
    void fail() { onFailure(); }
    // The point is stored so that a test can check the space it came in; it plays no part in the
    // answer, which is the same wherever the point lies.
    HitObject getGlobalPointContainer(const platform::Point& global) override {
        lastGlobal = global;
        return answer;
    }
    HitObject answer;
    platform::Point lastGlobal;
};

// Writes down every tap and hover it is offered, and answers what the test says.
class Probe : public WorldObjectEntity {
public:
    Probe(std::string name, int layer, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
        setLayerIndex(layer);
    }
    // A renderer at (x, y) of the container, still loading.
    std::shared_ptr<FakeRenderer> give(platform::gpu::Sprite& container, double x, double y) {
        // The link is made both ways: registering a renderer has to lead to its entity, and a
        // touched entity has to lead back to its renderer.
        auto r = WorldObjectRenderer::create<FakeRenderer>(this);
        r->loadFromUrl("fake");
        r->setX(x);
        r->setY(y);
        container.addChild(r);
        _renderer = r;
        return std::static_pointer_cast<FakeRenderer>(r);
    }
    // Only the entity's link is cut; the container and the fixture's list still hold the renderer.
    void dropRenderer() { _renderer.reset(); }
    bool handleClick(const HitObject& hit, const platform::Point* local) override {
        note("click", hit, local);
        if (onClick) {
            onClick();
        }
        // True lets the tap go on to the layers below, false takes it. onClick runs first, so the
        // handler may already be gone when the answer is returned.
        return passOn;
    }
    bool handleRollOver(const HitObject& hit, const platform::Point* local) override {
        note("over", hit, local);
        if (auto* s = _renderer ? _renderer->stage() : nullptr) {
            s->setPointerShape("button");
        }
        return passOn;
    }
    bool passOn = true;
    std::function<void()> onClick;
    platform::Point lastLocal;

private:
    void note(const char* what, const HitObject& hit, const platform::Point* local) {
        // A picture part and a profile named "part" leave the same line, so tests not concerned
        // with the kind can answer with a plain string.
        std::string kind = std::holds_alternative<std::string>(hit) ? std::get<std::string>(hit) : "part";
        log_->push_back(std::string(what) + " " + name_ + " " + kind);
        if (local != nullptr) {
            lastLocal = *local;
        }
    }
    std::string name_;
    std::vector<std::string>* log_;
};

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the old one back before the fixture
        // is destroyed.
        oldSink = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        // The map container is scrolled and zoomed: taps come in stage space.
        container->setX(-200);
        container->setY(50);
        container->setScaleX(2);
        container->setScaleY(2);
        // A container point p lands on the stage at 2p + (-200, 50): (150, 150) becomes (100,
        // 350). The two spaces differ there, so mixing them up shows in the results.
        stage->addChild(container);
        for (const char* s :
             {HitTestHandler::SOUND_GRASS, HitTestHandler::SOUND_DIRT, HitTestHandler::SOUND_WATER})
            sounds.load(s);
        handler = std::make_unique<HitTestHandler>(container);
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(oldSink)); }

    // Registers nothing: the tests decide when a renderer arrives and when it is registered.
    // Renderers are appended in call order, so renderers[i] belongs to the i-th probe made in the
    // test, counting from 0.
    std::shared_ptr<Probe> probe(const std::string& name, int layer, double x = 100, double y = 100) {
        auto p = std::make_shared<Probe>(name, layer, &log);
        auto r = p->give(*container, x, y);
        renderers.push_back(r);
        return p;
    }
    // A tap or a hover at a point of the container, delivered in stage space.
    platform::gpu::Touch at(double localX, double localY) {
        const auto g = container->localToGlobal({localX, localY});
        platform::gpu::Touch t;
        t.globalX = g.x;
        t.globalY = g.y;
        return t;
    }

    // Members are destroyed in reverse order, so the handler goes before the container, the stage,
    // the sounds and the time. Anything new that it depends on belongs above it.
    testsupport::VirtualTime time;
    audiotest::SoundPipeline sounds{
        {HitTestHandler::SOUND_GRASS, HitTestHandler::SOUND_DIRT, HitTestHandler::SOUND_WATER}};
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(960, 640);
    std::shared_ptr<platform::gpu::Sprite> container = std::make_shared<platform::gpu::Sprite>();
    std::unique_ptr<HitTestHandler> handler;
    std::vector<std::shared_ptr<FakeRenderer>> renderers;
    std::vector<std::string> log;
    std::vector<std::string> traced;
    platform::DebugOutput::Sink oldSink;
};

// Three entities over one point, in layers 5, 1 and 3 (registered in that order), and one of layer
// 3 beside them. Each case says what each renderer finds and what each entity answers.
TEST_F(Routing, ATapGoesDownTheLayersUntilAnEntityTakesIt) {
    struct Case {
        const char* what;
        bool topFinds, middleFinds, bottomFinds; // layers 5, 3, 1
        // The bottom entity needs no such flag, as no other entity under the point lies below it.
        bool topPasses, middlePasses;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"each passes it on",
         true,
         true,
         true,
         true,
         true,
         {"click a5 part", "click c3 part", "click b1 part"}},
        {"the top takes it", true, true, true, false, true, {"click a5 part"}},
        {"the middle takes it", true, true, true, true, false, {"click a5 part", "click c3 part"}},
        {"the top's picture is not under the point",
         false,
         true,
         true,
         false,
         true,
         {"click c3 part", "click b1 part"}},
        {"no picture under the point", false, false, false, true, true, {}},
    };
    // In renderers, a5 is 0, b1 is 1, c3 is 2 and d3 is 3, so the middle layer has index 2 and the
    // bottom index 1. Registration order differs from layer order, so the log is right only if the
    // layers are sorted.
    auto a = probe("a5", 5), b = probe("b1", 1), c = probe("c3", 3);
    auto beside = probe("d3", 3, 400, 400);
    for (auto& r : renderers) {
        r->arrive();
        handler->registerRenderer(r);
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.clear();
        auto part = std::make_shared<platform::gpu::Quad>(1, 1);
        renderers[0]->answer = k.topFinds ? WorldObjectRenderer::HitObject{part} : std::monostate{};
        renderers[2]->answer = k.middleFinds ? WorldObjectRenderer::HitObject{part} : std::monostate{};
        renderers[1]->answer = k.bottomFinds ? WorldObjectRenderer::HitObject{part} : std::monostate{};
        // This one would answer any tap it was asked about. Its rectangle runs from 400 to 500 and
        // does not hold 150, so its absence from the log shows that the rectangle ruled it out.
        renderers[3]->answer = WorldObjectRenderer::HitObject{part};
        a->passOn = k.topPasses;
        c->passOn = k.middlePasses;
        handler->handleTouch(at(150, 150));
        EXPECT_EQ(log, k.expected);
    }
    // The point handed on is the tap in the container's space; the renderers test it in stage space.
    EXPECT_DOUBLE_EQ(a->lastLocal.x, 150);
    EXPECT_DOUBLE_EQ(a->lastLocal.y, 150);
    EXPECT_DOUBLE_EQ(renderers[0]->lastGlobal.x, 100);
    EXPECT_DOUBLE_EQ(renderers[0]->lastGlobal.y, 350);
    log.clear();
    handler->handleTouch(at(50, 50));
    EXPECT_TRUE(log.empty()) << "no rectangle holds the point";
    EXPECT_EQ(sounds.plays(HitTestHandler::SOUND_GRASS), 0);
}

TEST_F(Routing, EntitiesOfOneLayerKeepTheTreesOrder) {
    auto first = probe("first", 2), second = probe("second", 2), third = probe("third", 2);
    for (auto& r : renderers) {
        r->arrive();
        r->answer = std::string("part");
        handler->registerRenderer(r);
    }
    std::vector<HitTestHandler::EntityPtr> fromTree;
    // The expected order is read from the tree rather than written down, as it depends on how the
    // tree stores its entries. Sorting by layer must therefore be stable: equals stay as the
    // search gave them.
    handler->collisionTree().searchPoint(150, 150, fromTree);
    ASSERT_EQ(fromTree.size(), 3U);
    handler->handleTouch(at(150, 150));
    std::vector<std::string> expected;
    for (const auto& e : fromTree) {
        expected.push_back("click " +
                           std::string(e.get() == first.get()    ? "first"
                                       : e.get() == second.get() ? "second"
                                                                 : "third") +
                           " part");
    }
    EXPECT_EQ(log, expected);
}

// A ground profile restarts its sound (a one-shot that is still playing would not play again by
// itself); other profile names play nothing. The name reaches the entity either way.
TEST_F(Routing, AGroundProfileRestartsItsSoundAndReachesTheEntity) {
    auto island = probe("island", 1);
    renderers[0]->arrive();
    handler->registerRenderer(renderers[0]);
    struct Case {
        const char* profile;
        const char* sound; // null: none plays
    };
    for (const Case& c :
         {Case{"collision_grass", HitTestHandler::SOUND_GRASS},
          Case{"collision_ground", HitTestHandler::SOUND_DIRT},
          Case{"collision_water", HitTestHandler::SOUND_WATER}, Case{"collision_overlay", nullptr}}) {
        SCOPED_TRACE(c.profile);
        log.clear();
        // The counters run on through all the cases, so each case compares differences.
        const long grass0 = sounds.plays(HitTestHandler::SOUND_GRASS);
        const long dirt0 = sounds.plays(HitTestHandler::SOUND_DIRT);
        const long water0 = sounds.plays(HitTestHandler::SOUND_WATER);
        renderers[0]->answer = std::string(c.profile);
        handler->handleTouch(at(120, 120));
        handler->handleTouch(at(120, 120)); // while the first play still runs
        EXPECT_EQ(log, (std::vector<std::string>{"click island " + std::string(c.profile),
                                                 "click island " + std::string(c.profile)}));
        // This compares pointers, not text, and works because the table uses the same constants.
        // The null entry equals none of them, so all three sounds expect 0; otherwise the two taps
        // expect 2 plays of one sound.
        const long expectGrass = c.sound == HitTestHandler::SOUND_GRASS ? 2 : 0;
        const long expectDirt = c.sound == HitTestHandler::SOUND_DIRT ? 2 : 0;
        const long expectWater = c.sound == HitTestHandler::SOUND_WATER ? 2 : 0;
        EXPECT_EQ(sounds.plays(HitTestHandler::SOUND_GRASS) - grass0, expectGrass);
        EXPECT_EQ(sounds.plays(HitTestHandler::SOUND_DIRT) - dirt0, expectDirt);
        EXPECT_EQ(sounds.plays(HitTestHandler::SOUND_WATER) - water0, expectWater);
    }
}

TEST_F(Routing, AHoverReachesEntitiesWithoutSoundAndSetsThePointer) {
    auto lower = probe("lower", 1), upper = probe("upper", 2);
    for (auto& r : renderers) {
        r->arrive();
        handler->registerRenderer(r);
    }
    // upper is the higher layer but finds nothing, so the hover falls through to lower without
    // upper being offered it.
    renderers[0]->answer = std::string("collision_grass");
    renderers[1]->answer = std::monostate{};
    std::vector<std::string> shapes;
    stage->setPointerShapeListener([&](const std::string& s) { shapes.push_back(s); });
    handler->handleRollOver(at(150, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"over lower collision_grass"}));
    EXPECT_EQ(sounds.plays(HitTestHandler::SOUND_GRASS), 0);
    EXPECT_EQ(stage->pointerShape(), "button");
    renderers[0]->answer = std::monostate{};
    handler->handleRollOver(at(150, 150));
    EXPECT_EQ(stage->pointerShape(), "arrow") << "nothing answers: the arrow";
    // One change is heard per hover, so no passing arrow is announced before the button.
    EXPECT_EQ(shapes, (std::vector<std::string>{"button", "arrow"}));
}

TEST_F(Routing, AnEntityWithoutARendererIsTracedAndSkipped) {
    auto gone = probe("gone", 5), below = probe("below", 1);
    for (auto& r : renderers) {
        r->arrive();
        r->answer = std::string("part");
        handler->registerRenderer(r);
    }
    // Dropped after registration, so the tree still offers the entity and the missing link is met
    // only during the tap.
    gone->dropRenderer();
    handler->handleTouch(at(150, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"click below part"}));
    EXPECT_NE(std::find(traced.begin(), traced.end(), "Renderer of Touched Entity is null in hit test Probe"),
              traced.end());

    // Destroyed while registered: the tree still holds it, it answers nothing, the tap goes on.
    log.clear();
    below->destroy();
    std::weak_ptr<Probe> watch = gone;
    // The tree shares ownership of its entities, so letting go of the test's pointer does not end
    // one that is still registered.
    gone.reset();
    EXPECT_FALSE(watch.expired()) << "held by the tree";
    handler->handleTouch(at(150, 150));
    EXPECT_TRUE(log.empty());
}

TEST_F(Routing, RegistrationWaitsForTheAssetAndSkipsFailedLoads) {
    // In renderers, early is 0, failed is 1, twice is 2 and dropped is 3. The first registrations
    // below are 0, 1 and 3, all still loading; twice waits for its own part further down.
    auto early = probe("early", 1), failed = probe("failed", 2), twice = probe("twice", 3, 400, 400);
    auto dropped = probe("dropped", 4);
    for (auto& r : renderers) {
        r->answer = std::string("part");
    }
    handler->registerRenderer(renderers[0]);
    handler->registerRenderer(renderers[1]);
    handler->registerRenderer(renderers[3]);
    handler->handleTouch(at(150, 150));
    EXPECT_TRUE(log.empty()) << "nothing is in before its asset";

    renderers[0]->arrive();
    renderers[1]->fail();
    // Unregistering before the load ends has to cancel the waiting registration; otherwise arrive
    // on the next line would put the renderer in.
    handler->unregisterRenderer(*renderers[3]);
    renderers[3]->arrive();
    handler->handleTouch(at(150, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"click early part"}))
        << "the failed and the unregistered are not in";
    EXPECT_FALSE(handler->boundsOf(failed.get()));
    const auto bounds = handler->boundsOf(early.get());
    ASSERT_TRUE(bounds);
    // In stage space the same rectangle would be (0, 250, 200, 200).
    EXPECT_EQ(*bounds, (platform::Rectangle{100, 100, 100, 100})) << "in the container's space";

    // Loaded and registered twice: in twice. Unregistered once: in once.
    log.clear();
    // Loaded before it is registered, so each call puts an entry in at once.
    renderers[2]->arrive();
    handler->registerRenderer(renderers[2]);
    handler->registerRenderer(renderers[2]);
    handler->handleTouch(at(450, 450));
    EXPECT_EQ(log, (std::vector<std::string>{"click twice part", "click twice part"}));
    log.clear();
    handler->unregisterRenderer(*renderers[2]);
    handler->handleTouch(at(450, 450));
    EXPECT_EQ(log, (std::vector<std::string>{"click twice part"}));

    // A renderer moved after registration is still found under its old rectangle.
    log.clear();
    // The fake answers wherever it stands, so the hit shows only that the tree kept the rectangle
    // from 100 to 200 taken at registration.
    renderers[0]->setX(600);
    handler->handleTouch(at(150, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"click early part"}));
}

TEST_F(Routing, ADroppedHandlerHearsNoLateLoadAndAnAnswerMayDropIt) {
    auto late = probe("late", 1);
    // Still loading, so the handler is left waiting for the announcement when it is destroyed.
    handler->registerRenderer(renderers[0]);
    handler.reset();
    renderers[0]->arrive(); // the waiting registration went with the handler

    handler = std::make_unique<HitTestHandler>(container);
    auto top = probe("top", 9);
    // Both renderers are loaded by now, so registering them with the new handler puts them in at
    // once.
    renderers[1]->arrive();
    renderers[1]->answer = std::string("part");
    renderers[0]->answer = std::string("part");
    handler->registerRenderer(renderers[0]);
    handler->registerRenderer(renderers[1]);
    // The handler is destroyed while its own handleTouch is still going down the layers.
    top->onClick = [this] { handler.reset(); }; // the tap switches the screen out
    handler->handleTouch(at(150, 150));
    // top passes the tap on, yet late is not asked: once the handler is gone the routing ends.
    EXPECT_EQ(log, (std::vector<std::string>{"click top part"}));
}

} // namespace
