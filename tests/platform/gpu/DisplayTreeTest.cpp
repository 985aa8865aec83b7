/*
 * Checks the display tree: child lists, tree events, matrices, bounds, hit tests, touch handling
 * and the frame and resize duties of the stage. Objects are composed under sprites, often with a
 * stage on top, and the tests compare coordinates worked out by hand or logs of the events each
 * object heard. Touch input enters through the stage, which finds the target by a hit test and
 * sends a touch event that bubbles from there to the top. Logs are compared in full, so the order
 * of events is part of what is being held fixed.
 */
#include <any>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"

using namespace platform;
using namespace platform::gpu;

namespace {

std::shared_ptr<Quad> quad(double x, double y, double w, double h, std::string name = {}) {
    auto q = std::make_shared<Quad>(w, h);
    q->setX(x);
    q->setY(y);
    q->setName(std::move(name));
    return q;
}

// Records the types an object hears, with the object's name.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<ListenerHandle> handles;
    // The name is copied when listening starts, so it has to be set beforehand. The listener keeps
    // the address of this log, which therefore must not be moved or copied while events can still
    // arrive.
    void listen(DisplayObject& o, const std::string& type) {
        std::string who = o.name();
        handles.push_back(o.addEventListener(
            type, [this, who](platform::Event& e) { lines.push_back(who + ":" + e.type()); }));
    }
};

} // namespace

