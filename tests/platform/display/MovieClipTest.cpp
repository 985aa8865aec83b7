/*
 * Checks a MovieClip's timeline: which children, labels and scripts belong to each frame, and how
 * the clip moves between frames. The tests build clips from one shared four-frame list and either
 * jump with goto calls, which take effect at once, or advance the virtual clock, which steps a
 * playing clip. Frame numbers start at 1, while addFrameScript takes an index starting at 0, so
 * index 2 is the script of frame 3.
 */
#include "platform/display/MovieClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/core/Error.h"

using platform::MovieClip;
using platform::Sprite;

namespace {

class Timeline : public displaytest::StageFixture {
protected:
    // frame 1 "intro": star; frame 2: star, gem; frame 3 "outro": gem; frame 4: nothing
    static std::vector<MovieClip::Frame> frames(int* made = nullptr) {
        // Every child built bumps the counter, which lets a test tell a reused instance from a new
        // one. The pointer is captured, so the counter has to outlive the clip that holds these
        // factories.
        auto factory = [made] {
            if (made != nullptr) {
                ++*made;
            }
            return std::make_shared<Sprite>();
        };
        // Fields are given by position, and empty braces leave a property unset. The star gets x
        // 10 and y 20, the gem only an alpha of 0.5.
        MovieClip::FrameChild star{"star", factory, 10.0, 20.0, {}, {}, {}, {}, {}};
        MovieClip::FrameChild gem{"gem", factory, {}, {}, {}, {}, {}, 0.5, {}};
        MovieClip::FrameChild star2 = star;
        // The same name with another x lets a test see that moving to frame 2 updates the star's
        // position.
        star2.x = 30.0;
        return {{{"intro"}, {star}}, {{}, {star2, gem}}, {{"outro"}, {gem}}, {{}, {}}};
    }
    // Joins child names in display order, so one string comparison covers presence and stacking.
    // An empty clip gives an empty string.
    static std::string names(const MovieClip& c) {
        std::string s;
        for (const auto& ch : c.children()) {
            s += (s.empty() ? "" : ",") + ch->name();
        }
        return s;
    }
};

} // namespace

TEST_F(Timeline, FramesLabelsAndChildren) {
    auto clip = std::make_shared<MovieClip>(frames());
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(names(*clip), "star");
    EXPECT_DOUBLE_EQ(clip->getChildByName("star")->x(), 10);
    // One step of a walk along the timeline. The steps share a clip, so each starts on the frame
    // the previous one left and their order matters.
    struct Case {
        std::function<void()> go;
        int frame;
        std::string label, frameLabel, children;
    };
    // The label carries over from the last labelled frame, while the frame label is empty unless
    // the frame itself has one: frame 2 gives "intro" and "". Targets out of range are clamped, 99
    // to frame 4 and -3 to frame 1.
    const std::vector<Case> cases = {
        {[&] { clip->gotoAndStop(2); }, 2, "intro", "", "star,gem"},
        {[&] { clip->gotoAndStop("outro"); }, 3, "outro", "outro", "gem"},
        {[&] { clip->nextFrame(); }, 4, "outro", "", ""},
        {[&] { clip->nextFrame(); }, 4, "outro", "", ""}, // stays on the last
        {[&] { clip->gotoAndStop(99); }, 4, "outro", "", ""},
        {[&] { clip->gotoAndStop(-3); }, 1, "intro", "intro", "star"},
        {[&] { clip->prevFrame(); }, 1, "intro", "intro", "star"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].go();
        EXPECT_EQ(clip->currentFrame(), cases[i].frame) << i;
        EXPECT_EQ(clip->currentLabel(), cases[i].label) << i;
        EXPECT_EQ(clip->currentFrameLabel(), cases[i].frameLabel) << i;
        EXPECT_EQ(names(*clip), cases[i].children) << i;
        EXPECT_FALSE(clip->isPlaying()) << i;
    }
    clip->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(clip->getChildByName("star")->x(), 30); // the frame's properties apply
    EXPECT_DOUBLE_EQ(clip->getChildByName("gem")->alpha(), 0.5);
    try {
        clip->gotoAndPlay("nowhere");
        // Reached only if the unknown label raised nothing, since the try block would otherwise
        // have been left already.
        FAIL() << "no error";
    } catch (const platform::ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 2109);
        EXPECT_EQ(std::string(e.what()), "Error #2109: Frame label nowhere not found in scene Scene 1.");
    }
    // The failed jump must leave the clip on the frame it was on.
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(Timeline, ChildrenKeepTheirIdentityAcrossFramesAndAreRebuiltWhenTakenOff) {
    int made = 0;
    auto clip = std::make_shared<MovieClip>(frames(&made));
    auto star = clip->getChildByName("star");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("star"), star); // same instance on the next frame
    // One star from construction plus one gem on entering frame 2; the star was kept, not rebuilt.
    EXPECT_EQ(made, 2);

    // Code takes the star off and puts it elsewhere; entering a frame with a star builds a new one.
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->addChild(star);
    EXPECT_EQ(clip->getChildByName("star"), nullptr);
    clip->gotoAndStop(1);
    auto again = clip->getChildByName("star");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, star);
    EXPECT_EQ(star->parent(), elsewhere.get()); // the taken child is left alone
    // Only the star is new here, as frame 1 has no gem: 2 + 1 = 3.
    EXPECT_EQ(made, 3);

    // A goto to the current frame also brings a removed child back.
    clip->removeChild(again);
    clip->gotoAndStop(1);
    EXPECT_NE(clip->getChildByName("star"), nullptr);
    EXPECT_EQ(made, 4);

    // Children that code added stay through frame changes, above the timeline's.
    auto own = std::make_shared<Sprite>();
    own->setName("own");
    clip->addChild(own);
    clip->gotoAndStop(2);
    EXPECT_EQ(names(*clip), "star,gem,own");
    clip->gotoAndStop(4);
    EXPECT_EQ(names(*clip), "own");
}

