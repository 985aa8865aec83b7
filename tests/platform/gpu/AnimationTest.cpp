/*
 * Checks the animation side of the GPU layer by stepping time by hand and comparing exact property
 * values. Easing functions map progress from 0 to 1 onto a factor, tweens use that factor to move
 * properties of a target, and a juggler passes elapsed time to the tweens, delayed calls and
 * nested jugglers it holds. The last case replaces the manual steps with a frame driver on the
 * virtual clock. Linear easing is used nearly throughout, so that expected values follow from the
 * elapsed share of the duration.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "support/VirtualTime.h"

using namespace platform;
using namespace platform::gpu;

TEST(GpuTransitions, EasingTable) {
    struct Case {
        const char* name;
        double at25, at50, at75;
    };
    // Each row holds the eased value at a quarter, half and three quarters. The out curves mirror
    // the in curves as 1 - in(1 - t): easeOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The in-out
    // curves squeeze the in curve into the first half: easeInOut at 0.25 is easeIn(0.5) / 2 =
    // 0.125. Back curves leave the 0 to 1 range on purpose, so results must not be clamped.
    const Case cases[] = {
        {"linear", 0.25, 0.5, 0.75},
        {"easeIn", 0.0625, 0.25, 0.5625},
        {"easeOut", 0.4375, 0.75, 0.9375},
        {"easeInOut", 0.125, 0.5, 0.875},
        {"easeInCirc", 1 - std::sqrt(1 - 0.0625), 1 - std::sqrt(0.75), 1 - std::sqrt(1 - 0.5625)},
        {"easeInOutCirc", (1 - std::sqrt(0.75)) / 2, 0.5, (std::sqrt(0.75) + 1) / 2},
        {"easeOutBounce", 0.47265625, 0.765625, 0.97265625},
        {"easeInBack", -0.0641365625, -0.0876975, 0.1825903125},
        {"easeOutBack", 0.8174096875, 1.0876975, 1.0641365625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = Transitions::get(c.name);
        EXPECT_NEAR(f(0), 0, 1e-9);
        EXPECT_NEAR(f(1), 1, 1e-9);
        EXPECT_NEAR(f(0.25), c.at25, 1e-6);
        EXPECT_NEAR(f(0.5), c.at50, 1e-6);
        EXPECT_NEAR(f(0.75), c.at75, 1e-6);
    }
    auto elastic = Transitions::get("easeOutElastic");
    EXPECT_GT(elastic(0.1), 1) << "elastic overshoots early";
    EXPECT_DOUBLE_EQ(elastic(1), 1);
    // Called with a number, easeOutBack builds an easing function with that much overshoot; the
    // named one gives 1.0876975 at this point.
    EXPECT_GT(Transitions::easeOutBack(3)(0.5), Transitions::get("easeOutBack")(0.5)) << "more overshoot";
    EXPECT_THROW(static_cast<void>(Transitions::get("easeSideways")), ArgumentError);
}

class GpuTweenTest : public ::testing::Test {
protected:
    std::shared_ptr<Quad> q = std::make_shared<Quad>(10, 10);
    Juggler juggler;

    // The cast selects the constructor for display objects, as a tween can also be built on a
    // plain address. Linear is the default of this helper only; a tween built without a transition
    // eases out.
    std::shared_ptr<Tween> tween(double time, const std::string& transition = "linear") {
        auto t = std::make_shared<Tween>(std::static_pointer_cast<DisplayObject>(q), time, transition);
        return t;
    }
};

TEST_F(GpuTweenTest, DefaultEasingIsQuadraticOut) {
    auto t = std::make_shared<Tween>(std::static_pointer_cast<DisplayObject>(q), 1.0);
    t->animate("x", 100);
    juggler.add(t);
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way, so 75 and not the linear 50.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 75);
}

TEST_F(GpuTweenTest, DelayCallbacksAndCompletion) {
    std::vector<std::string> calls;
    auto t = tween(1.0);
    t->animate("alpha", 0).animate("y", 50);
    t->setDelay(0.5);
    t->setOnStart([&] { calls.push_back("start"); });
    t->setOnUpdate([&] { calls.push_back("update"); });
    t->setOnComplete([&] { calls.push_back("complete"); });
    juggler.add(t);
    juggler.advanceTime(0.25);
    EXPECT_TRUE(calls.empty());
    EXPECT_DOUBLE_EQ(q->y(), 0);
    juggler.advanceTime(0.75); // 0.25 of delay left, then half the run
    EXPECT_DOUBLE_EQ(q->y(), 25);
    EXPECT_DOUBLE_EQ(q->alpha(), 0.5);
    juggler.advanceTime(5); // overshooting ends exactly at the end values
    EXPECT_DOUBLE_EQ(q->y(), 50);
    // The first advance falls wholly within the delay and reports nothing. The second one starts
    // the tween and updates it, and the third updates it once more before completing.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(juggler.contains(t.get()));
}

TEST_F(GpuTweenTest, RepeatReverseAndForever) {
    auto t = tween(1.0);
    t->animate("x", 10);
    t->setRepeatCount(3);
    t->setReverse(true);
    int repeats = 0;
    t->setOnRepeat([&] { ++repeats; });
    juggler.add(t);
    // The second run goes backwards, so after 1.5 seconds x has gone up to 10 and back down to 5.
    juggler.advanceTime(1.5); // first run done, back half way
    EXPECT_DOUBLE_EQ(q->x(), 5);
    juggler.advanceTime(1.0); // back at 0, then forward half way
    EXPECT_DOUBLE_EQ(q->x(), 5);
    juggler.advanceTime(10);
    EXPECT_DOUBLE_EQ(q->x(), 10);
    // Three runs have two changeovers between them, and the first start is not counted as a
    // repeat. With an odd number of runs a reversing tween finishes at its end value, here 10.
    EXPECT_EQ(repeats, 2);
    EXPECT_TRUE(t->isComplete());

    auto forever = tween(1.0);
    forever->animate("y", 10);
    // A count of 0 means no end: the loop below plays 15 seconds, many times the one-second
    // duration, without completing.
    forever->setRepeatCount(0);
    juggler.add(forever);
    for (int i = 0; i < 50; ++i) {
        juggler.advanceTime(0.3);
    }
    EXPECT_FALSE(forever->isComplete());
    EXPECT_TRUE(juggler.contains(forever.get()));
}

TEST_F(GpuTweenTest, PauseResumeAndStop) {
    auto t = tween(1.0);
    t->animate("x", 100);
    bool completed = false;
    t->setOnComplete([&] { completed = true; });
    juggler.add(t);
    juggler.advanceTime(0.25);
    t->pause();
    // Time passing during a pause is lost to the tween, so after resuming it goes on from 25 and
    // another quarter second brings it to 50.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 25);
    t->resume();
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(q->x(), 50);
    // Stopping freezes the value where it is and does not count as completion, so the callback
    // stays silent.
    t->stop();
    juggler.advanceTime(1);
    EXPECT_DOUBLE_EQ(q->x(), 50);
    EXPECT_FALSE(completed);
}

TEST_F(GpuTweenTest, NewerTweenTakesOverItsProperties) {
    auto older = tween(2.0);
    older->animate("x", 100).animate("y", 100);
    juggler.add(older);
    juggler.advanceTime(0.5);
    auto newer = tween(1.0);
    newer->animate("x", -100);
    juggler.add(newer);
    // The older tween was added first and so runs first in this pass, taking both properties to 50
    // (1.0 of 2.0 seconds). Only then does the newer one start, read 50 as its start value and
    // claim x. Had it read the value when it was added, it would have started from 25.
    juggler.advanceTime(0.5);
    // x now follows the newer tween from where the older left it (50), y still the older one.
    EXPECT_DOUBLE_EQ(q->x(), 50 + (-100 - 50) * 0.5);
    EXPECT_DOUBLE_EQ(q->y(), 50);
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(q->y(), 62.5);
    EXPECT_FALSE(older->animates("x"));

    // The newer tween had only x, so losing it leaves nothing to animate. The older one survived
    // its own loss of x because it still had y.
    auto last = tween(1.0);
    last->animate("x", 0);
    juggler.add(last);
    juggler.advanceTime(0.1);
    EXPECT_FALSE(juggler.contains(newer.get())) << "a tween left with nothing to animate goes away";
}

TEST_F(GpuTweenTest, CurveAccessorsAndKilling) {
    auto t = tween(1.0);
    t->moveAlongCurve(100, 0, 100, 100);
    juggler.add(t);
    juggler.advanceTime(0.5);
    // Quadratic curve from (0,0) through control (100,0) to (100,100) at its middle.
    EXPECT_DOUBLE_EQ(q->x(), 75);
    EXPECT_DOUBLE_EQ(q->y(), 25);

    // For a plain target the address serves as identity, which is how containsTweens finds it
    // below. The values go through the getter and setter, since a bare address says nothing about
    // how to read or write a property.
    double volume = 1;
    auto fade = std::make_shared<Tween>(&volume, 2.0, "linear");
    fade->animate(
        "volume", [&] { return volume; }, [&](double v) { volume = v; }, 0);
    juggler.add(fade);
    juggler.advanceTime(1);
    EXPECT_DOUBLE_EQ(volume, 0.5);
    EXPECT_THROW(fade->animate("volume", 1), ArgumentError) << "a plain target needs accessors";
    EXPECT_THROW(t->animate("colour", 1), ArgumentError);

    // The curve tween has used up its second by now, so a fresh one is needed for the quad to have
    // something to remove. Removal goes by target and leaves the volume fade alone.
    auto keep = tween(10.0);
    keep->animate("alpha", 0);
    juggler.add(keep);
    EXPECT_TRUE(juggler.containsTweens(q.get()));
    juggler.removeTweens(q.get());
    EXPECT_FALSE(juggler.containsTweens(q.get()));
    EXPECT_TRUE(juggler.containsTweens(&volume));
}

TEST_F(GpuTweenTest, TargetGoneEndsTheTween) {
    auto t = tween(1.0);
    t->animate("x", 100);
    juggler.add(t);
    // Drops the fixture's reference to the target. The tween must not keep the object alive
    // itself, or it would go on animating something nobody else holds.
    q.reset();
    juggler.advanceTime(0.5);
    EXPECT_FALSE(juggler.contains(t.get()));
}

namespace {

// Records its advances and runs a hook on the first one.
struct Probe : Animatable {
    std::string name;
    // Borrowed, so the vector has to outlive the probe.
    std::vector<std::string>* log;
    std::function<void()> onAdvance;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void advanceTime(double) override {
        log->push_back(name);
        // The hook is moved out before it runs, so it fires once even though the probe is advanced
        // again later.
        if (auto fn = std::exchange(onAdvance, nullptr)) {
            fn();
        }
    }
};

} // namespace

TEST(GpuJuggler, AddAndRemoveDuringAnAdvance) {
    Juggler j;
    std::vector<std::string> log;
    auto a = std::make_shared<Probe>("a", &log);
    auto b = std::make_shared<Probe>("b", &log);
    auto c = std::make_shared<Probe>("c", &log);
    auto late = std::make_shared<Probe>("late", &log);
    j.add(a);
    j.add(b);
    j.add(c);
    a->onAdvance = [&] {
        j.remove(b.get()); // not advanced later in this pass
        j.add(late);       // first advanced in the next pass
    };
    c->onAdvance = [&] { j.remove(c.get()); }; // removing itself while running is safe
    j.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    j.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
    // Only a and late are left by now, and a is already in, so the size stays at 2.
    j.add(a); // adding twice changes nothing
    EXPECT_EQ(j.size(), 2u);
}

TEST(GpuJuggler, DelayedCallsNestingAndPurge) {
    Juggler outer;
    auto inner = std::make_shared<Juggler>();
    outer.add(inner);
    int fired = 0;
    inner->delayCall(1.0, [&] { ++fired; });
    outer.advanceTime(0.6);
    EXPECT_EQ(fired, 0);
    // 0.6 + 0.6 passes the one-second delay. The inner juggler gets its time only through the
    // outer one, and a call that has fired leaves it.
    outer.advanceTime(0.6);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(inner->size(), 0u);

    // A soft restart purges one juggler's tweens and leaves the other's running.
    auto q = std::make_shared<Quad>(1, 1);
    Juggler other;
    auto gpuTween = std::make_shared<Tween>(std::static_pointer_cast<DisplayObject>(q), 1.0, "linear");
    gpuTween->animate("x", 10);
    auto listTween = std::make_shared<Tween>(std::static_pointer_cast<DisplayObject>(q), 1.0, "linear");
    listTween->animate("y", 10);
    inner->add(gpuTween);
    other.add(listTween);
    // Both tweens share the target q, yet purging goes by juggler: x never moves, while y gets
    // half way in the other one.
    inner->purge();
    outer.advanceTime(0.5);
    other.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 0);
    EXPECT_DOUBLE_EQ(q->y(), 5);
}

TEST(GpuFrameDriver, TweensRunOnTheRuntimeClock) {
    testsupport::VirtualTime time;
    platform::MainLoop::instance().setFrameRate(10);
    Juggler j;
    auto q = std::make_shared<Quad>(1, 1);
    auto t = std::make_shared<Tween>(std::static_pointer_cast<DisplayObject>(q), 1.0, "linear");
    t->animate("x", 100);
    j.add(t);
    {
        FrameDriver driver(j);
        time.advance(500);
        // At 10 frames a second each frame moves x by 10, so the tolerance allows for one frame
        // more or less around the half second.
        EXPECT_NEAR(q->x(), 50, 10.0001) << "half a second of frames";
        time.advance(60000); // a long stall: capped steps, no leap past the end either way
        EXPECT_DOUBLE_EQ(q->x(), 100);
    }
    // The juggler outlives its driver but gets no more time from the clock once the driver is
    // destroyed.
    double before = j.elapsedTime();
    time.advance(500);
    EXPECT_DOUBLE_EQ(j.elapsedTime(), before) << "the driver is gone with its scope";
}