TEST(GpuDisplayTree, ChildListOperations) {
    auto parent = std::make_shared<Sprite>();
    auto a = quad(0, 0, 1, 1, "a");
    auto b = quad(0, 0, 1, 1, "b");
    auto c = quad(0, 0, 1, 1, "c");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChildAt(c, 1);
    // Inserting at 1 pushes b back, giving a, c, b. A negative index counts from the end, so -1 is
    // b.
    EXPECT_EQ(parent->getChildIndex(c.get()), 1);
    EXPECT_EQ(parent->getChildAt(-1), b);

    // With three children, 3 is still a valid place to insert but no longer one to read or remove
    // from; 4 is out of range for insertion too.
    EXPECT_THROW(parent->addChildAt(quad(0, 0, 1, 1), 4), RangeError);
    EXPECT_THROW(parent->getChildAt(3), RangeError);
    EXPECT_THROW(parent->removeChildAt(3), RangeError);
    // A container inside itself would make the tree a loop.
    EXPECT_THROW(parent->addChild(parent), ArgumentError);

    // Taking a out and putting it back at 2 gives c, b, a; the swap of a and c then gives a, b, c.
    parent->setChildIndex(a.get(), 2);
    EXPECT_EQ(parent->getChildAt(2), a);
    parent->swapChildren(a.get(), c.get());
    EXPECT_EQ(parent->getChildAt(0), a);

    // Re-adding a child of another container moves it.
    auto other = std::make_shared<Sprite>();
    other->addChild(b);
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(parent->numChildren(), 2);

    EXPECT_EQ(parent->removeChild(b.get()), nullptr); // a stranger: nothing happens
    parent->removeChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    parent->removeChildren();
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(GpuDisplayTree, NameLookupAndContainsSearchTheSubtree) {
    auto root = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    mid->setName("mid");
    auto deep = quad(0, 0, 1, 1, "deep");
    root->addChild(mid);
    mid->addChild(deep);
    // Without the second argument only direct children are searched, so the grandchild is not
    // found.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->getChildByName("deep", true), deep);
    EXPECT_EQ(root->getChildByName("mid"), mid);
    EXPECT_TRUE(root->contains(deep.get()));
    // An object counts as contained in itself, but never in its own descendant.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(mid->contains(root.get()));
}

TEST(GpuDisplayTree, AddedEventsBubbleAndStageEventsReachTheSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setName("stage");
    auto branch = std::make_shared<Sprite>();
    branch->setName("branch");
    auto leaf = quad(0, 0, 1, 1, "leaf");
    // The leaf is attached before anyone listens, so its own added event stays out of the log.
    branch->addChild(leaf);

    EventLog log;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(branch.get()),
          static_cast<DisplayObject*>(leaf.get())}) {
        for (const char* t : {gpu::Event::ADDED, gpu::Event::ADDED_TO_STAGE, gpu::Event::REMOVED,
                              gpu::Event::REMOVED_FROM_STAGE}) {
            log.listen(*o, t);
        }
    }
    // The added event is sent to the branch alone and bubbles to the stage. The leaf hears none,
    // as its own parent did not change. The addedToStage event works the other way round: each
    // object of the new subtree gets it, parent first, and it does not bubble, so the stage has no
    // such entry.
    stage->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:added", "stage:added", "branch:addedToStage",
                                                   "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    log.lines.clear();
    // The stage still hears the bubbling removed event, so the way up has to be known before the
    // parent link is cut.
    branch->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:removed", "stage:removed",
                                                   "branch:removedFromStage", "leaf:removedFromStage"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(GpuDisplayTree, MatricesWithSkewRotationAndPivot) {
    struct Case {
        const char* name;
        // Applied to a point in this order: subtract the pivot, scale, skew, rotate, then add x
        // and y. Angles are in radians.
        double x, y, pivotX, pivotY, scaleX, scaleY, skewX, skewY, rotation;
        Point local;
        Point expected;
    };
    constexpr double HALF_PI = std::numbers::pi / 2;
    // In "translate and scale" the point (1, 1) becomes (10 + 2, 20 + 3). A skew turns one axis
    // only: a skewX of 30 degrees takes (0, 2) to (-2 sin 30, 2 cos 30) = (-1, sqrt 3), while
    // skewY turns the x axis towards y. With both skews and a scaleX of 2, the turned axes add up:
    // x is 5 + 2 cos 30 - sin 30 and y is 2 sin 30 + cos 30. In the pivot rows, the pivot itself
    // lands exactly on x, y.
    const Case cases[] = {
        {"identity", 0, 0, 0, 0, 1, 1, 0, 0, 0, {3, 4}, {3, 4}},
        {"translate and scale", 10, 20, 0, 0, 2, 3, 0, 0, 0, {1, 1}, {12, 23}},
        {"pivot is the origin", 10, 10, 5, 5, 2, 2, 0, 0, 0, {5, 5}, {10, 10}},
        {"quarter turn", 0, 0, 0, 0, 1, 1, 0, 0, HALF_PI, {1, 0}, {0, 1}},
        {"skew x turns the y axis",
         0,
         0,
         0,
         0,
         1,
         1,
         std::numbers::pi / 6,
         0,
         0,
         {0, 2},
         {-1, std::sqrt(3.0)}},
        {"skew y turns the x axis",
         0,
         0,
         0,
         0,
         1,
         1,
         0,
         std::numbers::pi / 6,
         0,
         {2, 0},
         {std::sqrt(3.0), 1}},
        {"skew and scale",
         5,
         0,
         0,
         0,
         2,
         1,
         std::numbers::pi / 6,
         std::numbers::pi / 6,
         0,
         {1, 1},
         {5 + std::sqrt(3.0) - 0.5, 1 + std::sqrt(3.0) / 2}},
        {"rotation with pivot", 50, 50, 10, 0, 1, 1, 0, 0, HALF_PI, {10, 0}, {50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quad q(10, 10);
        q.setX(c.x);
        q.setY(c.y);
        q.setPivotX(c.pivotX);
        q.setPivotY(c.pivotY);
        q.setScaleX(c.scaleX);
        q.setScaleY(c.scaleY);
        q.setSkewX(c.skewX);
        q.setSkewY(c.skewY);
        q.setRotation(c.rotation);
        Point p = q.transformationMatrix().transformPoint(c.local);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);

        // Decomposing the matrix and building it again gives the same transform.
        Quad copy(10, 10);
        // Transformed points are compared rather than single properties, since different settings
        // can give the same matrix: skewing both axes by one angle equals a rotation by it.
        copy.setTransformationMatrix(q.transformationMatrix());
        Point back = copy.transformationMatrix().transformPoint(c.local);
        EXPECT_NEAR(back.x, c.expected.x, 1e-9);
        EXPECT_NEAR(back.y, c.expected.y, 1e-9);
    }
}

TEST(GpuDisplayTree, BoundsAndConversionInAnySpace) {
    auto root = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    inner->setX(100);
    inner->setScale(2);
    root->addChild(inner);
    auto q = quad(10, 10, 20, 10);
    inner->addChild(q);

    // The inner sprite doubles and then shifts by 100, so the corner (10, 10) lands on (120, 20)
    // and the size 20 x 10 becomes 40 x 20.
    Rectangle inRoot = q->getBounds(root.get());
    EXPECT_EQ(inRoot, Rectangle(120, 20, 40, 20));
    EXPECT_EQ(q->getBounds(inner.get()), Rectangle(10, 10, 20, 10));
    // The target space may also lie below the measured object. The quad is the only content of
    // root, so in its own space the bounds are just its own rectangle.
    EXPECT_EQ(root->getBounds(q.get()), Rectangle(0, 0, 20, 10));
    // Width is measured in the parent's space: the quad ignores the scale of the sprite above it,
    // whereas the sprite's own scale of 2 counts for the sprite.
    EXPECT_DOUBLE_EQ(q->width(), 20);
    EXPECT_DOUBLE_EQ(inner->width(), 40);

    // No stage is involved here, so global means the space of the topmost object. Going back,
    // (140, 30) is (20, 10) from the corner, which the scale halves to (10, 5).
    Point g = q->localToGlobal({0, 0});
    EXPECT_EQ(g, Point(120, 20));
    EXPECT_EQ(q->globalToLocal({140, 30}), Point(10, 5));

    inner->setWidth(20); // scales the container so its content spans 20 in the parent
    EXPECT_DOUBLE_EQ(inner->scaleX(), 1);
}

TEST(GpuDisplayTree, HitTestsHonourTouchableVisibleClipAndFlattening) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto layer = std::make_shared<Sprite>();
    stage->addChild(layer);
    auto under = quad(0, 0, 100, 100, "under");
    auto over = quad(50, 50, 100, 100, "over");
    layer->addChild(under);
    layer->addChild(over);

    // The stage has no name in this test, so it is recognised by its address.
    auto hitName = [&](double x, double y) {
        auto hit = stage->hitTest({x, y}, true);
        return hit ? (hit.get() == stage.get() ? std::string("stage") : hit->name()) : std::string("none");
    };
    // Both quads cover this point and the later child wins, as it lies on top.
    EXPECT_EQ(hitName(75, 75), "over");
    EXPECT_EQ(hitName(25, 25), "under");
    // The stage itself is hit wherever no child is, but only within its own 200 x 200.
    EXPECT_EQ(hitName(180, 20), "stage");
    EXPECT_EQ(hitName(300, 20), "none");

    // A quad that is not touchable lets the touch through to the one below instead of swallowing
    // it.
    over->setTouchable(false);
    EXPECT_EQ(hitName(75, 75), "under");
    over->setTouchable(true);
    over->setVisible(false);
    EXPECT_EQ(hitName(75, 75), "under");
    EXPECT_NE(stage->hitTest({75, 75}, false)->name(), "under") << "non-touch hit tests ignore visibility";
    over->setVisible(true);

    // The clip limits bounds as well as hits: the content reaches 150 in both directions, but only
    // 60 counts.
    layer->setClipRect(Rectangle(0, 0, 60, 60));
    EXPECT_EQ(hitName(55, 55), "over");
    EXPECT_EQ(hitName(75, 75), "stage") << "outside the clip nothing of the layer is hit";
    EXPECT_EQ(layer->getBounds(stage.get()), Rectangle(0, 0, 60, 60));
    layer->setClipRect(std::nullopt);

    // Flattening bakes both quads for drawing, yet the children stay in place, so hit tests, name
    // lookup and bounds give the same results as before.
    layer->flatten();
    EXPECT_TRUE(layer->isFlattened());
    EXPECT_EQ(layer->bakedQuadCount(), 2u);
    EXPECT_EQ(hitName(75, 75), "over");
    EXPECT_EQ(layer->getChildByName("under"), under);
    EXPECT_EQ(layer->getBounds(stage.get()), Rectangle(0, 0, 150, 150));
    layer->unflatten();
    EXPECT_FALSE(layer->isFlattened());
}

