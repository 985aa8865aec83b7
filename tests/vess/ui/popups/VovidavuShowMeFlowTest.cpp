// The idle hint's show-me flow over the real island switches (the world engine a double): from the
// world map the hub button is highlighted at once; from a kingdom the flow goes to the world map
// under the clouds and waits for the map and then for the button; from a scene it leaves the scene
// and does not wait for the button; on the hub it ends at once. The idle-popup timer stays locked
// from the start to every end, and a tap inside the highlight takes the player to the hub. The
// highlight is the starter handed in, here a recording one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/IdlePopupManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/VovidavuPopup.h"
#include "vess/ui/popups/VovidavuPopupController.h"

namespace {

using vess::ui::popups::VovidavuPopupController;

// Stands for the tutorial's highlight of the hub button: counts its starts and take-downs, and
// shows nothing while `showsNothing` is set.
struct RecordingHighlight {
    int starts = 0;
    int stops = 0;
    bool showsNothing = false;
    [[nodiscard]] bool up() const { return starts > stops; }
    VovidavuPopupController::HubHighlightStarter starter() {
        return [this]() -> std::function<void()> {
            ++starts;
            if (showsNothing) {
                ++stops;
                return nullptr;
            }
            return [this] { ++stops; };
        };
    }
};

class VovidavuShowMeFlow : public islandtest::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        // A returning player: the cart craft's tutorial, which the hint follows, is played.
        tutorialtest::setReturningPlayersTutorialProgress();
        putWorld();
        startWith({}, unlocked({"davave", "qel"}), platform::amf::Value::array(), false);
        flow().setSceneExit([this] {
            ++sceneExits;
            // As the scene flow does: the scene view is left for the island's.
            vess::ui::huds::WorldHUD::instance()->setViewMode("game_island_view");
        });
        // The HUD's hub button where the player sees it; it has not slid in yet.
        button = vess::ui::huds::WorldHUD::instance()->worldHudSprite()->davaveButton();
        ASSERT_TRUE(button);
        button->graphics()->beginFill(0x336699);
        button->graphics()->drawRect(0, 0, 60, 90);
        button->graphics()->endFill();
        button->setX(300);
        button->setY(200);
        stage->addChild(button);
        button->btnReady = false;
        flow().setHubHighlightStarter(highlight.starter());
    }
    void TearDown() override {
        flow().endFlow();
        flow().setSceneExit(nullptr);
        flow().setHubHighlightStarter(nullptr);
        stage->removeChild(button.get());
        vess::ui::huds::WorldHUD::resetInstance();
        IslandFixture::TearDown();
    }
    static VovidavuPopupController& flow() { return VovidavuPopupController::instance(); }
    static bool locked() { return vess::managers::IdlePopupManager::instance().lockTimer(); }
    [[nodiscard]] bool highlighted() const { return highlight.up() && flow().tutorialHighlightUp(); }
    void runClouds() {
        ASSERT_FALSE(world->clouds.empty());
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        time.advance(1500);
    }
    void enterIsland(const std::string& key) {
        ASSERT_TRUE(islands.switchToIslandView(key));
        runClouds();
        ASSERT_EQ(islands.getActiveIsland().value_or(""), key);
    }
    static void buttonSlidIn() {
        platform::Event ready(VovidavuPopupController::DAVAVE_BUTTON_READY);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    }
    // As the tutorial's highlight does on the tap inside its cut: it takes itself down, then tells
    // the flow.
    void tapInsideTheHighlight() {
        ASSERT_TRUE(highlighted());
        ++highlight.stops;
        flow().onClicked();
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<vess::ui::components::hud::ToDavaveButton> button;
    int sceneExits = 0;
    RecordingHighlight highlight;
};

// The place comes first: on the hub, or with a scene on screen, a player who never visited the hub
// is not offered the hint either.
TEST_F(VovidavuShowMeFlow, TheHintIsOfferedOnTheMapsButNeverOnTheHubOrInAScene) {
    auto& hub = vess::managers::DavaveIslandManager::instance();
    auto& hud = *vess::ui::huds::WorldHUD::instance();
    hub.setVisitedDavave(false);
    EXPECT_TRUE(vess::ui::popups::VovidavuPopup::canShowPopup()) << "on the world map";
    enterIsland("qel");
    hub.setVisitedDavave(false);
    EXPECT_TRUE(vess::ui::popups::VovidavuPopup::canShowPopup()) << "on a kingdom";
    hud.setViewMode("hog_view");
    EXPECT_FALSE(vess::ui::popups::VovidavuPopup::canShowPopup()) << "in a scene";
    hud.setViewMode("game_island_view");
    enterIsland("davave");
    hub.setVisitedDavave(false);
    EXPECT_FALSE(vess::ui::popups::VovidavuPopup::canShowPopup()) << "on the hub";
}

TEST_F(VovidavuShowMeFlow, OnTheWorldMapTheHubButtonIsHighlightedAtOnceAndItsTapLeadsToTheHub) {
    ASSERT_FALSE(islands.getActiveIsland());
    flow().onShowMeClicked();
    EXPECT_TRUE(locked()) << "no idle popup while the flow runs";
    ASSERT_TRUE(highlighted());
    EXPECT_FALSE(flow().waitingForWorld());
    EXPECT_FALSE(flow().waitingForButton());
    EXPECT_TRUE(world->clouds.empty()) << "no transition: the player is on the world map";

    EXPECT_EQ(highlight.starts, 1);

    tapInsideTheHighlight();
    EXPECT_FALSE(flow().tutorialHighlightUp());
    EXPECT_FALSE(locked()) << "the flow is over";
    EXPECT_EQ(highlight.stops, 1) << "the flow does not take down again what went at the tap";
    ASSERT_FALSE(world->clouds.empty()) << "the switch to the hub runs";
    runClouds();
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "davave");
}

