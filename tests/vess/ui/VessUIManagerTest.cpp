#include "vess/ui/VessUIManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/core/InstantScreen.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "support/VirtualTime.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/VessPopup.h"

namespace {

using vess::ui::LayerEnum;
using vess::ui::VessUIManager;
using vess::ui::huds::WorldHUD;
using Log = std::vector<std::string>;

// A stand-in for the friends ladder: it writes down when it joins and leaves a layer.
class Piece : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "vessuimanagertest::Piece";
    Piece(ConstructionKey key, Log* log, std::string name)
        : UIComponent(key, std::make_shared<platform::Sprite>()), log_(log), name_(std::move(name)) {}

protected:
    void onAddedToLayer() override { log_->push_back(name_ + " in"); }
    void onRemovedFromLayer() override { log_->push_back(name_ + " out"); }

private:
    // Not owned; it points at the fixture's log, which has to outlive the piece's last layer
    // change.
    Log* log_;
    std::string name_;
};

// Shared between the fixture and the source lambda. The panel is made once per test, so the same
// object joins and leaves across the view switches.
struct FakeFriends {
    std::shared_ptr<r51core::ui::UIComponent> panel;
};

// A screen that takes its view's UI off and on as the GPU screens do in their switch steps.
class ShellScreen : public r51core::ui::InstantScreen {
public:
    void postSwitchTo() override { VessUIManager::instance().addUIForCurrentView(); }
    void preSwitchFrom(SwitchCallback callback) override {
        // The old view's UI goes off before the callback lets the switch carry on, so a following
        // view adds its own UI to layers already cleared of it.
        VessUIManager::instance().removeUIForPreviousView();
        callback(*this);
    }
};

class VessUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClassRegistry::instance().registerClass<Piece>(Piece::QUALIFIED_NAME, {});
        // The stage is handed over as a raw pointer while the fixture owns it; TearDown therefore
        // sets it back to null.
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        // Set before the manager is used, so that its underflow messages land in the lines that
        // underflows() counts.
        r51core::R51::setLogger(logger);
        // The layers have to exist before initializeUI, as the blocker and the HUD are placed on
        // them.
        LayerEnum::initialize(nullptr);
        LayerEnum::initializeStage3D(gpuRoot);
        ui.initializeUI(displayRoot, gpuRoot);
        // The world HUD asks for its art through the catalogue; nothing here is served.
        auto vars = platform::amf::Value::object();
        vars.set("appLocale", platform::amf::Value("en_us"));
        r51core::Game::setFlashVars(vars);
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
        friends->panel = r51core::ui::UIComponent::create<Piece>(&log, "friends");
        // The lambda holds its own reference to the friends object instead of reaching into the
        // fixture. The flag is ignored: the same panel is returned either way.
        ui.setFriendsPanelSource([friends = friends](bool) { return friends->panel; });
    }
    void TearDown() override {
        // Popups and views go while the layers they sit on still exist, then the layers
        // themselves. The panel source and the stage pointer are dropped as well, because the
        // singletons would otherwise carry this test's objects into the next one.
        r51core::popups::PopupManager::instance().killAll();
        r51core::ui::ViewManager::instance().reset();
        LayerEnum::layerManager()->removeAllLayers();
        ui.setFriendsPanelSource(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
        r51core::device::StageReference::setStage(nullptr);
    }

    [[nodiscard]] bool blockerUp() const {
        // Up means sitting on the screen block layer, whatever the visible flag says. This needs a
        // blocker: between a reset and the next initializeUI there is none, and the call would go
        // through null.
        return ui.blocker()->parent() == LayerEnum::screenBlockLayer().get();
    }
    // Counts over the whole test, not since the last call, so the expected numbers add up. Each
    // test starts at 0 with a logger of its own.
    [[nodiscard]] int underflows() const {
        int n = 0;
        for (const auto& l : logger->lines) {
            n += l.message == VessUIManager::UNDERFLOW_MESSAGE ? 1 : 0;
        }
        return n;
    }
    void clickBlocker(double x, double y) {
        // The point is given in the blocker's own coordinates, before any UI scale is applied.
        platform::MouseEvent click(platform::MouseEvent::CLICK, true, false, x, y);
        ui.blocker()->display()->dispatchEvent(click);
    }
    // Keeps the view in the fixture as well as registering it. A failed ASSERT in this helper or
    // in switchTo marks the test as failed but ends just the helper; the test body runs on.
    void registerView(const std::string& key) {
        auto view = std::make_shared<r51core::ui::View>(
            std::vector<std::shared_ptr<r51core::ui::Screen>>{std::make_shared<ShellScreen>()});
        views.push_back(view);
        ASSERT_TRUE(r51core::ui::ViewManager::instance().registerView(key, view));
    }
    void switchTo(const std::string& key) {
        ASSERT_TRUE(r51core::ui::ViewManager::instance().switchToView(key));
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<assettest::CapturingLogger> logger = std::make_shared<assettest::CapturingLogger>();
    std::shared_ptr<FakeFriends> friends = std::make_shared<FakeFriends>();
    std::vector<std::shared_ptr<r51core::ui::View>> views;
    Log log;
    // A reference to the singleton, not an object of this test: what an earlier test left in it
    // lasts until SetUp initializes it again.
    VessUIManager& ui = VessUIManager::instance();
};

TEST_F(VessUIManagerTest, TheBlockerIsUpExactlyWhileRequestsAreOpen) {
    ui.enableUIBlocker(true);
    // The count goes 1, 2 and with the releases 1, 0; the blocker comes down at 0, not at the
    // first release.
    ui.enableUIBlocker(true);
    EXPECT_TRUE(blockerUp());
    ui.enableUIBlocker(false);
    EXPECT_TRUE(blockerUp()) << "one holder is left";
    ui.enableUIBlocker(false);
    EXPECT_FALSE(blockerUp());
    EXPECT_EQ(ui.enabledCount(), 0);
    EXPECT_EQ(underflows(), 0);

    // A release without a request: logged, the count stays 0, the blocker stays down.
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 1);
    EXPECT_EQ(ui.enabledCount(), 0);
    EXPECT_FALSE(blockerUp());
    // Had the stray release left the count at -1, this request would merely bring it to 0 and the
    // blocker would stay down.
    ui.enableUIBlocker(true);
    EXPECT_TRUE(blockerUp()) << "the next request raises it again";
}