TEST(GpuDisplayTree, MaskLimitsHits) {
    auto s = std::make_shared<Sprite>();
    s->addChild(quad(0, 0, 100, 100, "content"));
    auto m = quad(0, 0, 10, 10);
    m->setX(40);
    m->setY(40);
    // The mask covers 40 to 50 both ways. A point outside it hits nothing, even though the content
    // lies there.
    s->setMask(m);
    EXPECT_EQ(s->hitTest({45, 45}, true)->name(), "content");
    EXPECT_EQ(s->hitTest({10, 10}, true), nullptr);
}

TEST(GpuDisplayTree, DisposeIsRecursiveAndDropsListeners) {
    auto root = std::make_shared<Sprite>();
    auto leaf = quad(0, 0, 1, 1);
    root->addChild(leaf);
    int heard = 0;
    platform::ScopedListener onPing = leaf->addEventListener("ping", [&](platform::Event&) { ++heard; });
    root->dispose();
    // The test still holds the leaf, so dispatching on it works after the disposal; only its
    // listener must be gone.
    leaf->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
}

// Builds stage, panel and button, with the button covering 10 to 60 both ways, and logs every
// touch event as listener:phase@target. The part before the colon shows how far an event bubbled;
// the part after the @ shows whom the touch belongs to.
class GpuTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<Stage>(200, 200);
        stage->setName("stage");
        panel = std::make_shared<Sprite>();
        panel->setName("panel");
        button = quad(10, 10, 50, 50, "button");
        button->setUseHandCursor(true);
        panel->addChild(button);
        stage->addChild(panel);
        // Runs after all names are set, since each listener keeps a copy of its object's name.
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(panel.get()),
              static_cast<DisplayObject*>(button.get())}) {
            std::string who = o->name();
            handles.push_back(o->addEventListener(TouchEvent::TOUCH, [this, who](platform::Event& e) {
                auto& te = static_cast<TouchEvent&>(e);
                auto t = te.getTouch(nullptr);
                // Indexed by the numeric value of the phase, so the words have to stay in the
                // order of the enum.
                static const char* phases[] = {"hover", "began", "moved", "stationary", "ended"};
                auto target = t ? t->target.lock() : nullptr;
                log.push_back(who + ":" + phases[int(t->phase)] + "@" + (target ? target->name() : "-"));
                // Checked after logging, so the object that stops an event still shows up as its
                // last listener.
                if (who == stopAt) {
                    e.stopPropagation();
                }
            }));
        }
    }

    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> panel;
    std::shared_ptr<Quad> button;
    std::vector<ListenerHandle> handles;
    std::vector<std::string> log;
    std::string stopAt;
};