TEST_F(Timeline, FrameScriptsRunOnEntering) {
    auto clip = std::make_shared<MovieClip>(frames());
    std::vector<int> ran;
    for (int i = 0; i < 4; ++i) {
        // Each script records its frame number, index plus one. The clip already stands on frame
        // 1, and adding that script does not run it.
        clip->addFrameScript(i, [&ran, i] { ran.push_back(i + 1); });
    }
    clip->gotoAndStop(3); // at once
    EXPECT_EQ(ran, (std::vector<int>{3}));
    clip->gotoAndStop(3); // same frame: no script
    EXPECT_EQ(ran, (std::vector<int>{3}));
    clip->addFrameScript(1, {}); // removed
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);
    // Entering frame 2 added nothing because its script was removed; entering frame 1 added the 1.
    EXPECT_EQ(ran, (std::vector<int>{3, 1}));
    clip->addFrameScript(9, [&] { ran.push_back(9); }); // no such frame: ignored
    EXPECT_EQ(ran, (std::vector<int>{3, 1}));
}

TEST_F(Timeline, ScriptThatStopsTheClip) {
    auto clip = std::make_shared<MovieClip>(frames());
    stage->addChild(clip);
    clip->addFrameScript(2, [&] { clip->stop(); });
    // Four steps of 17 ms make 68 ms, enough to carry the clip beyond frame 3 if the script did
    // not stop it.
    time.advance(17 * 4); // frames: 1 (first frame, no advance), then 2, 3 -> stop
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    time.advance(17 * 4);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(Timeline, PlayingLoopsOnTheVirtualClock) {
    // The small surplus keeps rounding from leaving a step just short of the next frame.
    const double frame = 1000.0 / 60.0 + 0.001;
    auto clip = std::make_shared<MovieClip>(frames());
    std::vector<int> seen;
    clip->addFrameScript(0, [&] { seen.push_back(1); });
    clip->addFrameScript(3, [&] { seen.push_back(4); });
    EXPECT_TRUE(clip->isPlaying());
    time.advance(0); // the frame the clip was made in: it holds, and frame 1's script runs
    EXPECT_EQ(clip->currentFrame(), 1);
    // From here on this name means the local list and hides the fixture's function, which was
    // needed above to build the clip.
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        time.advance(frame);
        frames.push_back(clip->currentFrame());
    }
    // Off stage too, looping after the last frame.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(seen, (std::vector<int>{1, 4, 1, 4}));
    clip->gotoAndPlay("outro");
    EXPECT_EQ(clip->currentFrame(), 3);
    time.advance(frame);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(Timeline, EndlessScriptPingPongIsCut) {
    auto clip = std::make_shared<MovieClip>(frames());
    int calls = 0;
    clip->addFrameScript(0, [&] {
        ++calls;
        clip->gotoAndStop(2);
    });
    clip->addFrameScript(1, [&] {
        ++calls;
        clip->gotoAndStop(1);
    });
    // Entering frame 2 jumps to frame 1, whose script jumps back, and so on. The call must return
    // by itself: more than 2 calls shows that scripts may jump in turn, and the ceiling of 64
    // shows that the chain is cut.
    clip->gotoAndStop(2);
    EXPECT_LE(calls, 64);
    EXPECT_GT(calls, 2);
}
