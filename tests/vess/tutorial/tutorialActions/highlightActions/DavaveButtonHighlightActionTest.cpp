// The hub button's highlight of the ink popup's show-me, over the real island switches (the world
// engine a double) and the game's layers: the round cut over the button, its tap taking the player
// to the hub without a word to the tutorial bus, and a tutorial reset taking it away.
#include "vess/tutorial/tutorialActions/highlightActions/DavaveButtonHighlightAction.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/device/StageReference.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/IdlePopupManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/VovidavuPopupController.h"

namespace {

using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::highlightActions::DavaveButtonHighlightAction;
using vess::tutorial::ui::highlightUI::CircleCutHighlightUI;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::ui::popups::VovidavuPopupController;

// Builds a small stage with the game's layers and a hub button of known size, then drives the
// popup flow the way a player would. The tests call onShowMeClicked on the flow, read the overlay
// that is current, and send pointer events through the stage. What they check is the overlay's
// geometry, the button's filters, the idle popup lock and the count of completed steps. Flow,
// tutorial manager, stage reference and HUD are shared singletons or statics, so TearDown has to
// put back what SetUp changed.
class DavaveButtonHighlight : public islandtest::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        tutorialtest::setReturningPlayersTutorialProgress();
        putWorld();
        startWith({}, unlocked({"davave", "qel"}), platform::amf::Value::array(), false);
        r51core::device::StageReference::setStage(stage.get());
        stage->addChild(root);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(std::make_shared<platform::gpu::Sprite>());
        vess::ui::LayerEnum::stackLayers(root, vess::ui::LayerEnum::stage3DRoot());
        button = vess::ui::huds::WorldHUD::instance()->worldHudSprite()->davaveButton();
        ASSERT_TRUE(button);
        // The drawn shape gives the button its bounds: 60 by 90 at (300, 200) has its centre at
        // (330, 245), and a third of 90 is 30. The circle expected below comes from these numbers.
        button->graphics()->beginFill(0x336699);
        button->graphics()->drawRect(0, 0, 60, 90);
        button->graphics()->endFill();
        button->setX(300);
        button->setY(200);
        root->addChild(button);
        flow().setHubHighlightStarter(&DavaveButtonHighlightAction::startForShowMe);
        completions = TutorialManager::instance().addEventListener(std::string(TutorialEvent::STEP_COMPLETED),
                                                                   [this](platform::Event&) { ++completed; });
    }
    void TearDown() override {
        // The listener's lambda holds this fixture, so it goes first; the calls after it may still
        // raise events.
        completions.remove();
        flow().endFlow();
        flow().setHubHighlightStarter(nullptr);
        TutorialManager::instance().reset();
        vess::tutorial::ui::TutorialInputSwitch::reset();
        // One test takes the button off the root itself, so it is removed here only while the root
        // is still its parent.
        if (button->parent() == root.get()) {
            root->removeChild(button.get());
        }
        // The scale is kept statically in StageReference; left at 0.5 it would reach the next
        // test.
        setScale(1);
        r51core::device::StageReference::setStage(nullptr);
        vess::ui::huds::WorldHUD::resetInstance();
        IslandFixture::TearDown();
    }
    static VovidavuPopupController& flow() { return VovidavuPopupController::instance(); }
    static bool locked() { return vess::managers::IdlePopupManager::instance().lockTimer(); }
    static void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
    }
    static std::shared_ptr<CircleCutHighlightUI> overlay() {
        // Null both when no overlay is up and when the current one is not a circle cut.
        return std::dynamic_pointer_cast<CircleCutHighlightUI>(CutHighlightBaseUI::current());
    }
    void tap(platform::Point p) {
        // The move comes first so that the stage has the pointer at the place before the press.
        stage->handlePointerMove(p.x, p.y);
        stage->handlePointerDown(p.x, p.y);
        stage->handlePointerUp(p.x, p.y);
    }
    void runClouds() {
        ASSERT_FALSE(world->clouds.empty());
        // Plays the world double's cloud passage by hand, in the order of its events, and then
        // moves the clock on. Until this has run, the journey to the hub is not finished.
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        // A map may have been created in answer to the events above; if so, it has to report ready
        // before the clouds' outro ends.
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        time.advance(1500);
    }
    // Counts a filter of whatever kind, without looking at its colour or strength.
    [[nodiscard]] bool glowing() const { return !button->filters().empty(); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<vess::ui::components::hud::ToDavaveButton> button;
    platform::ListenerHandle completions;
    int completed = 0;
};

