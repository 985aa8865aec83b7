// The tutorial's tally on the art the content generator writes, on the virtual clock: the popup
// picks it only for a true "showTutorialSceneCompletePopup"; its stars fill without a reward form;
// the arrow above Done comes only with "showArrowOnDoneButton", pointing down at Done's middle at
// UI scales 1 and 0.5, placed once, kept after Done and gone with the view; without its art it
// never shows and Done still leaves.
#include "vess/HOG/ui/sceneComplete/TutorialSceneCompletePopupView.h"

#include <memory>
#include <string>
#include <vector>

#include "SceneCompleteFixture.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/HOG/ui/sceneComplete/StarController.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/structures/OwnedBuildings.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/ui/LayerEnum.h"

namespace {

using platform::amf::Value;
using vess::HOG::ui::sceneComplete::SceneCompletePopup;
using vess::HOG::ui::sceneComplete::SceneCompletePopupView;
using vess::HOG::ui::sceneComplete::TutorialSceneCompletePopupView;
using View = SceneCompletePopupView;

// Builds the start parameters as an AMF object, the form in which the popup takes them.
Value params(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value v = Value::object();
    for (const auto& [key, value] : entries) {
        v.set(key, value);
    }
    return v;
}

// With `arrow` false the key is still there, holding false, so the tests cover a flag turned off
// and not one left out.
Value tutorialParams(bool arrow) {
    return params({{"showTutorialSceneCompletePopup", Value(true)}, {"showArrowOnDoneButton", Value(arrow)}});
}

// Runs the popup through the queue on real layers. popup() builds it, playToTheEnd() shows it and
// steps to the final page, and step() is the one place where time moves.
class TutorialSceneCompletePopupViewTest : public scenecompletetest::SceneCompleteFixture {
protected:
    void SetUp() override {
        SceneCompleteFixture::SetUp();
        // The queue and the art must be ready before a test shows a popup, as the view loads its
        // library from what is served here.
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::sceneCompleteView()));
        // "loc" is the location popup() gives its scene, so the two must stay the same.
        buildings.ownAt("loc", 1);
        // The order matters: the layers are made first, then given their GPU root, then stacked
        // under both roots.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(layersRoot, gpuRoot);
    }
    void TearDown() override {
        // Popups go before the layers they sit on. The scale is static and the arrow test leaves
        // it at 0.5, so it is put back for later tests.
        queue().killAll();
        setScale(1);
        vess::ui::LayerEnum::layerManager()->removeAllLayers();
        SceneCompleteFixture::TearDown();
    }
    static void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
    }
    void serveArrow(bool served) {
        const auto& ad = vess::datatypes::VessAssetDescriptorEnum::tutorialArrow();
        if (served) {
            ASSERT_TRUE(serveGeneratedLibrary(ad));
        } else {
            // A 404 makes the load fail outright, which is the path under test, instead of leaving
            // it without an answer.
            http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                        platform::net::FakeHttpResponse::withStatus(404));
        }
    }
    // Takes the old mastery before the new one, while the popup's constructor takes the new one
    // first. popup(x, 1, 3) therefore plays from 1 to 3.
    std::shared_ptr<SceneCompletePopup> popup(Value extra, double previous = 1, double mastery = 1) {
        auto scene = std::make_shared<backend::VO::SceneVO>();
        scene->name = "s";
        scene->kind = "regular";
        scene->location = "loc";
        auto r = std::make_shared<backend::VO::SceneResultVO>();
        r->baseScore = 100;
        r->score = 100;
        View::Parts p;
        p.audio = sounds.get();
        p.board = vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard::Sources{};
        return r51core::ui::UIComponent::create<SceneCompletePopup>(
            [this] { ++continued; }, nullptr, View::Scenes{scene}, View::Results{r}, View::Rewards{},
            View::Progress{}, mastery, previous, false, std::move(extra), p);
    }
    // The tally shown and played to its final page, 10 ms a step; `each` runs at every step.
    template <class Each = void (*)(const View&)>
    std::shared_ptr<TutorialSceneCompletePopupView> playToTheEnd(
        const std::shared_ptr<SceneCompletePopup>& shown, Each each = [](const View&) {}) {
        // Shown first and read afterwards, so the cast sees the view of a popup that is already in
        // the queue.
        queue().displayPopup(shown);
        auto view = std::dynamic_pointer_cast<TutorialSceneCompletePopupView>(shown->view());
        EXPECT_TRUE(view) << "the tutorial's tally";
        // ASSERT cannot be used in a function that returns a value, so null is handed back and the
        // caller asserts on it.
        if (!view) {
            return nullptr;
        }
        // At most 3000 steps of 10 ms, or 30 s of virtual time, so a page that never comes fails
        // the test instead of hanging it.
        for (int t = 0; t < 3000 && view->page() != View::PAGE_FINAL; ++t) {
            step(10);
            each(*view);
        }
        EXPECT_EQ(view->page(), View::PAGE_FINAL);
        return view;
    }
    // Each round moves the clock and loads, then the clips, then the frame scripts, and validates
    // last, so that checks made after a step see components brought up to date with all of these.
    void step(double ms) {
        for (double t = 0; t < ms; t += 10) {
            pump(10, 10);
            platform::MovieClip::advancePlaying();
            platform::MovieClip::runPendingScripts();
            validate();
        }
    }
    // False for a missing wrapper as well, so it can be asked before the arrow is placed.
    [[nodiscard]] static bool onTooltipLayer(const std::shared_ptr<r51core::ui::UIComponent>& wrapper) {
        return wrapper && wrapper->parent() == vess::ui::LayerEnum::popupTooltipLayer().get();
    }

    std::shared_ptr<platform::Sprite> layersRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    // Adds up over a test, so the tests that loop over several popups set it back to 0 for each.
    int continued = 0;
    structuretest::OwnedBuildings buildings;
};