TEST_F(GpuTouchTest, TouchesBubbleAndKeepTheirTargetUntilTheyEnd) {
    stage->touchBegan(1, 20, 20);
    stage->touchMoved(1, 150, 150); // far outside the button: still its touch
    // The target is fixed when the touch begins. The pointer is now over the bare stage, but the
    // button still receives the end, and the id is free afterwards.
    stage->touchEnded(1, 150, 150);
    EXPECT_EQ(log,
              (std::vector<std::string>{"button:began@button", "panel:began@button", "stage:began@button",
                                        "button:moved@button", "panel:moved@button", "stage:moved@button",
                                        "button:ended@button", "panel:ended@button", "stage:ended@button"}));
    EXPECT_FALSE(stage->isTouchActive(1));
}

TEST_F(GpuTouchTest, StopPropagationAndStageAsTarget) {
    stopAt = "panel";
    stage->touchBegan(1, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began@button", "panel:began@button"}));
    log.clear();
    // The first finger is still down on the button, yet neither button nor panel hears of the
    // second one: the event goes only to the target of the new touch and its parents.
    stage->touchBegan(2, 150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"stage:began@stage"}));
}

TEST_F(GpuTouchTest, MovedTouchCarriesPreviousPosition) {
    std::optional<Touch> seen;
    platform::ScopedListener h = button->addEventListener(TouchEvent::TOUCH, [&](platform::Event& e) {
        // Filters by phase, so the began event leaves this empty and only the move fills it. The
        // touch is copied out, as it is inspected after the dispatch.
        seen = static_cast<TouchEvent&>(e).getTouch(button.get(), TouchPhase::Moved);
    });
    stage->touchBegan(1, 20, 20);
    stage->touchMoved(1, 25, 22);
    ASSERT_TRUE(seen);
    // With a null space the position is in stage coordinates. The movement is (25 - 20, 22 - 20),
    // and in the button's space its offset of 10 is taken off, giving (15, 12).
    EXPECT_EQ(seen->getLocation(nullptr), Point(25, 22));
    EXPECT_EQ(seen->getPreviousLocation(nullptr), Point(20, 20));
    EXPECT_EQ(seen->getMovement(nullptr), Point(5, 2));
    EXPECT_EQ(seen->getLocation(button.get()), Point(15, 12));
}

