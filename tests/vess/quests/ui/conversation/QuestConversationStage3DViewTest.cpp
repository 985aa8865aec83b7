// The GPU conversation view on the generated bundles: readiness over the speakers, the magnifier
// (only when a speaker needs it) and the conversation bundle; the arrangement chosen once for the
// first speaker, through the lens or plain, which later speakers inherit; the layout at two UI
// scales; a failed bundle or magnifier that still makes the view ready and ends the conversation as
// a skip; the line textures let go; the display list's input off while it shows; one report per
// tap. And the animated speaker's clip height and playback.
#include "vess/quests/ui/conversation/QuestConversationStage3DView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConversationViewFixture.h"
#include "assets/data/AssetClip.h"
#include "backend/VO/UserProfileVO.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PixelMaskDisplayObject.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TouchEvent.h"
#include "vess/UserState.h"
#include "vess/quests/ui/conversation/ConversationPopupGradientComponent.h"
#include "vess/quests/ui/conversation/QuestCharacterComponent.h"
#include "vess/quests/ui/conversation/QuestConversationStage3DDialogBox.h"
#include "vess/quests/ui/conversation/QuestMagnifierComponent.h"
#include "vess/ui/buttons/GpuButton.h"

namespace {

using conversationtest::ConversationViewFixture;
using vess::quests::ui::conversation::QuestCharacterComponent;
using vess::quests::ui::conversation::QuestConversationStage3DView;

// The tests drive the view from outside: makeReady or the factory starts the loads, run lets them
// end, and tap sends touches to a part of the view. Results are read from the view's display tree,
// from player.events and from the count of ready callbacks. One test makes a speaker without a
// view and keeps it in its own member. Tests that loop over several cases dispose and drop the
// view at the end of each round and set readyCalls back to 0 before the next.
class QuestConversationStage3DViewTest : public ConversationViewFixture {
protected:
    // Runs for both members whichever the test used. The flag is for tests that have disposed the
    // view themselves; a loop that has already dropped its view leaves a null pointer, which is
    // skipped.
    void releaseViews() override {
        if (view && !disposed) {
            view->disposeUI();
        }
        view.reset();
        speaker.reset();
    }
    // Expects exactly one callback counted from 0, so a test that calls this more than once must
    // set readyCalls back first.
    void makeReady(const std::vector<std::string>& names) {
        view = QuestConversationStage3DView::create(names, &player, [this] { ++readyCalls; });
        run(3000, [this] { return readyCalls > 0; });
        ASSERT_EQ(readyCalls, 1);
    }
    // One touch on `target`: began, then ended.
    static void tap(const std::shared_ptr<platform::gpu::DisplayObject>& target) {
        // Each phase is an event of its own with a single touch, as for a real tap. A handler that
        // acted on both phases would report twice, which the tap test would see.
        for (auto phase : {platform::gpu::TouchPhase::Began, platform::gpu::TouchPhase::Ended}) {
            platform::gpu::Touch t;
            t.phase = phase;
            t.target = target;
            platform::gpu::TouchEvent e({t});
            target->dispatchEvent(e);
        }
    }

    // A member, because it needs the fixture's protected pipeline, player and run.
    void failedPartEndsAsSkip(const char* part);

