// The magnifying glass on the virtual clock: objects on a 960 x 640 GPU stage, the camera and the
// tracker as recording doubles, the scene flow's list and hint count stood in by the hint itself.
#include "vess/HOG/controllers/MagnifyGlassHint.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/ITracker.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace {

using vess::HOG::controllers::HintController;
using vess::HOG::controllers::MagnifyGlassHint;
using vess::HOG::effects::MagnifyingGlassAnimator;
using Objects = std::vector<std::shared_ptr<platform::gpu::DisplayObject>>;

// The camera of a phone: zooming out refills the list from the whole scene.
struct Camera : vess::HOG::controllers::IHintCamera {
    // Holds a reference, so the camera, the tracker and the bus listeners of the fixture append to
    // one list, and a test can check the order of calls between them.
    explicit Camera(std::vector<std::string>& l) : log(l) {}
    std::vector<std::string>& log;
    bool zoomed = false;
    // Must be set before a zoom out, because toggleFullScene writes through it without a check.
    Objects* list = nullptr;
    Objects wholeScene;
    [[nodiscard]] bool isZoomed() const override { return zoomed; }
    // The list is replaced within this call, with no delay of its own, so any wait a test sees
    // between tap and ring comes from the hint.
    void toggleFullScene() override {
        log.push_back("zoom out");
        zoomed = false;
        *list = wholeScene;
    }
    void setCameraHintMode(bool on) override { log.push_back(on ? "camera frozen" : "camera free"); }
};

struct Tracker : backend::seams::ITracker {
    explicit Tracker(std::vector<std::string>& l) : log(l) {}
    std::vector<std::string>& log;
    bool initialized = true;
    [[nodiscard]] bool isInitialized() const override { return initialized; }
    // The first argument is left out of the log, so expectations name only action and message, as
    // in "track scene_hint lamp3".
    void trackGameAction(const std::string&, const std::string& action, const std::string& message) override {
        log.push_back("track " + action + " " + message);
    }
    void trackNetworkMapping(const std::string&, const std::string&, std::int64_t, const std::string&,
                             const std::string&) override {}
};

// The magnifier with the scene flow's list and count of its own.
class TestHint : public MagnifyGlassHint {
public:
    using MagnifyGlassHint::MagnifyGlassHint;
    // Public because tests fill it directly and the camera double is given its address.
    Objects listed;
    int counted = 0;

protected:
    [[nodiscard]] Candidates listedObjects() const override { return listed; }
    void countHintUsed() override { ++counted; }
};

class MagnifyGlass : public sceneviewtest::SceneViewTest {
protected:
    // The base fixture comes first, since the stage root and the log are its members. The log is
    // cleared last so that each test starts with an empty one, whatever the setup wrote.
    void SetUp() override {
        SceneViewTest::SetUp();
        auto& seams = backend::seams::SeamRegistry::instance();
        controller.setCamera(camera.get());
        seams.set<backend::seams::ITracker>(tracker);
        // These listeners put the two bus events into the same log as the camera and tracker
        // calls. The type is captured by value because the loop variable is gone when an event
        // arrives.
        for (const char* type : {HintController::DISABLE_ALL_HINTS, HintController::ENABLE_ALL_HINTS}) {
            busHandles.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
                type, [this, type](platform::Event&) { log.push_back(type); }));
        }
        // The 3000 is the length of hint mode in milliseconds: the first test still sees the ring
        // at 2999 and finds it gone at 3000.
        hint = std::make_unique<TestHint>(controller, controller.hintHolder(), MagnifyGlassHint::KEY, button,
                                          arrow, 3000);
        // Points into the hint, so it holds only as long as this hint lives and has to be set
        // again if a test makes another.
        camera->list = &hint->listed;
        // The boxes are placed so that the ring tells which object was picked: the lamp's centre
        // is (250, 90), the vase's (520, 330).
        lamp = objectAt("lamp3", 100, 50, 300, 80);
        vase = objectAt("vase1", 500, 300, 40, 60);
        log.clear();
    }
    // The hint goes first, while the controller, button and stage it was given still exist. The
    // event manager is a singleton, so it is reset to keep listeners from reaching the next test.
    void TearDown() override {
        hint.reset();
        vess::managers::hog::HOGEventManager::instance().reset();
        SceneViewTest::TearDown();
    }
    std::shared_ptr<platform::gpu::Quad> objectAt(const std::string& name, double x, double y, double w,
                                                  double h) {
        auto quad = std::make_shared<platform::gpu::Quad>(w, h);
        quad->setName(name);
        quad->setX(x);
        quad->setY(y);
        gpuRoot->addChild(quad);
        return quad;
    }
    void tap() { button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK)); }
    // A ring that exists but has been taken off its parent does not count as shown.
    [[nodiscard]] bool ringShown() const { return hint->sparkle() && hint->sparkle()->parent() != nullptr; }

    std::shared_ptr<Camera> camera = std::make_shared<Camera>(log);
    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>(log);
    HintController controller;
    std::shared_ptr<platform::Sprite> button = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> arrow = std::make_shared<platform::Sprite>();
    std::unique_ptr<TestHint> hint;
    std::shared_ptr<platform::gpu::Quad> lamp, vase;
};