TEST_F(GpuTouchTest, HoverSetsPointerShapeAndTellsTheObjectLeft) {
    std::vector<std::string> shapes;
    stage->setPointerShapeListener([&](const std::string& s) { shapes.push_back(s); });
    stage->hover(20, 20);
    EXPECT_EQ(stage->pointerShape(), "button");
    log.clear();
    // Moving off the button sends two events, first one for the new hover on the stage, then one
    // that starts at the button it left. That is why the stage appears twice in the log.
    stage->hover(150, 150);
    EXPECT_EQ(stage->pointerShape(), "arrow");
    EXPECT_EQ(shapes, (std::vector<std::string>{"button", "arrow"}));
    // The stage hears the new hover; the button hears a touch event that has no touch of its own,
    // which bubbles like any other.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:hover@stage", "button:hover@stage", "panel:hover@stage",
                                             "stage:hover@stage"}));
}

TEST_F(GpuTouchTest, StageWideSwitchDropsTouches) {
    stage->setTouchEnabled(false);
    stage->touchBegan(1, 20, 20);
    EXPECT_TRUE(log.empty());
    // With touch switched off even a point on the button counts as a miss.
    EXPECT_FALSE(stage->hitsObjectAt(20, 20));
    stage->setTouchEnabled(true);
    EXPECT_TRUE(stage->hitsObjectAt(20, 20));
    // Only objects below the stage count here, although a hit test at this point would return the
    // stage itself.
    EXPECT_FALSE(stage->hitsObjectAt(150, 150));
}

TEST_F(GpuTouchTest, AnEventCarriesEveryFingerLookedUpByTargetAndPhase) {
    // Events are stored by value so that they can be examined after the dispatch has ended.
    std::vector<TouchEvent> events;
    platform::ScopedListener h = stage->addEventListener(
        TouchEvent::TOUCH, [&](platform::Event& e) { events.push_back(static_cast<TouchEvent&>(e)); });
    stage->touchBegan(1, 20, 20);   // on the button
    stage->touchBegan(2, 150, 150); // on the bare stage
    ASSERT_EQ(events.size(), 2u);
    const TouchEvent& second = events.back();
    ASSERT_EQ(second.touches().size(), 2u);
    // Lookup covers the target and everything inside it. Both touches are within the stage, so the
    // phase picks out finger 2. Finger 1 did not change in this event and is therefore reported as
    // stationary, no longer as began.
    EXPECT_EQ(second.getTouch(stage.get(), TouchPhase::Began)->id, 2);
    EXPECT_EQ(second.getTouch(button.get(), TouchPhase::Stationary)->id, 1);
    EXPECT_FALSE(second.getTouch(button.get(), TouchPhase::Began));
    EXPECT_EQ(second.getTouches(stage.get()).size(), 2u) << "the stage contains both targets";
    // The panel is not a target itself, but it contains the button that finger 1 is on.
    EXPECT_TRUE(second.interactsWith(panel.get()));
}

TEST(GpuStage, FramesResizeAndStopStart) {
    auto stage = std::make_shared<Stage>(100, 50);
    auto child = quad(0, 0, 1, 1, "child");
    stage->addChild(child);
    int frames = 0;
    double advanced = 0;
    platform::ScopedListener onFrame =
        child->addEventListener(gpu::Event::ENTER_FRAME, [&](platform::Event&) { ++frames; });
    // The call falls due in the middle of the step, but reads 0.1 and not 0.05: the juggler's
    // clock has already moved by the whole step when its calls run.
    stage->juggler().delayCall(0.05, [&] { advanced = stage->juggler().elapsedTime(); });
    Point resized;
    platform::ScopedListener onResize = stage->addEventListener(gpu::Event::RESIZE, [&](platform::Event& e) {
        // The cast demands exactly a Point as the event data and throws on anything else.
        resized = std::any_cast<Point>(static_cast<gpu::Event&>(e).data());
    });

    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1) << "enterFrame reaches the whole tree";
    EXPECT_DOUBLE_EQ(advanced, 0.1);
    // A stopped stage ignores the time it is given, so neither frame events nor the juggler's
    // clock move on.
    stage->stop(); // deactivated
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    EXPECT_DOUBLE_EQ(stage->juggler().elapsedTime(), 0.1);
    stage->start();
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 2);

    stage->setStageSize(300, 200);
    EXPECT_EQ(resized, Point(300, 200));
    // The bounds of a stage are its set size, not the extent of its content, which is a single 1 x
    // 1 quad.
    EXPECT_EQ(stage->getBounds(stage.get()), Rectangle(0, 0, 300, 200));
}
