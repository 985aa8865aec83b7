/*
 * Drives clips by hand through a stage's juggler and compares the frames shown and the "complete"
 * events fired. The make helper builds a clip with a logging listener and normally puts it on the
 * stage, where playing registers it with the juggler. The step helpers then advance time. Clips of
 * one test share that juggler and log, so an earlier clip still playing would also move and log.
 */
#include "assets/data/AssetClip.h"

#include <gtest/gtest.h>

#include "AssetTreeFixture.h"
#include "platform/gpu/Stage.h"

using namespace treefix;
using assets::data::AssetClip;

namespace {

// Clips of nodes without images need no textures: a stage without a renderer drives them.
class AssetClipTest : public ::testing::Test {
protected:
    std::shared_ptr<AssetClip> make(std::shared_ptr<AnimatedAssetData> n, bool onStage = true) {
        auto c = std::make_shared<AssetClip>(std::move(n), nullptr);
        // Captures a raw pointer because a shared one would let the clip's own listener keep the
        // clip alive. The log counts frames from 0 while currentFrame counts from 1, hence the
        // minus one.
        completes.push_back(c->addEventListener("complete", [this, raw = c.get()](platform::Event&) {
            log.push_back("complete@" + std::to_string(raw->currentFrame() - 1));
        }));
        if (onStage) {
            stage->addChild(c);
        }
        return c;
    }
    // One juggler step; the frame shown afterwards.
    int step(AssetClip& c, double seconds = 0.1) {
        // The default of 0.1 s is exactly one frame at the 10 frames per second most nodes here
        // use. The returned frame counts from 0.
        stage->juggler().advanceTime(seconds);
        return c.currentFrame() - 1;
    }
    std::vector<int> steps(AssetClip& c, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(step(c));
        }
        return out;
    }
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(64, 64);
    std::vector<std::string> log;
    std::vector<platform::ListenerHandle> completes;
};

} // namespace