TEST_F(MagnifyGlass, ATapCirclesAListedObjectWithTheRingGiven2500AndEndsThreeSecondsLater) {
    hint->listed = {lamp};
    tap();
    // The whole log is compared right after the tap, so the order is part of the check: hints are
    // disabled, then the camera is frozen, then the hint is tracked, all without the clock moving.
    EXPECT_EQ(log,
              (std::vector<std::string>{"DISABLE_ALL_HINTS", "camera frozen", "track scene_hint lamp3"}));
    ASSERT_TRUE(ringShown());
    const auto& ring = *hint->sparkle();
    EXPECT_EQ(ring.parent(), gpu.get());
    EXPECT_EQ(ring.duration(), 2500);
    EXPECT_EQ(ring.emittingTime(), 2500);
    EXPECT_EQ(ring.pexKey(), vess::datatypes::VessAssetDescriptorEnum::magGlassHintPex()->assetID());
    // The emitter sits at the middle of the lamp's box: 100 + 300 / 2 = 250 and 50 + 80 / 2 = 90.
    EXPECT_EQ(ring.emitterX(), 250);
    EXPECT_EQ(ring.emitterY(), 90);
    EXPECT_EQ(hint->counted, 1);
    EXPECT_FALSE(controller.coolDownPeriodOver());
    // One millisecond short of the end, the ring is still on the stage: its own 2500 does not
    // close hint mode, the 3000 does.
    advance(2999);
    EXPECT_TRUE(ringShown());
    log.clear();
    advance(1);
    EXPECT_FALSE(hint->sparkle());
    EXPECT_EQ(log, (std::vector<std::string>{"camera free", "ENABLE_ALL_HINTS"}));
    EXPECT_FALSE(hint->inHintMode());
}

TEST_F(MagnifyGlass, ZoomedInOnAPhoneItZoomsOutAndPicksFromTheRefilledList500MsLater) {
    hint->listed = {vase};
    camera->zoomed = true;
    camera->wholeScene = {lamp};
    tap();
    // There is no "camera frozen" and no tracking yet: those belong to the start of the hint,
    // which waits for the zoom out.
    EXPECT_EQ(log, (std::vector<std::string>{"DISABLE_ALL_HINTS", "zoom out"}));
    EXPECT_TRUE(hint->waitingForZoomOut());
    // 499 and then 1 pin the wait to exactly 500 ms; the hint is counted when the ring appears,
    // not at the tap.
    advance(499);
    EXPECT_FALSE(hint->sparkle());
    EXPECT_EQ(hint->counted, 0);
    advance(1);
    ASSERT_TRUE(ringShown());
    EXPECT_EQ(hint->sparkle()->emitterX(), 250) << "the lamp of the whole scene, not the vase";
    EXPECT_EQ(hint->counted, 1);
}