    std::shared_ptr<QuestConversationStage3DView> view;
    // For the playback test alone; as a member it is let go even when an assertion leaves that
    // test early.
    std::shared_ptr<QuestCharacterComponent> speaker;
    int readyCalls = 0;
    bool disposed = false;
};

// The second speaker in the first two rows would be arranged the other way if it came first. It
// must take over the parent and position it finds: "_vess" ends up behind the lens in row one, and
// "_inkling" plain in row two.
TEST_F(QuestConversationStage3DViewTest, TheFirstSpeakerChoosesTheArrangementThatLaterSpeakersInherit) {
    // The rule lists "vess": "_vess" stands plain, "_inkling" through the lens.
    struct Row {
        const char* what;
        std::vector<std::string> names;
        int pending; // speakers, the magnifier when one is needed, the bundle
        bool magnifierLoaded;
        bool magnified;
    };
    // Two speakers, the magnifier and the bundle make 4; "_vess" alone needs no magnifier, so 1 +
    // 1 = 2. In the second row the magnifier counts although the first speaker doesn't use it,
    // because one of the names does.
    const Row rows[] = {
        {"magnified first", {"_inkling", "_vess"}, 4, true, true},
        {"plain first, the lens never shown", {"_vess", "_inkling"}, 4, true, false},
        {"only default characters: no magnifier", {"_vess"}, 2, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        readyCalls = 0;
        view = QuestConversationStage3DView::create(r.names, &player, [this] { ++readyCalls; });
        // Read before anything has run, while no load has been counted off.
        EXPECT_EQ(view->pending(), r.pending);
        EXPECT_EQ(readyCalls, 0);
        run(3000, [this] { return readyCalls > 0; });
        ASSERT_EQ(readyCalls, 1);
        EXPECT_FALSE(view->contentFailed());
        EXPECT_EQ(static_cast<bool>(view->magnifier()), r.magnifierLoaded);
        EXPECT_EQ(view->magnified(), r.magnified);
        // A copy of the pointer, so it still means the first speaker after showDialog has made
        // another one active.
        const auto first = view->activeSpeaker();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->charName(), r.names.front());
        const auto* holder = first->parent();
        if (r.magnified) {
            EXPECT_EQ(holder, view->maskContainer().get()) << "the speaker shows through the lens";
            EXPECT_EQ(view->magnifier()->parent(), view->foreground().get());
            // The lens's mask cuts the speaker's container to shape and is not drawn itself.
            EXPECT_EQ(view->maskContainer()->pixelMask(), view->magnifier()->mask());
            EXPECT_FALSE(view->magnifier()->mask()->visible());
        } else {
            EXPECT_EQ(holder, view->foreground().get());
            EXPECT_FALSE(view->maskContainer());
            if (view->magnifier()) {
                EXPECT_EQ(view->magnifier()->parent(), nullptr) << "loaded, never shown";
            }
        }
        if (r.names.size() > 1) {
            view->showDialog(r.names[1], "Next speaker.");
            const auto& second = view->activeSpeaker();
            EXPECT_EQ(second->charName(), r.names[1]);
            EXPECT_EQ(second->parent(), holder) << "in the first one's place";
            // The first speaker is off the stage by now but keeps its last position, which serves
            // as the measure.
            EXPECT_DOUBLE_EQ(second->x(), first->x());
            EXPECT_DOUBLE_EQ(second->y(), first->y());
            EXPECT_EQ(first->parent(), nullptr);
        }
        // Each row needs a view of its own, since the arrangement is chosen only once in a view's
        // life.
        view->disposeUI();
        view.reset();
    }
}

TEST_F(QuestConversationStage3DViewTest, TheLayoutFollowsTheUIScale) {
    // Each scale gets a new view, made after the scale is set.
    for (double s : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(s);
        setScale(s);
        readyCalls = 0;
        makeReady({"_vess"});
        const double w = APP_W * s;
        EXPECT_DOUBLE_EQ(view->foreground()->scaleX(), s);
        EXPECT_DOUBLE_EQ(view->foreground()->scaleY(), s);
        const auto& band = view->gradient();
        EXPECT_NEAR(band->width(), 1.2 * w, 0.5);
        // Centred the toolkit's way, on the area less its padding but from the area's origin, so the
        // stretched band overhangs both screen edges.
        EXPECT_NEAR(band->x(), (w + 90 * s) / 2 - 0.6 * w, 0.5) << "centred at its stretched width";
        // The 4 pixels are the same at each scale, unlike the padding above.
        EXPECT_NEAR(band->y() + band->height(), APP_H * s + 4, 0.5) << "4 pixels below the bottom";
        EXPECT_EQ(view->display()->getChildIndex(view->gradient().get()), 0) << "the gradient at the back";
        EXPECT_EQ(view->display()->getChildIndex(view->foreground().get()), 1);
        const auto& fg = view->foreground();
        // Measured in the parent's space, so the foreground's own scale is already in the result.
        EXPECT_NEAR(fg->getBounds(fg->parent()).x, 0.05 * w, 0.5) << "its left edge 5 % in, at its scale";
        const auto& box = view->dialogBox();
        // The box lies inside the scaled foreground; only bounds taken in the view's space can be
        // compared with the screen width.
        const auto onScreen = box->getBounds(view->display().get());
        EXPECT_LE(onScreen.x + onScreen.width, w + 0.5)
            << "the box, with its Next and Skip, inside the screen";
        // Both sides are in the foreground's own units, so the scale doesn't appear.
        EXPECT_DOUBLE_EQ(view->activeSpeaker()->x() + view->activeSpeaker()->width(), box->x())
            << "the speaker at the box's left";
        view->showView();
        EXPECT_DOUBLE_EQ(view->screenBlocker()->width(), w) << "the blocker covers the whole GPU stage";
        EXPECT_DOUBLE_EQ(view->screenBlocker()->height(), APP_H * s);
        view->hideView();
        view->disposeUI();
        view.reset();
    }
}

// The view's part whose folder the content server lacks still lets it get ready, and the
// conversation ends as a skip, once.
void QuestConversationStage3DViewTest::failedPartEndsAsSkip(const char* part) {
    // Must be set before the view is made, since the factory starts the loads.
    pipeline->missing = {part};
    makeReady({"_inkling"});
    EXPECT_TRUE(view->contentFailed());
    // The skip is already reported when the view gets ready, before it is ever shown.
    EXPECT_EQ(player.events, std::vector<std::string>{"SKIP_ALL_DIALOGS"}) << "ended as a skip";
    // A caller may still show the view and send it a line after the failure; neither may break or
    // report a second skip.
    view->showView();
    view->showDialog("_inkling", "Nothing to show it in.");
    run(200);
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(player.count("SKIP_ALL_DIALOGS"), 1) << "once";
    view->hideView();
}

TEST_F(QuestConversationStage3DViewTest, AFailedConversationBundleStillMakesItReadyAndEndsTheConversation) {
    failedPartEndsAsSkip("conversation_assets");
}

// "_inkling" is what makes this work: it needs the lens, so the magnifier is really asked for.
// With "_vess" alone it would not be loaded and could not fail.
TEST_F(QuestConversationStage3DViewTest, AFailedMagnifierStillMakesItReadyAndEndsTheConversation) {
    failedPartEndsAsSkip("magnifyingGlass");
}

TEST_F(QuestConversationStage3DViewTest, AMissingSpeakerCountsAsReadyAndShowsNothing) {
    makeReady({"_inkling", "_ghost", "_bad/../name"});
    ASSERT_EQ(view->speakers().size(), 3u);
    // One name the server lacks and one that is no valid key; both must end as loaded but empty.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(view->speakers()[i]->isLoaded());
        EXPECT_FALSE(view->speakers()[i]->rootObj());
        EXPECT_EQ(view->speakers()[i]->numChildren(), 0) << "no failure square";
    }
    // The failures beside it leave the good speaker untouched.
    EXPECT_TRUE(view->speakers()[0]->animation());
}