TEST_F(AssetClipTest, AWholeClipPlaysOnceOrLoopsWithCompleteAtEveryEnd) {
    auto once = make(clipNode(10, 10));
    EXPECT_EQ(once->currentFrame(), 1);
    EXPECT_FALSE(once->isRegistered()) << "built stopped";
    once->play();
    // The first step shows frame 0 and does not skip to 1, so ten frames take ten steps and
    // "complete" comes with the tenth.
    EXPECT_EQ(steps(*once, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@9"}));
    EXPECT_FALSE(once->isRegistered());
    EXPECT_EQ(once->currentFrame(), 10);
    EXPECT_EQ(step(*once), 9) << "held";

    log.clear();
    auto looped = make(clipNode(3, 10));
    looped->play(true);
    // A looped clip goes from its last frame straight to 0, with no extra step between; seven
    // steps over three frames pass the end twice.
    EXPECT_EQ(steps(*looped, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@2", "complete@2"}));
}

TEST_F(AssetClipTest, LabelsPlayTheirSegmentsAndAnUnknownLabelStartsAtZero) {
    // A segment runs from its label to the frame before the next label or the clip's end: "a"
    // covers 0 to 4 and "b" covers 5 to 9.
    auto c = make(clipNode(10, 10, {{"a", 0}, {"b", 5}}));
    c->gotoFrameByLabel("b");
    EXPECT_EQ(c->currentFrame(), 6) << "shown at once";
    EXPECT_EQ(c->currentLabel(), "b");
    EXPECT_EQ(steps(*c, 5), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@9"}));

    log.clear();
    // With looping on, the end of the segment returns to the label's own first frame.
    c->gotoFrameByLabel("a", true);
    EXPECT_EQ(steps(*c, 10), (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@4", "complete@4"}));

    log.clear();
    c->gotoFrameByLabel("nothere");
    EXPECT_EQ(steps(*c, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@4"})) << "up to the first label after 0";

    c->gotoFrameAndPlay(3, false, false);
    EXPECT_EQ(c->currentFrame(), 3);
    c->gotoFrameNumber(3);
    EXPECT_EQ(step(*c), 2) << "the frame gone to is shown again by the next step";
}

TEST_F(AssetClipTest, TimeCollectsAcrossCallsOneFrameAStep) {
    auto c = make(clipNode(10, 10));
    c->play();
    // One step shows one frame at most: 0.25 s pays 0.1 s for frame 0 and keeps 0.15 s. The next
    // step, with no new time, pays for frame 1 and leaves 0.05 s.
    EXPECT_EQ(step(*c, 0.25), 0);
    EXPECT_EQ(step(*c, 0), 1) << "0.15 s were kept";
    EXPECT_EQ(step(*c, 0), 1) << "0.05 s are not enough";
    // The new rate applies to the time already kept: 0.05 + 0.07 = 0.12 s is short of 0.125 s, and
    // another 0.01 s passes it.
    c->setFps(8);
    EXPECT_EQ(step(*c, 0.07), 1);
    EXPECT_EQ(step(*c, 0.01), 2) << "a delay of 0.125 s";
    c->resetFps();
    EXPECT_EQ(c->fps(), 10);
}

TEST_F(AssetClipTest, IdleLoopingReturnsToTheIdleLabelsFirstFrame) {
    // "idle" starts at 3: a segment end goes back there, not to the clip's first frame.
    auto c = make(clipNode(6, 10, {{"intro", 0}, {"idle", 3}}));
    c->gotoFrameByLabel("intro");
    // Set while "intro" is current, the flag does not interrupt it: frames 0 to 2 finish first,
    // then 3 to 5 repeat.
    c->setLoopIdle(true);
    EXPECT_EQ(c->currentLabel(), "intro") << "a current label: the flag alone";
    EXPECT_EQ(steps(*c, 9), (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 4, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@2", "complete@5", "complete@5"}));
    EXPECT_EQ(c->currentLabel(), "idle");
    // Takes the clip off the shared juggler, so it adds nothing to the log of the clips that
    // follow.
    c->stop();

    // Without an "idle" label the idle segment is the clip from 0.
    log.clear();
    auto noIdle = make(clipNode(3, 10));
    // With no current label, setting the flag also starts playback; no play call is needed.
    noIdle->setLoopIdle(true);
    EXPECT_EQ(steps(*noIdle, 4), (std::vector<int>{0, 1, 2, 0}));
    noIdle->stop();

    // Written false on a clip without label: the idle segment plays once.
    log.clear();
    auto once = make(clipNode(6, 10, {{"idle", 3}}));
    once->setLoopIdle(false);
    // Frame 4 counted from 1 is index 3, the first idle frame, shown before any step.
    EXPECT_EQ(once->currentFrame(), 4);
    EXPECT_EQ(steps(*once, 4), (std::vector<int>{3, 4, 5, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@5"}));
}

TEST_F(AssetClipTest, StageChangesPauseAndResumeAndARestartsPurgedJugglerLetsGo) {
    auto c = make(clipNode(10, 10), false);
    // Playing off the stage is remembered, and the clip registers once it is added.
    c->play();
    EXPECT_FALSE(c->isRegistered()) << "off the stage";
    stage->addChild(c);
    EXPECT_TRUE(c->isRegistered());
    EXPECT_EQ(stage->juggler().size(), 1u);
    EXPECT_EQ(steps(*c, 2), (std::vector<int>{0, 1}));
    stage->removeChild(c);
    EXPECT_FALSE(c->isRegistered());
    stage->addChild(c);
    EXPECT_EQ(step(*c), 2) << "goes on where it paused";

    stage->juggler().purge(); // the soft restart
    // The clip notices that the juggler dropped it, so a later play can register it again.
    EXPECT_FALSE(c->isRegistered());
    EXPECT_EQ(step(*c), 2);
    // Two calls in a row must not enter the clip twice, or it would advance twice in each step.
    c->play(false, false);
    c->play(false, false);
    EXPECT_EQ(stage->juggler().size(), 1u) << "registered once";
    c->stop();
    EXPECT_EQ(stage->juggler().size(), 0u);
    EXPECT_EQ(step(*c), 2) << "stopped keeps its frame";
}

TEST_F(AssetClipTest, FramesInUseAndRatesThatHold) {
    auto c = make(clipNode(10, 10));
    // A count above the clip's ten frames is capped at ten.
    c->setNumFrames(100);
    EXPECT_EQ(c->numFrames(), 10);
    c->setNumFrames(4);
    c->play();
    // With four frames in use the clip ends at index 3 and the fifth step holds it there.
    EXPECT_EQ(steps(*c, 5), (std::vector<int>{0, 1, 2, 3, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete@3"}));
    c->resetNumFrames();
    EXPECT_EQ(c->numFrames(), 10);

    // A missing, zero, negative or infinite rate holds the clip on its frame.
    for (double fps : {std::nan(""), 0.0, -5.0, double(INFINITY)}) {
        auto held = make(clipNode(3, fps));
        held->play(true);
        EXPECT_EQ(steps(*held, 3), (std::vector<int>{0, 0, 0})) << fps;
    }
    c->setFps(0);
    c->play(true);
    // Playing without a usable rate does not rewind: the clip stays on index 3, where the
    // four-frame run ended.
    EXPECT_EQ(step(*c), 3);
}

TEST_F(AssetClipTest, FramesAddReuseRemoveAndRestyleChildrenAndKeyFramesClearTheRest) {
    // The label at index 3 makes that frame a key frame; the four frames themselves come from the
    // change lists below.
    auto n = clipNode(0, 10, {{"k", 3}});
    auto a = node("a");
    auto b = node("b");
    // An index of -1 appends the child, so "b" lands after "a".
    b->_index = -1;
    auto bAtBottom = node("b");
    bAtBottom->_index = 0;
    // The lists mix in entries that must do nothing: a null pointer, an alpha for a child that is
    // not there and a bare FrameModification.
    n->_frameChildrenChanges = {
        {add(a)},
        {add(b), alpha("a", 0.5), move("b", matrix(1, 1, 7, 8)), nullptr},
        {removeChild("a"), alpha("gone", 0.1), std::make_shared<FrameModification>()},
        {add(a), add(bAtBottom)},
    };
    auto self = std::make_shared<NewTransformationFrameModification>();
    self->_matrix = matrix(2, 2, 0, 0);
    auto selfAlpha = std::make_shared<NewAlphaFrameModification>();
    selfAlpha->_alpha = 0.75;
    // Shorter than the children's list on purpose: the later frames have no changes for the clip
    // itself.
    n->_frameSelfChanges = {{}, {self, selfAlpha}};
    auto c = make(n);
    auto names = [&] {
        std::string s;
        for (const auto& ch : c->children()) {
            s += ch->name();
        }
        return s;
    };
    // Frame 0 is applied when the clip is built, before any step.
    EXPECT_EQ(names(), "a");
    // Kept to compare after "a" has been removed and added again.
    auto objectA = c->getChildAssetObjectByName("a");
    c->play();
    // The first step shows frame 0 again and the second reaches frame 1, where "b" arrives and the
    // alpha and matrix changes apply.
    step(*c);
    step(*c);
    EXPECT_EQ(names(), "ab");
    EXPECT_EQ(objectA->alpha(), 0.5);
    EXPECT_EQ(c->getChildByName("b")->x(), 7);
    EXPECT_EQ(c->scaleX(), 2);
    EXPECT_EQ(c->alpha(), 0.75);
    step(*c);
    EXPECT_EQ(names(), "b") << "a plain frame keeps what the one before showed";
    step(*c);
    EXPECT_EQ(names(), "ba") << "a key frame starts from nothing; b goes in at index 0";
    EXPECT_EQ(c->getChildAssetObjectByName("a"), objectA) << "children are made once";

    // Frames past the lists and a frame number out of range change nothing.
    c->gotoFrameNumber(40);
    c->gotoFrameNumber(-3);
    EXPECT_EQ(names(), "ba");
}

TEST_F(AssetClipTest, ACompleteListenerMayDisposeTheClip) {
    auto c = make(clipNode(2, 10));
    // Disposes the clip from inside its own step. The test's shared pointer keeps the object
    // alive, so the checks afterwards still read a valid clip.
    auto h = c->addEventListener("complete", [&](platform::Event&) { c->dispose(); });
    c->play();
    // The clip completes on the second step; the third shows that the juggler runs on without it.
    steps(*c, 3);
    EXPECT_TRUE(c->isDisposed());
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(stage->juggler().size(), 0u);
    // A second dispose must do no harm.
    c->dispose();
    c->play();
    EXPECT_EQ(stage->juggler().size(), 0u) << "a disposed clip is not registered again";
}