TEST_F(VessUIManagerTest, RemoveUIBlockerForgetsEveryRequest) {
    for (int i = 0; i < 3; ++i) {
        ui.enableUIBlocker(true);
    }
    // The count falls from 3 to 0 at once, while the three releases still due must be remembered
    // apart from it.
    ui.removeUIBlocker();
    EXPECT_FALSE(blockerUp());
    EXPECT_EQ(ui.enabledCount(), 0);
    // The holders still let go, once each: taken silently, as their requests were forgotten.
    for (int i = 0; i < 3; ++i) {
        ui.enableUIBlocker(false);
    }
    EXPECT_EQ(underflows(), 0);
    EXPECT_FALSE(blockerUp());
    // The three releases due are used up, so this fourth one has no request behind it.
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 1) << "one release more than there were requests";
}

TEST_F(VessUIManagerTest, ARestartStartsWithoutBlockerAndWithoutItsSelectiveClick) {
    int called = 0;
    ui.enableUIBlocker(true);
    // The rectangle takes in (50, 50), the point clicked after the restart; a callback that
    // survived would be noticed.
    ui.enableSelectiveClickOnBlocker({0, 0, 100, 100}, [&] { ++called; });
    auto newRoot = std::make_shared<platform::Sprite>();
    auto newGpuRoot = std::make_shared<platform::gpu::Sprite>();
    // The new GPU layers come before initializeUI, in the same order as in SetUp.
    LayerEnum::initializeStage3D(newGpuRoot);
    ui.initializeUI(newRoot, newGpuRoot);
    EXPECT_EQ(ui.enabledCount(), 0);
    EXPECT_FALSE(blockerUp());
    EXPECT_EQ(LayerEnum::layerManager()->nativeParent(), newRoot);
    // The blocker must be up again for the click to mean anything: a silent callback then shows
    // that the restart dropped it.
    ui.enableUIBlocker(true);
    clickBlocker(50, 50);
    EXPECT_EQ(called, 0);
    // One request from before the restart and one after it allow two releases. The third, further
    // down, is the first without a request.
    ui.enableUIBlocker(false);
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 0) << "a late release of an old holder is not an underflow";
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 1);
}