TEST_F(QuestConversationStage3DViewTest, EachLineIsOnePictureAndTheOneBeforeIsLetGo) {
    makeReady({"_vess"});
    const auto& box = view->dialogBox();
    view->showDialog("_vess", "The first line.");
    // Copies of the picture and its texture, so both can still be examined after the box has
    // replaced them.
    const auto first = box->linePicture();
    ASSERT_TRUE(first);
    const auto firstTexture = first->texture();
    const auto* asset = box->dialogAsset().get();
    // With n children the buttons are at n - 2 and n - 1, which puts the line at n - 3.
    EXPECT_EQ(asset->getChildIndex(first.get()), asset->numChildren() - 3) << "below the two buttons";
    // Counted with the first line in place. The second line makes one texture and frees one, so
    // the number must not change.
    const auto live = platform::gpu::Texture::liveCount();
    view->showDialog("_vess", "The second line.");
    EXPECT_TRUE(firstTexture->disposed());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(platform::gpu::Texture::liveCount(), live) << "one line texture at a time";
    const auto secondTexture = box->linePicture()->texture();
    // No later line comes to push the second one out, so here the disposal itself must free its
    // texture.
    view->disposeUI();
    disposed = true;
    EXPECT_TRUE(secondTexture->disposed());
}

// The bundle gives the box's face last; the buttons take their skins out of the box when they are
// made, so they must go back in at the skins' depth, over the face, with the line between.
TEST_F(QuestConversationStage3DViewTest, TheLineAndTheButtonsAreDrawnOverTheBoxsFace) {
    makeReady({"_vess"});
    view->showDialog("_vess", "A line to read.");
    const auto& box = view->dialogBox();
    const auto& asset = box->dialogAsset();
    const auto face = asset->getChildByName("bg");
    ASSERT_TRUE(face);
    // A higher index is drawn later and so on top; the order wanted is face, line, buttons.
    const int faceAt = asset->getChildIndex(face.get());
    const int lineAt = asset->getChildIndex(box->linePicture().get());
    EXPECT_GT(lineAt, faceAt) << "the line over the face";
    for (const auto& button : {box->nextButton(), box->skipButton()}) {
        ASSERT_TRUE(button);
        // Checked first because an index in the box's asset means something only for its own
        // child.
        EXPECT_EQ(button->parent(), asset.get()) << button->name();
        EXPECT_GT(asset->getChildIndex(button.get()), lineAt) << button->name() << " over the line";
    }
}

