// The display-list conversation view on the generated art: readiness counted over the dialog box and
// every picture (a missing one included), the layout of box, speaker and blocker in wide and narrow
// visible areas and again on a resize, speaker switches with their bus announcements, one report
// per tap, the line's fit that ends at 8 points, and a disposal that leaves nothing behind.
#include "vess/quests/ui/conversation/QuestConversationNativeView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConversationArt.h"
#include "ConversationViewFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextFormat.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/quests/ui/conversation/QuestConversationNativeCharacterComponent.h"
#include "vess/quests/ui/conversation/QuestConversationNativeDialogComponent.h"

namespace {

using conversationtest::ConversationViewFixture;
using vess::quests::ui::conversation::QuestConversationNativeView;

// Each test makes one view, through makeReady or straight from the factory, and hands it the
// player on which the view reports taps. The ready callback does nothing but raise readyCalls, and
// run keeps going until that count moves, so a test goes on only when the loads are settled. What
// the view does is then read from its parts, from player.events and from busEvents. A test that
// disposes the view itself must set disposed, because releaseViews looks at that flag.
class QuestConversationNativeViewTest : public ConversationViewFixture {
protected:
    // Disposes a view that a test left alive, also when an assertion ended the test early. The
    // flag keeps disposeUI from running twice, and the null check covers a test that never made a
    // view.
    void releaseViews() override {
        if (view && !disposed) {
            view->disposeUI();
        }
        view.reset();
    }
    // A view of `names`, run until it is ready.
    void makeReady(const std::vector<std::string>& names) {
        view = QuestConversationNativeView::create(names, &player, [this] { ++readyCalls; });
        // The wait ends at the first callback, so the check below fails both for a view that never
        // got ready (0) and for one that called twice. A fatal assertion needs a void function,
        // which is why the view is kept in a member and not returned.
        run(3000, [this] { return readyCalls > 0; });
        ASSERT_EQ(readyCalls, 1);
    }
    // Asks the view on each call, so it needs a view that is still there.
    [[nodiscard]] std::shared_ptr<platform::Sprite> box() const {
        return view->dialogComponent()->dialogBox();
    }

    std::shared_ptr<QuestConversationNativeView> view;
    // A count and not a flag, so that a second callback shows.
    int readyCalls = 0;
    bool disposed = false;
};

TEST_F(QuestConversationNativeViewTest, IsReadyOnceWhenTheBoxAndEveryPictureHaveLoadedOrFailed) {
    // One picture loads and two fail, yet the count must fall from 4 to 0: a failure settles its
    // share as a load does, so a missing picture can't hold the conversation back.
    view = QuestConversationNativeView::create({"Guide", contentgen::MISSING_STILL_SPEAKER, "bad/../key"},
                                               &player, [this] { ++readyCalls; });
    EXPECT_EQ(view->pending(), 4) << "the dialog box and three pictures";
    EXPECT_EQ(readyCalls, 0) << "never before the factory has returned";
    run(3000, [this] { return readyCalls > 0; });
    ASSERT_EQ(readyCalls, 1);
    EXPECT_EQ(view->pending(), 0);
    ASSERT_EQ(view->speakers().size(), 3u);
    EXPECT_TRUE(view->speakers()[0]->picture()) << "the generated picture";
    EXPECT_TRUE(view->speakers()[1]->failed()) << "the content server lacks it";
    EXPECT_FALSE(view->speakers()[1]->picture());
    EXPECT_TRUE(view->speakers()[2]->failed()) << "a key outside the safe set names no path";
    ASSERT_TRUE(box());
    EXPECT_TRUE(view->dialogComponent()->nextButton());
    EXPECT_TRUE(view->dialogComponent()->skipButton());
    EXPECT_TRUE(view->dialogComponent()->nextLabel());
    // More time after the first callback, so that a late second one would be counted.
    run(500);
    EXPECT_EQ(readyCalls, 1) << "called exactly once";
}

TEST_F(QuestConversationNativeViewTest, DisposedBeforeItIsReadyItNeverCallsBack) {
    view = QuestConversationNativeView::create({"Guide"}, &player, [this] { ++readyCalls; });
    // Nothing has run since the factory returned, so the loads are still pending when the view is
    // disposed.
    view->disposeUI();
    disposed = true;
    // Time for those loads to end; a callback still tied to them would raise the counter.
    run(2000);
    EXPECT_EQ(readyCalls, 0);
}

TEST_F(QuestConversationNativeViewTest, TheBoxStandsCentredOnTheBottomWithTheSpeakerAtItsLeft) {
    struct Row {
        const char* what;
        double w, h;
        double boxX;     // centred, or pushed right of the speaker
        double speakerX; // the box's left less the speaker's width, not below 0
    };
    const double bw = contentgen::DIALOG_BOX_WIDTH, sw = contentgen::STILL_SPEAKER_WIDTH;
    const double sh = contentgen::STILL_SPEAKER_HEIGHT;
    // In the narrow row, centring a box 560 wide would leave (640 - 560) / 2 = 40 at its left,
    // less than the speaker needs. So the speaker goes to 0 and the box starts at the speaker's
    // width.
    const Row rows[] = {
        {"wide: room for the speaker", 960, 640, (960 - bw) / 2, (960 - bw) / 2 - sw},
        {"narrow: the box moves right of the speaker", 640, 480, sw, 0},
    };
    // Both rows use this one view, so the second also proves that a resize replaces an earlier
    // layout.
    makeReady({"Guide"});
    view->showView();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        setVisibleArea(r.w, r.h);
        // A resize lays the view out again while it is on the stage.
        displayStage->dispatchEvent(platform::Event(platform::Event::RESIZE));
        run(30);
        const auto b = box();
        const auto& speaker = view->activeSpeaker();
        EXPECT_DOUBLE_EQ(b->x(), r.boxX);
        EXPECT_DOUBLE_EQ(b->y() + contentgen::DIALOG_BOX_HEIGHT, r.h) << "its bottom on the visible bottom";
        EXPECT_DOUBLE_EQ(speaker->x(), r.speakerX);
        EXPECT_DOUBLE_EQ(speaker->y(), r.h - sh) << "standing on the bottom edge";
        EXPECT_DOUBLE_EQ(view->screenBlocker()->display()->width(), r.w);
        EXPECT_DOUBLE_EQ(view->screenBlocker()->display()->height(), r.h);
        EXPECT_DOUBLE_EQ(view->dialogComponent()->gradient()->width(), r.w);
        EXPECT_DOUBLE_EQ(view->dialogComponent()->gradient()->y(), r.h);
    }
}