// A refresh restarts the game: the UI manager is reset before the layers are emptied, and a
// conversation or a doober that held the blocker lets go only then. Those releases, and only as
// many as were held, are no underflow.
TEST_F(VessUIManagerTest, HoldersThatLetGoAfterTheResetDoNotDriveTheCountBelowZero) {
    ui.enableUIBlocker(true);
    ui.enableUIBlocker(true);
    // Two requests are open here. Both are released while no blocker exists, before the next
    // start.
    ui.reset();
    ui.enableUIBlocker(false);
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 0);
    ui.initializeUI(displayRoot, gpuRoot);
    EXPECT_EQ(ui.enabledCount(), 0);
    ui.enableUIBlocker(true);
    EXPECT_TRUE(blockerUp()) << "the new start's requests count from zero";
    ui.enableUIBlocker(false);
    EXPECT_FALSE(blockerUp());
    // The old releases were used up before the new start and the new request has been released, so
    // nothing is left to excuse this one.
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 1);
}

// Points in the blocker's coordinates, the stage's UI scale applied; the rectangle is open.
TEST_F(VessUIManagerTest, TheSelectiveClickCountsOnlyPointsStrictlyInside) {
    struct Case {
        double x, y, scale;
        bool called;
    };
    // The rectangle starts at (100, 150) and is 200 wide and 100 high, so its right edge is x =
    // 300 and its bottom edge y = 250. The click is multiplied by the scale before the comparison;
    // the rectangle is not.
    const Case cases[] = {
        {100, 150, 1, false}, // on the left edge
        {101, 151, 1, true},  // just inside
        {300, 200, 1, false}, // on the right edge
        {299, 249, 1, true},  // just inside the bottom right corner
        {299, 250, 1, false}, // on the bottom edge
        {60, 100, 2, true},   // (120, 200) once scaled
        {150, 100, 2, false}, // (300, 200): the right edge once scaled
    };
    ui.enableUIBlocker(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " x" + std::to_string(c.scale));
        r51core::device::StageReference::setStageUIscaleX(c.scale);
        r51core::device::StageReference::setStageUIscaleY(c.scale);
        int called = 0;
        // Armed anew for each case, since the callback refers to this round's counter, which is
        // gone once the round ends. Comparing with exactly 1 also catches a callback that runs
        // twice.
        ui.enableSelectiveClickOnBlocker({100, 150, 200, 100}, [&] { ++called; });
        clickBlocker(c.x, c.y);
        EXPECT_EQ(called, c.called ? 1 : 0);
    }
    // The scale belongs to the shared stage reference and would otherwise carry over into later
    // tests.
    r51core::device::StageReference::setStageUIscaleX(1);
    r51core::device::StageReference::setStageUIscaleY(1);

    int called = 0;
    ui.enableSelectiveClickOnBlocker({100, 150, 200, 100}, [&] { ++called; });
    ui.resetSelectiveClickOnBlocker();
    // At scale 1 this point lies well inside the rectangle and the blocker is still up, so only
    // the reset can explain the silence.
    clickBlocker(150, 200);
    EXPECT_EQ(called, 0) << "reset";

    std::vector<double> heard;
    const int id = ui.addBlockerClickCallback([&](platform::MouseEvent& e) { heard.push_back(e.localX); });
    // (7, 7) lies outside the rectangle used above: these callbacks hear clicks wherever they
    // fall, until they are removed by the id they were given.
    clickBlocker(7, 7);
    ui.removeBlockerClickCallback(id);
    clickBlocker(8, 8);
    EXPECT_EQ(heard, (std::vector<double>{7}));
}