TEST_F(MagnifyGlass, AFindDuringHintModeEndsItAtOnce) {
    hint->listed = {lamp};
    tap();
    advance(1000);
    log.clear();
    // Called directly, in place of the find that would lead to it.
    hint->cleanUp();
    EXPECT_FALSE(hint->sparkle());
    EXPECT_EQ(log, (std::vector<std::string>{"camera free", "ENABLE_ALL_HINTS"}));
    log.clear();
    // The mode had 2000 ms left, so a timer still running would fire within this step and log a
    // second "camera free" and "ENABLE_ALL_HINTS".
    advance(3000);
    EXPECT_TRUE(log.empty()) << "the hint's timer went with it";
}

TEST_F(MagnifyGlass, TheModuleCountsOneHintPerHintModeNotPerTap) {
    // An empty list disables the hints and starts nothing; the next find enables them again.
    tap();
    EXPECT_EQ(hint->counted, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"DISABLE_ALL_HINTS"}));
    hint->cleanUp();
    // A find while the camera settles ends the hint before it starts.
    hint->listed = {vase};
    camera->zoomed = true;
    camera->wholeScene = {lamp};
    tap();
    hint->cleanUp();
    // Longer than the 500 ms wait, so a start that cleanUp had failed to cancel would show up here
    // as a count of 1.
    advance(600);
    EXPECT_EQ(hint->counted, 0);
    EXPECT_FALSE(hint->sparkle());
    // The cancelled tap has already zoomed out and refilled the list with the lamp, so this one
    // starts without a wait and is counted at once.
    tap();
    EXPECT_EQ(hint->counted, 1);
    // Lets the first mode run out, so that the next tap opens a second one and brings the count to
    // 2.
    advance(3000);
    tap();
    EXPECT_EQ(hint->counted, 2);
}

TEST_F(MagnifyGlass, TheModulesEndFreesTheCameraAndTheButtonAndStopsListening) {
    hint->listed = {lamp};
    tap();
    EXPECT_TRUE(hint->listeningForModuleEnd());
    log.clear();
    // Sent through the singleton the hint listens to. The ending logs the same two entries as the
    // timed one, but no time has to pass.
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(
        vess::events::hog::HogEvent(vess::events::hog::HogEvent::MODULE_ENDED));
    EXPECT_FALSE(hint->sparkle());
    // In the first test this is false while a hint runs; the end of the module leaves no cool-down
    // to sit out.
    EXPECT_TRUE(controller.coolDownPeriodOver());
    EXPECT_EQ(log, (std::vector<std::string>{"camera free", "ENABLE_ALL_HINTS"}));
    EXPECT_FALSE(hint->listeningForModuleEnd());
}

TEST_F(MagnifyGlass, NoTrackingWhileTheTrackerIsNotInitialised) {
    tracker->initialized = false;
    hint->listed = {vase};
    tap();
    EXPECT_TRUE(ringShown());
    // Only the tracking entry is missing; ring and camera behave as with a ready tracker.
    EXPECT_EQ(log, (std::vector<std::string>{"DISABLE_ALL_HINTS", "camera frozen"}));
}

TEST(MagnifyingGlassRing, ItsRadiusFollowsTheObjectsLargerSideUnderTheRulesCap) {
    struct Case {
        double largerSide, cap, contentScale, minRadius, maxRadius;
    };
    // The cases fit one rule: a side over 100 loses 75, and the result is then held to the cap. So
    // 300 gives 225 under a cap of 240 but 60 under a cap of 60, while 100 stays 100 and 101 drops
    // to 26. The larger radius lies 10 above the smaller at content scale 1 and 40 above it at
    // scale 2.
    for (const auto& c : std::vector<Case>{{300, 240, 1, 225, 235},
                                           {300, 240, 2, 225, 265},
                                           {90, 240, 1, 90, 100},
                                           {101, 240, 1, 26, 36},
                                           {100, 240, 1, 100, 110},
                                           {300, 60, 1, 60, 70}}) {
        SCOPED_TRACE(c.largerSide);
        const auto radii = MagnifyingGlassAnimator::ringRadii(c.largerSide, c.cap, c.contentScale);
        EXPECT_EQ(radii.minRadius, c.minRadius);
        EXPECT_EQ(radii.maxRadius, c.maxRadius);
    }
}

} // namespace