// The margin of 50 goes on the left and the top only. At scale 1 the box at 200, 490 gives x 150,
// y 440, width 610 and height 200, so the right edge stays at 760 and the bottom at 640. At scale
// 2 each value is halved: 75, 220, 305, 100.
TEST_F(QuestConversationNativeViewTest, TheBoxBoundsAreWidenedLeftAndUpInStagePixelsThenInDesignUnits) {
    makeReady({"Guide"});
    view->showView();
    const double bw = contentgen::DIALOG_BOX_WIDTH, bh = contentgen::DIALOG_BOX_HEIGHT;
    // The box at ((960 - 560) / 2, 640 - 150) on a stage that draws design units one to one.
    for (double s : {1.0, 2.0}) {
        SCOPED_TRACE(s);
        // Only the X scale changes here, yet y and height are expected to follow it too.
        r51core::device::StageReference::setStageUIscaleX(s);
        const auto r = view->getDialogBoxBounds();
        EXPECT_DOUBLE_EQ(r.x, ((960 - bw) / 2 - 50) / s);
        EXPECT_DOUBLE_EQ(r.y, (640 - bh - 50) / s);
        EXPECT_DOUBLE_EQ(r.width, (bw + 50) / s);
        EXPECT_DOUBLE_EQ(r.height, (bh + 50) / s);
    }
}

TEST_F(QuestConversationNativeViewTest, ShowAndHideGoThroughTheConversationLayerWithTheBlockerBeneath) {
    makeReady({"Guide"});
    const auto& layer = vess::ui::LayerEnum::nativeConversationlayer();
    view->showView();
    ASSERT_EQ(layer->components().size(), 2u);
    EXPECT_EQ(layer->components()[0], view->screenBlocker()) << "the blocker beneath the view";
    EXPECT_EQ(layer->components()[1].get(), view.get());
    EXPECT_TRUE(view->display()->isOnStage());
    // setVisible hides the content and leaves both components in the layer; only hideView takes
    // them out.
    view->setVisible(false);
    EXPECT_FALSE(view->display()->visible());
    EXPECT_EQ(layer->components().size(), 2u) << "hidden content still blocks";
    view->hideView();
    EXPECT_TRUE(layer->components().empty());
    // The whole list is compared, so showing the view and setVisible must announce nothing
    // themselves.
    EXPECT_EQ(busEvents, std::vector<std::string>{"Event_Quest_Converstation_View_Hidden"});
}