TEST_F(VessUIManagerTest, TheBlockerCoversTheWholeWindowAfterAResize) {
    ui.enableUIBlocker(true);
    EXPECT_EQ(ui.blocker()->display()->width(), 960);
    EXPECT_EQ(ui.blocker()->display()->height(), 640);
    // The event carries no size and the Stage object keeps its own, so the new measures can only
    // come from Game. They have to be set before the event is sent.
    r51core::Game::setAppWidth(1280);
    r51core::Game::setAppHeight(800);
    stage->dispatchEvent(platform::Event(platform::Event::RESIZE));
    EXPECT_EQ(ui.blocker()->display()->width(), 1280);
    EXPECT_EQ(ui.blocker()->display()->height(), 800);
    EXPECT_TRUE(blockerUp());
}

// The process reset's entry: whatever the last start left (a raised blocker, its count, click
// callbacks, the resize listener), the manager is as just made, and the next start builds anew.
TEST_F(VessUIManagerTest, TheResetLeavesItAsJustMade) {
    const auto names = platform::ProcessReset::tracked();
    EXPECT_NE(std::find(names.begin(), names.end(), "vess::ui::VessUIManager"), names.end());

    ui.enableUIBlocker(true);
    ui.enableUIBlocker(true);
    int selective = 0;
    ui.enableSelectiveClickOnBlocker({0, 0, 100, 100}, [&] { ++selective; });
    int heard = 0;
    (void)ui.addBlockerClickCallback([&](platform::MouseEvent&) { ++heard; });
    // Taken before the reset, after which the manager has no blocker to ask for; the old one can
    // then still be inspected and clicked.
    const auto old = ui.blocker();
    const auto oldSprite = old->display();
    ASSERT_TRUE(blockerUp());

    ui.reset();

    EXPECT_EQ(ui.blocker(), nullptr);
    EXPECT_EQ(ui.enabledCount(), 0);
    EXPECT_EQ(old->parent(), nullptr) << "the blocker left its layer";
    // Sent to the old sprite directly, because clickBlocker goes through the manager's blocker,
    // which is null now.
    platform::MouseEvent click(platform::MouseEvent::CLICK, true, false, 50, 50);
    oldSprite->dispatchEvent(click);
    EXPECT_EQ(selective, 0);
    EXPECT_EQ(heard, 0);
    const double width = oldSprite->width();
    // A listener left on the stage would widen the old sprite from 960 to 1280 on this event.
    r51core::Game::setAppWidth(1280);
    stage->dispatchEvent(platform::Event(platform::Event::RESIZE));
    EXPECT_EQ(oldSprite->width(), width) << "no resize listener is left";
    // Without a blocker, requests only count; nothing underflows from before.
    ui.enableUIBlocker(true);
    ui.enableUIBlocker(false);
    EXPECT_EQ(underflows(), 0);

    ui.initializeUI(displayRoot, gpuRoot);
    ASSERT_NE(ui.blocker(), nullptr);
    ui.enableUIBlocker(true);
    EXPECT_TRUE(blockerUp());
    ui.enableUIBlocker(false);
    EXPECT_FALSE(blockerUp());
}

// The real world HUD, whose display joining and leaving the HUD layer is written down as well.
TEST_F(VessUIManagerTest, MapViewsShowTheHudFirstAndTakeTheFriendsPanelOffFirst) {
    const auto hud = WorldHUD::instance();
    // Keeps the listeners alive to the end of the test; a scoped listener is taken off when it is
    // destroyed.
    std::vector<platform::ScopedListener> heard;
    for (const auto& [type, line] :
         {std::pair{platform::Event::ADDED, "hud in"}, {platform::Event::REMOVED, "hud out"}}) {
        heard.push_back(hud->display()->addEventListener(type, [this, hud, line](platform::Event& e) {
            // Children put on or taken off the HUD's display can raise the same events here, so
            // only those aimed at the display itself are written down.
            if (e.target() == hud->display().get()) {
                log.emplace_back(line);
            }
        }));
    }
    registerView("world_view");
    registerView("game_island_view");
    registerView("hog_view");
    switchTo("world_view");
    EXPECT_EQ(log, (Log{"hud in", "friends in"}));
    log.clear();
    switchTo("game_island_view");
    // Nothing is kept when going from one map view to another: the old view's removal runs to its
    // end before the new view adds the same two pieces again.
    EXPECT_EQ(log, (Log{"friends out", "hud out", "hud in", "friends in"}));
    log.clear();
    switchTo("hog_view");
    EXPECT_EQ(log, (Log{"friends out", "hud out"})) << "a scene view shows neither";
    EXPECT_EQ(hud->parent(), nullptr);
    log.clear();
    switchTo("world_view");
    EXPECT_EQ(log, (Log{"hud in", "friends in"}));
    EXPECT_EQ(hud->parent(), LayerEnum::hudLayer().get());
}