TEST_F(QuestConversationStage3DViewTest, WhileItShowsTheDisplayListTakesNoInput) {
    makeReady({"_vess"});
    view->showView();
    EXPECT_FALSE(displayStage->mouseChildren());
    // The last two children are the topmost: the blocker must be directly beneath the view, with
    // nothing between them.
    const int n = gpuRoot->numChildren();
    EXPECT_EQ(gpuRoot->getChildAt(n - 2), view->screenBlocker());
    EXPECT_EQ(gpuRoot->getChildAt(n - 1), view->display()) << "above every GPU layer";
    view->setVisible(false);
    EXPECT_FALSE(view->display()->visible());
    EXPECT_EQ(view->screenBlocker()->parent(), gpuRoot.get()) << "hidden content still blocks";
    // Undoes all that showView did: the display list gets its input back, and both objects leave
    // the GPU root.
    view->hideView();
    EXPECT_TRUE(displayStage->mouseChildren());
    EXPECT_EQ(view->display()->parent(), nullptr);
    EXPECT_EQ(view->screenBlocker()->parent(), nullptr);
}

TEST_F(QuestConversationStage3DViewTest, EachTapReportsOnceOnThePlayer) {
    makeReady({"_vess"});
    view->showView();
    view->showDialog("_vess", "Tap me.");
    const auto& box = view->dialogBox();
    int reachedBelow = 0;
    // Listens on the root under everything, where a touch that the box lets through would arrive.
    platform::ScopedListener below = gpuRoot->addEventListener(
        platform::gpu::TouchEvent::TOUCH, [&reachedBelow](platform::Event&) { ++reachedBelow; });
    struct Row {
        const char* what;
        std::shared_ptr<platform::gpu::DisplayObject> target;
        const char* reported;
    };
    // A tap on the box's face counts as Next. Skip-all lies within the same box, so its tap must
    // not be reported as Next as well; comparing the whole list proves that.
    const Row rows[] = {
        {"Next", box->nextButton(), "SHOW_NEXT_DIALOG"},
        {"the box elsewhere", box->dialogAsset()->getChildByName("bg"), "SHOW_NEXT_DIALOG"},
        {"Skip-all", box->skipButton(), "SKIP_ALL_DIALOGS"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(r.target);
        player.events.clear();
        tap(r.target);
        EXPECT_EQ(player.events, std::vector<std::string>{r.reported});
    }
    EXPECT_EQ(reachedBelow, 0) << "no touch on the box goes past it";
}

// The height is worked out afresh from the rules and the content scale on each call, with no
// speaker made.
TEST_F(QuestConversationStage3DViewTest, TheSpeakersClipHeightFollowsTheRuleAndTheContentScale) {
    struct Row {
        const char* rule;
        double scale;
        int height;
    };
    // A rule of 0 gives 350, which the content scale multiplies: 350 * 2 = 700. A rule of 400
    // gives 200 at scale 1.
    for (const Row& r : {Row{"400", 1, 200}, Row{"0", 1, 350}, Row{"0", 2, 700}}) {
        SCOPED_TRACE(std::string(r.rule) + " at " + std::to_string(r.scale));
        putRules("vess", r.rule);
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(r.scale);
        EXPECT_EQ(QuestCharacterComponent::clipHeight(), r.height);
    }
}

// Quality 0 must leave the loaded animation standing still, and quality 1 must leave it playing.
TEST_F(QuestConversationStage3DViewTest, TheAnimationLoopsOnlyInHighQuality) {
    auto& user = vess::UserState::instance();
    for (int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        // The setting goes in as a user record, the way the state takes it, and not straight into
        // the profile.
        auto record = platform::amf::Value::object();
        auto profile = platform::amf::Value::object();
        profile.set("quality_high", quality);
        record.set("userProfileVO", profile);
        user.onUserMeta(record);
        // Makes sure the setting arrived; otherwise the playback check would prove nothing.
        ASSERT_TRUE(user.userProfile());
        ASSERT_EQ(user.userProfile()->quality_high, quality);
        // Created without the underscore; charName gives it back with one.
        speaker = vess::worldengine::WorldObjectRenderer::create<QuestCharacterComponent>("inkling");
        int reports = 0;
        // Added before anything runs, so the report can't be missed. It is declared after the
        // counter it refers to and so is destroyed before it.
        platform::ScopedListener heard =
            speaker->addEventListener(vess::worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED,
                                      [&reports](platform::Event&) { ++reports; });
        run(3000, [&reports] { return reports > 0; });
        ASSERT_EQ(reports, 1);
        ASSERT_TRUE(speaker->animation());
        EXPECT_EQ(speaker->animation()->isPlaying(), quality != 0);
        EXPECT_EQ(speaker->charName(), "_inkling");
        ASSERT_TRUE(speaker->clipRect());
        EXPECT_DOUBLE_EQ(speaker->clipRect()->height, QuestCharacterComponent::clipHeight());
        // Ends this round's speaker before the quality changes, and the animation must go with it.
        speaker->dispose();
        EXPECT_FALSE(speaker->animation());
        speaker.reset();
    }
}

} // namespace