TEST_F(VovidavuShowMeFlow, OnAKingdomTheFlowGoesToTheWorldMapAndWaitsForTheMapAndThenTheButton) {
    enterIsland("qel");
    const auto cloudsBefore = world->clouds.size();
    flow().onShowMeClicked();
    EXPECT_TRUE(locked());
    EXPECT_FALSE(highlighted());
    EXPECT_TRUE(flow().waitingForWorld());
    EXPECT_EQ(world->clouds.size(), cloudsBefore + 1) << "the cloud transition to the world map";

    buttonSlidIn();
    EXPECT_FALSE(highlighted()) << "the button's readiness counts only once the world map is shown";
    runClouds();
    EXPECT_FALSE(islands.getActiveIsland()) << "on the world map";
    ASSERT_FALSE(world->worldMaps.empty());
    world->worldMaps.back()->showLoaded();
    EXPECT_FALSE(flow().waitingForWorld());
    EXPECT_TRUE(flow().waitingForButton()) << "the button has not slid in";
    EXPECT_FALSE(highlighted());
    world->worldMaps.back()->showLoaded();
    EXPECT_TRUE(flow().waitingForButton()) << "the world-shown step ran once";

    buttonSlidIn();
    EXPECT_TRUE(highlighted());
    EXPECT_FALSE(flow().waitingForButton());
    EXPECT_TRUE(locked());
    tapInsideTheHighlight();
    EXPECT_FALSE(locked());
}

TEST_F(VovidavuShowMeFlow, AButtonAlreadyInPlaceIsHighlightedAsSoonAsTheWorldMapShows) {
    enterIsland("qel");
    button->btnReady = true;
    flow().onShowMeClicked();
    runClouds();
    world->worldMaps.back()->showLoaded();
    EXPECT_TRUE(highlighted());
}

TEST_F(VovidavuShowMeFlow, InASceneTheFlowLeavesTheSceneAndDoesNotWaitForTheButton) {
    enterIsland("qel");
    vess::ui::huds::WorldHUD::instance()->setViewMode("hog_view");
    flow().onShowMeClicked();
    EXPECT_EQ(sceneExits, 1);
    EXPECT_TRUE(flow().hogMode());
    EXPECT_TRUE(locked());
    runClouds();
    world->worldMaps.back()->showLoaded();
    EXPECT_TRUE(highlighted()) << "the button has not slid in, and after a scene it is not waited for";
    tapInsideTheHighlight();
    EXPECT_FALSE(flow().hogMode()) << "cleared when the flow ends";
    EXPECT_FALSE(locked());
}

TEST_F(VovidavuShowMeFlow, OnTheHubTheFlowEndsAtOnce) {
    enterIsland("davave");
    const auto cloudsBefore = world->clouds.size();
    flow().onShowMeClicked();
    EXPECT_FALSE(locked());
    EXPECT_FALSE(highlighted());
    EXPECT_FALSE(flow().waitingForWorld());
    EXPECT_EQ(world->clouds.size(), cloudsBefore);
}

// Whatever leaves the highlight without the tap, the lock goes with the flow and nobody is taken
// to the hub.
TEST_F(VovidavuShowMeFlow, AFlowWithoutAShownHighlightEndsAndGoesNowhere) {
    struct Case {
        const char* what;
        bool handedIn;
        bool showsNothing;
        int starts; // of the recording highlight
    };
    const std::vector<Case> cases = {
        {"the highlight shows nothing", true, true, 1},
        {"no highlight handed in", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        highlight = RecordingHighlight();
        highlight.showsNothing = c.showsNothing;
        flow().setHubHighlightStarter(c.handedIn ? highlight.starter() : nullptr);
        // From a scene shown over the world map: the highlight is asked for at once.
        vess::ui::huds::WorldHUD::instance()->setViewMode("hog_view");
        flow().onShowMeClicked();
        EXPECT_EQ(highlight.starts, c.starts);
        EXPECT_EQ(sceneExits, 1) << "the scene is left all the same";
        sceneExits = 0;
        EXPECT_FALSE(flow().tutorialHighlightUp());
        EXPECT_FALSE(locked());
        EXPECT_FALSE(flow().hogMode());
        EXPECT_FALSE(islands.getActiveIsland()) << "still on the world map, no switch to the hub";
        EXPECT_FALSE(highlight.up());
    }
}

// A second show-me and a soft restart take down the highlight still up, once.
TEST_F(VovidavuShowMeFlow, AHighlightStillUpIsTakenDownByTheNextFlowAndByTheEnd) {
    flow().onShowMeClicked();
    ASSERT_TRUE(highlighted());
    flow().onShowMeClicked();
    EXPECT_EQ(highlight.starts, 2);
    EXPECT_EQ(highlight.stops, 1) << "the first went before the second came";
    EXPECT_TRUE(highlighted());
    EXPECT_TRUE(locked());
    flow().reset();
    EXPECT_EQ(highlight.stops, 2);
    EXPECT_FALSE(flow().tutorialHighlightUp());
    EXPECT_FALSE(locked());
    flow().reset();
    EXPECT_EQ(highlight.stops, 2) << "nothing left to take down";
}

} // namespace