// A HUD that does not exist is on no layer: leaving a map view makes none, entering one does.
TEST_F(VessUIManagerTest, LeavingAMapViewMakesNoHud) {
    registerView("game_island_view");
    registerView("hog_view");
    switchTo("game_island_view");
    WorldHUD::resetInstance(); // as a soft restart leaves it
    // Drops the "friends in" from entering the map view, so that what follows shows the leaving
    // alone.
    log.clear();
    switchTo("hog_view");
    EXPECT_EQ(log, (Log{"friends out"}));
    // Asked this way because instance() would itself make a HUD and spoil the check.
    EXPECT_FALSE(WorldHUD::isInstantiated());
    switchTo("game_island_view");
    ASSERT_TRUE(WorldHUD::isInstantiated());
    EXPECT_EQ(WorldHUD::instance()->parent(), LayerEnum::hudLayer().get());
}

TEST_F(VessUIManagerTest, SceneViewsHoldBackNormalPopupsOnly) {
    using vess::datatypes::VessPopupCategoryEnum;
    using vess::ui::popups::VessPopup;
    auto& queue = r51core::popups::PopupManager::instance();
    queue.initialize(LayerEnum::popupLayer(), std::make_shared<r51core::popups::Transition>());
    // Gives each popup a drawn sprite of its own: a display object has one parent at a time, so
    // sharing one would pull it out of the earlier popup.
    auto box = [] {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics()->beginFill(0xffffff);
        s->graphics()->drawRect(0, 0, 100, 50);
        s->graphics()->endFill();
        return s;
    };
    registerView("world_view");
    registerView("hog_view");
    switchTo("world_view");
    // No category list makes this a normal popup, the kind that scene views hold back.
    auto normal = r51core::ui::UIComponent::create<VessPopup>(std::nullopt, box());
    auto important = r51core::ui::UIComponent::create<VessPopup>(
        VessPopup::CategoryList{&VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}, box());
    queue.displayPopup(normal);
    // Shown independently, so that it can be staged next to the normal one instead of waiting
    // behind it.
    queue.displayIndependantPopup(important);
    time.advance(100);
    ASSERT_TRUE(queue.isStaged(normal));
    ASSERT_TRUE(queue.isStaged(important));

    switchTo("hog_view");
    time.advance(100);
    EXPECT_FALSE(queue.isStaged(normal)) << "closed on entering the scene";
    EXPECT_TRUE(queue.isStaged(important));
    auto during = r51core::ui::UIComponent::create<VessPopup>(std::nullopt, box());
    queue.displayPopup(during);
    // With the important popup gone, nothing on stage can be the reason why the new one does not
    // appear; what is left is the scene's hold on normal popups.
    queue.killPopup(important);
    time.advance(500);
    EXPECT_FALSE(queue.isStaged(during)) << "not shown during the scene";

    switchTo("world_view");
    time.advance(100);
    EXPECT_EQ(queue.numStaged(), 1) << "one popup at a time, as usual";
    // Both normal popups may be waiting by now. Which one comes first is left open; that just one
    // is staged is not.
    EXPECT_TRUE(queue.isStaged(normal) || queue.isStaged(during));
}

TEST_F(VessUIManagerTest, HidingTheDisplayListLeavesTheGpuLayers) {
    // The two roots are separate trees, so hiding the native one must leave the GPU root's own
    // flag untouched.
    ui.toggleNativeDisplay(false);
    EXPECT_FALSE(displayRoot->visible());
    EXPECT_TRUE(gpuRoot->visible());
    ui.toggleNativeDisplay(true);
    EXPECT_TRUE(displayRoot->visible());
}

} // namespace
