/*
 * Checks what happens in a frame: which objects hear the frame events, in what order the phases
 * run, and how the clock, the frame rate and the current stage decide when a frame occurs. The
 * tests attach listeners that count or log, then advance the fixture's virtual clock; advancing by
 * 0 runs the frame that is already due, and 17 ms reaches the next one at the default rate. Two
 * things outlive a single object: the main loop, which holds the frame rate and reports uncaught
 * errors, and the current stage.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/core/Error.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/display/MovieClip.h"

using displaytest::Log;
using platform::Event;
using platform::Sprite;

namespace {
class StageFrames : public displaytest::StageFixture {};
} // namespace

TEST_F(StageFrames, EnterFrameReachesEveryListenerOnStageOrNotWithoutCapture) {
    auto onStage = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    auto offStage = std::make_shared<Sprite>();
    stage->addChild(onStage);
    onStage->addChild(child);
    std::vector<std::string> log;
    auto h1 = onStage->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        // If the child's event bubbled, this listener would run again with the child as target and
        // log the second text, so the failure would show its cause.
        log.push_back(e.target() == onStage.get() ? "onStage" : "onStage(from child!)");
    });
    auto h2 = child->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("child"); });
    auto h3 = offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("offStage"); });
    // A broadcast has no capture phase: a capture listener (here on the stage) never hears it.
    auto h4 = stage->addEventListener(
        Event::ENTER_FRAME, [&](Event&) { log.push_back("stage-capture"); }, true);
    time.advance(0);
    // Creation order, and the child's event does not bubble to its parent's listener.
    EXPECT_EQ(log, (std::vector<std::string>{"onStage", "child", "offStage"}));
}

// The frame event itself does not bubble, but an ordinary event sent while it is being handled
// must. The parent therefore hears the bubbling "tick", and neither object needs to be on the
// stage.
TEST_F(StageFrames, EventsSentFromAFrameListenerTravelTheTree) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    int heard = 0;
    auto h1 = child->addEventListener(Event::ENTER_FRAME,
                                      [&](Event&) { child->dispatchEvent(Event("tick", true)); });
    auto h2 = parent->addEventListener("tick", [&](Event&) { ++heard; });
    time.advance(0);
    EXPECT_EQ(heard, 1);
}

TEST_F(StageFrames, FramePhasesInOrder) {
    auto s = std::make_shared<Sprite>();
    stage->addChild(s);
    platform::MovieClip::Frame f;
    // Two empty frames give the clip something to play. Its script stops it on frame 1, so the
    // script appears in the first pass and not in the later ones.
    auto clip = std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>{f, f});
    stage->addChild(clip);
    std::vector<std::string> log;
    clip->addFrameScript(0, [&] {
        log.push_back("script");
        clip->stop();
    });
    std::vector<platform::ScopedListener> hs;
    for (const char* t : {Event::ENTER_FRAME, Event::FRAME_CONSTRUCTED, Event::EXIT_FRAME, Event::RENDER}) {
        hs.emplace_back(s->addEventListener(t, [&log](Event& e) { log.push_back(e.type()); }));
    }
    time.advance(0);
    // The script runs after construction and before the exit event. There is no render entry
    // because nothing has invalidated the stage yet.
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "frameConstructed", "script", "exitFrame"}));
    log.clear();
    stage->invalidate();
    time.advance(17);
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "frameConstructed", "exitFrame", "render"}));
    log.clear();
    time.advance(17); // invalidate is good for one frame
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "frameConstructed", "exitFrame"}));
}

TEST_F(StageFrames, RenderGoesOnlyToObjectsOnTheStage) {
    auto on = std::make_shared<Sprite>();
    auto off = std::make_shared<Sprite>();
    stage->addChild(on);
    int onCount = 0, offCount = 0;
    auto h1 = on->addEventListener(Event::RENDER, [&](Event&) { ++onCount; });
    auto h2 = off->addEventListener(Event::RENDER, [&](Event&) { ++offCount; });
    // Without this request no render event would go out, and the zero for the detached object
    // would prove nothing.
    stage->invalidate();
    time.advance(0);
    EXPECT_EQ(onCount, 1);
    EXPECT_EQ(offCount, 0);
}

TEST_F(StageFrames, AThrowingListenerDoesNotStopTheFrame) {
    // This object is created first, so its listener throws before the second object's turn comes.
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    int bCalls = 0;
    std::vector<std::string> errors;
    // The loop turns the exception into an event carrying its message, which is how the test sees
    // the error although it never leaves advance.
    auto h0 = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
            errors.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            e.preventDefault();
        });
    auto h1 = a->addEventListener(Event::ENTER_FRAME, [](Event&) { throw platform::Error("boom"); });
    auto h2 = b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bCalls; });
    time.advance(0);
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
}

TEST_F(StageFrames, EnterFrameFollowsTheVirtualClockAndFrameRate) {
    int frames = 0;
    platform::ScopedListener h = stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    stage->setFrameRate(10);
    // The rate set through the stage is the main loop's own rate.
    EXPECT_DOUBLE_EQ(platform::MainLoop::instance().frameRate(), 10);
    time.advance(1000);
    // At 10 frames a second, 1000 ms holds ten intervals; an eleventh frame is allowed for one due
    // at the very start.
    EXPECT_GE(frames, 10); // every 100 ms
    EXPECT_LE(frames, 11);
    stage->setFrameRate(0.01); // the game's deactivated rate
    frames = 0;
    // A rate of 0.01 means one frame every 100 seconds, so 10 seconds can contain at most one.
    time.advance(10000);
    EXPECT_LE(frames, 1);
}

TEST_F(StageFrames, ResizeAndDisplayState) {
    Log log;
    log.watch(*stage, "stage", {Event::RESIZE, Event::FULLSCREEN});
    stage->resize(1024, 768);
    stage->resize(1024, 768); // no change: no event
    EXPECT_EQ(stage->stageWidth(), 1024);
    EXPECT_EQ(stage->stageHeight(), 768);
    std::vector<std::string> applied;
    // The handler is told of accepted changes only: the repeated state and the unknown name add
    // nothing to its list or to the event log.
    stage->setDisplayStateHandler([&](const std::string& s) { applied.push_back(s); });
    stage->setDisplayState("fullScreenInteractive");
    stage->setDisplayState("fullScreenInteractive");
    EXPECT_THROW(stage->setDisplayState("maximised"), platform::ArgumentError);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"stage:resize", "stage:fullScreen"}));
    EXPECT_EQ(applied, (std::vector<std::string>{"fullScreenInteractive"}));
    stage->setFullScreenSize(2048, 1536);
    EXPECT_EQ(stage->fullScreenWidth(), 2048);
    EXPECT_TRUE(stage->loaderParameters().empty());
    EXPECT_EQ(platform::Stage::current(), stage.get());
}

TEST_F(StageFrames, OnlyTheCurrentStageDrivesFrames) {
    int frames = 0;
    auto s = std::make_shared<Sprite>();
    platform::ScopedListener h = s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    // Constructing a stage makes it the current one, with no further call.
    auto second = std::make_shared<platform::Stage>(100, 100);
    time.advance(0);
    // The sprite is on neither stage, so a frame run by both would have counted it twice.
    EXPECT_EQ(frames, 1); // not once per stage
    EXPECT_EQ(platform::Stage::current(), second.get());
    // This pointer is the only owner, so resetting it destroys the second stage.
    second.reset(); // the earlier stage takes over again
    EXPECT_EQ(platform::Stage::current(), stage.get());
    time.advance(17);
    // One more frame shows that the first stage really drives the loop again, beyond being
    // reported as current.
    EXPECT_EQ(frames, 2);
}