TEST_F(DavaveButtonHighlight, TheShowMeStepRecordIsACircleAlmostClearWithTheArrowAtTheLeft) {
    const auto step = DavaveButtonHighlightAction::showMeStep();
    // The whole map is compared, so an extra key in the step fails as well as a wrong value.
    EXPECT_EQ(step.action_data,
              (std::map<std::string, std::string>{
                  {"highlight_type", "circle_cut"}, {"highlight_alpha", "0.01"}, {"arrow", "left"}}));
}

// From the world map the show-me flow raises the cut over the button at once; taps outside it do
// nothing, the tap inside takes the player to the hub and completes no tutorial step.
TEST_F(DavaveButtonHighlight, TheTapInsideGoesToTheHubAndCompletesNoStep) {
    // The player has to start outside an island, or the arrival checked at the end would prove
    // nothing.
    ASSERT_FALSE(islands.getActiveIsland());
    flow().onShowMeClicked();
    const auto cut = overlay();
    ASSERT_TRUE(cut);
    EXPECT_TRUE(flow().tutorialHighlightUp());
    EXPECT_EQ(cut->parent(), vess::ui::LayerEnum::tutorialLayer().get());
    EXPECT_DOUBLE_EQ(cut->alpha(), 0.01);
    EXPECT_DOUBLE_EQ(cut->circleX(), 330);
    EXPECT_DOUBLE_EQ(cut->circleY(), 245);
    EXPECT_DOUBLE_EQ(cut->circleRadius(), 30) << "a third of the larger side";
    EXPECT_TRUE(glowing());
    EXPECT_TRUE(locked());

    // The local pointer keeps the overlay alive, so it can be compared and asked for points
    // whatever the taps do to the current one.
    tap(*cut->outsidePointOnStage());
    EXPECT_EQ(overlay(), cut) << "a tap outside changes nothing";
    EXPECT_TRUE(world->clouds.empty());

    tap(*cut->cutCentreOnStage());
    EXPECT_FALSE(overlay()) << "the overlay left its layer";
    EXPECT_FALSE(glowing());
    EXPECT_FALSE(locked());
    EXPECT_FALSE(flow().tutorialHighlightUp());
    EXPECT_EQ(completed, 0) << "nothing reaches the tutorial bus";
    // Fails if the tap started no clouds, so it also checks that the tap began the journey.
    runClouds();
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "davave");
}

TEST_F(DavaveButtonHighlight, AtHalfScaleTheCentreIsTheButtonsStageCentreOverTheScale) {
    // Set before the flow starts, so that the overlay is made under the half scale.
    setScale(0.5);
    flow().onShowMeClicked();
    const auto cut = overlay();
    ASSERT_TRUE(cut);
    // (330, 245) / 0.5 in stage pixels, held in design units by the overlay (/ 0.5 again).
    EXPECT_DOUBLE_EQ(cut->circleX(), 1320);
    // 245 / 0.5 is 490, and 490 / 0.5 is 980; the x goes from 330 through 660 to 1320.
    EXPECT_DOUBLE_EQ(cut->circleY(), 980);
}

// A soft restart resets the tutorials: the overlay goes, the player stays where they are; a
// tutorial that happens to run is not advanced by the highlight's end either.
TEST_F(DavaveButtonHighlight, ATutorialResetTakesTheOverlayAwayBeforeTheTap) {
    flow().onShowMeClicked();
    ASSERT_TRUE(overlay());
    TutorialManager::instance().reset();
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(vess::tutorial::ui::TutorialInputSwitch::isOn(
        vess::tutorial::ui::TutorialInputSwitch::Kind::gpuTouch));
    EXPECT_TRUE(world->clouds.empty());
    EXPECT_EQ(completed, 0);
}

TEST_F(DavaveButtonHighlight, AFlowEndTakesTheOverlayDownAndAMissingButtonShowsNothing) {
    flow().onShowMeClicked();
    ASSERT_TRUE(overlay());
    // TearDown ends the flow once more, so endFlow has to accept a flow that is already over.
    flow().endFlow();
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(locked());

    // Only the parent link is cut: the fixture's own pointer keeps the button alive, which leaves
    // its absence from the stage as the one thing that differs.
    root->removeChild(button.get());
    flow().onShowMeClicked();
    EXPECT_FALSE(overlay()) << "the button is not on the stage";
    EXPECT_FALSE(flow().tutorialHighlightUp());
    EXPECT_FALSE(locked()) << "the flow is over";
    EXPECT_EQ(completed, 0);
}

} // namespace