TEST_F(QuestConversationNativeViewTest, EachLineShowsItsSpeakerInThePlaceOfTheOneBefore) {
    struct Row {
        const char* line;
        const char* speaker;
        const char* expected;
    };
    // The last row returns to a speaker already taken off, which must be able to come back.
    const Row rows[] = {
        {"first", "Guide", "Guide"},
        {"switch", "hermit", "hermit"},
        {"unknown name", "nobody", "davave"}, // the last speaker of the list
        {"back", "Guide", "Guide"},
    };
    makeReady({"Guide", "hermit", "davave"});
    view->showView();
    // Taken before the first switch; each later speaker must land in this same parent.
    const auto* holder = view->activeSpeaker()->parent();
    int shown = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        // Each call announces once, also in the first row, where the speaker is already the active
        // one.
        view->showDialog(r.speaker, r.line);
        ++shown;
        EXPECT_EQ(view->activeSpeaker()->charName(), r.expected);
        int onShow = 0;
        for (const auto& s : view->speakers()) {
            // A speaker that is not on show has no parent.
            onShow += s->parent() != nullptr ? 1 : 0;
        }
        EXPECT_EQ(onShow, 1) << "one speaker at a time";
        EXPECT_EQ(view->activeSpeaker()->parent(), holder);
        EXPECT_DOUBLE_EQ(view->activeSpeaker()->x() + contentgen::STILL_SPEAKER_WIDTH, box()->x());
        EXPECT_EQ(view->dialogComponent()->lineField()->text(), r.line);
        EXPECT_EQ(static_cast<int>(busEvents.size()), shown);
    }
    EXPECT_EQ(busEvents.back(), "Event_Quest_Converstation_View_Shown");
}

TEST_F(QuestConversationNativeViewTest, EachTapReportsOnceOnThePlayer) {
    makeReady({"Guide"});
    view->showView();
    int reachedView = 0;
    // Counts the clicks that travel up from the buttons to the view's display. Next goes on up and
    // must still be reported only once.
    auto below = view->display()->addEventListener(platform::MouseEvent::CLICK,
                                                   [&reachedView](platform::Event&) { ++reachedView; });
    view->dialogComponent()->nextButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(player.events, std::vector<std::string>{"SHOW_NEXT_DIALOG"});
    EXPECT_EQ(reachedView, 1);
    player.events.clear();
    view->dialogComponent()->skipButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(player.events, std::vector<std::string>{"SKIP_ALL_DIALOGS"});
    EXPECT_EQ(reachedView, 1) << "Skip-all goes no further";
}

TEST_F(QuestConversationNativeViewTest, ALongLineShrinksUntilItFitsButNotBelowEightPoints) {
    makeReady({"Guide"});
    const auto& field = view->dialogComponent()->lineField();
    ASSERT_TRUE(field);
    // A format without a size reads as 0 and stops the test at the next line.
    const double own = field->getTextFormat().size.value_or(0);
    // With a starting size of 8 or less there would be no shrinking to see.
    ASSERT_GT(own, 8);
    view->showDialog("Guide", "A short line.");
    EXPECT_DOUBLE_EQ(field->getTextFormat().size.value_or(0), own) << "a line that fits keeps the size";

    std::string longer;
    // 12 sentences of 41 characters make 492: too long for the field's own size.
    for (int i = 0; i < 12; ++i) {
        longer += "A line that runs on and on past the box. ";
    }
    view->showDialog("Guide", longer);
    const double fitted = field->getTextFormat().size.value_or(0);
    EXPECT_LT(fitted, own);
    EXPECT_GE(fitted, 8);

    std::string endless;
    // 200 sentences of 32 characters make 6400, far more than fits even at the smallest size.
    for (int i = 0; i < 200; ++i) {
        endless += "Far too much to say in one box. ";
    }
    view->showDialog("Guide", endless);
    EXPECT_DOUBLE_EQ(field->getTextFormat().size.value_or(0), 8) << "the fit stops at 8 points";

    // Follows the line that went down to 8, so a size carried over from it would show.
    view->showDialog("Guide", "Short again.");
    EXPECT_DOUBLE_EQ(field->getTextFormat().size.value_or(0), own)
        << "each line starts from the field's size";
}

TEST_F(QuestConversationNativeViewTest, DisposalTakesEverythingOffAndStopsReporting) {
    makeReady({"Guide", "hermit"});
    view->showView();
    // The button and a copy of the speaker list are taken first, because they are examined after
    // the view has let go of its parts.
    auto next = view->dialogComponent()->nextButton();
    const auto speakers = view->speakers();
    view->hideView();
    view->disposeUI();
    disposed = true;
    EXPECT_TRUE(vess::ui::LayerEnum::nativeConversationlayer()->components().empty());
    for (const auto& s : speakers) {
        EXPECT_EQ(s->parent(), nullptr);
        EXPECT_FALSE(s->picture());
    }
    EXPECT_TRUE(view->isDisposed());
    // The button itself is still alive through the local pointer, so a listener left on it would
    // report here.
    next->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_TRUE(player.events.empty()) << "a disposed view reports nothing";
}

} // namespace