// The popup is built but not shown: the kind of view is settled at construction. The flag must be
// the boolean true; the text "true" gives the ordinary tally.
TEST_F(TutorialSceneCompletePopupViewTest, OnlyATrueFlagMakesTheTallyTheTutorials) {
    struct Case {
        const char* name;
        Value extra;
        bool tutorial;
    };
    const Case cases[] = {
        {"no start parameters", Value(), false},
        {"flag false", params({{"showTutorialSceneCompletePopup", Value(false)}}), false},
        {"flag as the text true", params({{"showTutorialSceneCompletePopup", Value("true")}}), false},
        {"other parameters only", params({{"showArrowOnDoneButton", Value(true)}}), false},
        {"flag true", params({{"showTutorialSceneCompletePopup", Value(true)}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = popup(c.extra);
        EXPECT_EQ(dynamic_cast<TutorialSceneCompletePopupView*>(shown->view().get()) != nullptr, c.tutorial);
    }
}

TEST_F(TutorialSceneCompletePopupViewTest, TheStarsFillWithoutEverShowingARewardForm) {
    serveArrow(true);
    // Collected at every step, because a form is shown for a moment and then hidden, and a look at
    // the end alone would miss it.
    bool formSeen = false;
    // Two whole levels gained: the game's tally shows a form at each.
    auto view = playToTheEnd(popup(tutorialParams(false), 1, 3), [&](const View& v) {
        for (int i = 0; i < 5; ++i) {
            // A part may be missing, so the pointer is tested before its visibility.
            if (auto form = v.part("form" + std::to_string(i)); form && form->visible()) {
                formSeen = true;
            }
        }
    });
    ASSERT_TRUE(view);
    step(3000);
    EXPECT_FALSE(formSeen);
    // The list keeps one entry for each of the five stars, so star and form indexes still match,
    // and the entries are null.
    ASSERT_EQ(view->forms().size(), 5u);
    for (const auto& entry : view->forms()) {
        EXPECT_FALSE(entry) << "the stars are handed empty entries";
    }
    EXPECT_DOUBLE_EQ(view->stars()->currentLevel(), 3) << "the stars still fill";
}

TEST_F(TutorialSceneCompletePopupViewTest, WithoutTheArrowFlagOrWithoutItsArtNoArrowShowsAndDoneLeaves) {
    struct Case {
        const char* name;
        bool flag;
        bool artServed;
    };
    // The two reasons for no arrow are tried one at a time, so either is shown to be enough by
    // itself.
    for (const auto& c : {Case{"no arrow flag", false, true}, Case{"the arrow's art refused", true, false}}) {
        SCOPED_TRACE(c.name);
        continued = 0;
        serveArrow(c.artServed);
        auto view = playToTheEnd(popup(tutorialParams(c.flag)));
        ASSERT_TRUE(view);
        step(1000);
        EXPECT_FALSE(view->arrowShown());
        // The arrow object and its showing are separate things: with the art refused the object
        // exists, yet arrowShown() stays false and the layer stays empty.
        EXPECT_EQ(static_cast<bool>(view->arrow()), c.flag) << "made only when asked";
        EXPECT_EQ(vess::ui::LayerEnum::popupTooltipLayer()->components().size(), 0u);
        view->doneBtn()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        // Leaves time for the view to close; the continue callback and the disposal are checked
        // after it.
        step(1000);
        EXPECT_EQ(continued, 1) << "Done leaves as ever";
        EXPECT_TRUE(view->isDisposed());
    }
}

TEST_F(TutorialSceneCompletePopupViewTest, TheArrowPointsDownAtDonesMiddleOnTheTooltipLayerAtEitherScale) {
    serveArrow(true);
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        continued = 0;
        setScale(scale);
        auto view = playToTheEnd(popup(tutorialParams(true)));
        ASSERT_TRUE(view);
        // The art arrives some time after the final page, so the test polls for up to 500 steps,
        // or 5 s of virtual time.
        for (int t = 0; t < 500 && !view->arrowShown(); ++t) {
            step(10);
        }
        ASSERT_TRUE(view->arrowShown()) << "the arrow's art never came";
        step(1500); // Done has grown to its full size
        // The expected place is worked out from Done's bounds, which depend on its scale, so they
        // are read once it is full size.
        ASSERT_DOUBLE_EQ(view->doneBtn()->scaleX(), 1);
        // Bounds in stage pixels. The arrow's layer counts in design units, hence the divisions by
        // the scale below.
        const auto done = view->doneBtn()->getBounds(view->doneBtn()->stage());
        const auto& arrow = view->arrow();
        EXPECT_TRUE(onTooltipLayer(view->arrowWrapper()));
        // Rotation is kept between -180 and 180, so 270 reads back as -90.
        EXPECT_DOUBLE_EQ(arrow->rotation(), -90) << "270 degrees: pointing down";
        // Example at scale 0.5: Done at x 200 and 80 wide has its middle at 240 on the stage,
        // which is 480 in design units.
        EXPECT_NEAR(arrow->x(), (done.x + done.width / 2) / scale, 1e-6);
        // The gap is 20 stage pixels at either scale. With Done's top at 150 and scale 0.5 that is
        // 300 - 40 = 260 units.
        EXPECT_NEAR(arrow->y(), done.y / scale - 20 / scale, 1e-6);

        // Placed once: Done moving later leaves it where it was.
        const double x = arrow->x();
        view->doneBtn()->setX(view->doneBtn()->x() + 100);
        step(500);
        EXPECT_DOUBLE_EQ(arrow->x(), x);

        view->doneBtn()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        // Either outcome is right straight after the click: the arrow still in place, or the whole
        // view already gone. What is ruled out is a living view that has lost its arrow.
        EXPECT_TRUE(onTooltipLayer(view->arrowWrapper()) || view->isDisposed())
            << "Done drops only the wait; the arrow goes with the view";
        step(1000);
        EXPECT_EQ(continued, 1);
        ASSERT_TRUE(view->isDisposed());
        EXPECT_EQ(vess::ui::LayerEnum::popupTooltipLayer()->components().size(), 0u) << "gone with the view";
    }
}

} // namespace
