// The stand-in input handler on the runtime stage's synthetic pointer and wheel.
#include "vess/HOG/UIEventHandlers/StandInSceneInputHandler.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/display/Capabilities.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace {

using vess::HOG::UIEventHandlers::StandInSceneInputHandler;

// Screen metrics, UI scales and the HOG event bus are process-wide state, so this fixture saves or
// resets them around each test. A test first calls make(), which picks the camera through the
// physical screen height, then drives the handler by pointer, wheel or bus event and reads the
// result from the scene sprite and the camera helper.
class StandInInputTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        dpi = platform::Capabilities::screenDPI();
        resY = platform::Capabilities::screenResolutionY();
        resX = platform::Capabilities::screenResolutionX();
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::device::StageReference::setSceneUIscale(1);
    }
    void TearDown() override {
        // The handler goes first, while the bus and the base fixture's display are still up.
        handler.reset();
        platform::Capabilities::setScreenDPI(dpi);
        platform::Capabilities::setScreenResolution(resX, resY);
        vess::managers::hog::HOGEventManager::instance().reset();
        SceneViewTest::TearDown();
    }
    void make(double inchesHigh) {
        platform::Capabilities::setScreenResolution(960, 640);
        // Dots per inch follow from the wanted height: 640 pixels at 4.5 inches is about 142 dpi.
        // Both metrics must be set before the handler is built, because its choice of camera
        // depends on them.
        platform::Capabilities::setScreenDPI(640 / inchesHigh);
        sp = sceneOfSize(1200, 800);
        handler = std::make_unique<StandInSceneInputHandler>(sp, -1, -1);
    }
    double dpi = 0;
    int resX = 0, resY = 0;
    std::shared_ptr<platform::gpu::Sprite> sp;
    std::unique_ptr<StandInSceneInputHandler> handler;
};

TEST_F(StandInInputTest, OnALargeScreenTheWheelZoomsAboutThePointerAndADragPansOnlyWhenZoomed) {
    make(6.7);
    ASSERT_FALSE(handler->isPhoneCamera());
    auto& cam = handler->pinchZoomHelper();
    EXPECT_DOUBLE_EQ(cam.zoom(), cam.fitScale());
    drag(400, 300, 300, 300);
    // At fit zoom the drag of 100 points to the left must leave the scene where it was; a pan
    // would have changed x by 100.
    EXPECT_DOUBLE_EQ(sp->x(), 75);
    for (int notch = 0; notch < 3; ++notch) {
        display->handleWheel(300, 200, 3);
    }
    // Each wheel step of 3 multiplies the zoom by 1.2, so three give 1.728 times the fit scale.
    EXPECT_NEAR(cam.zoom(), cam.fitScale() * 1.2 * 1.2 * 1.2, 1e-12);
    EXPECT_TRUE(cam.isZoomed());
    EXPECT_DOUBLE_EQ(r51core::device::StageReference::sceneUIscale(), cam.zoom());
    // Away from the edges the scene point under the pointer stays under it.
    const platform::Point under = sp->globalToLocal(platform::Point(480, 370));
    display->handleWheel(480, 370, 3);
    const platform::Point after = sp->globalToLocal(platform::Point(480, 370));
    EXPECT_NEAR(after.x, under.x, 1e-9);
    EXPECT_NEAR(after.y, under.y, 1e-9);
    const double x = sp->x();
    drag(400, 300, 340, 300);
    EXPECT_DOUBLE_EQ(sp->x(), x - 60);
    // Four zoom steps have brought the camera to about 2.07 times fit. One big step back must land
    // exactly on the fit scale, not below it.
    display->handleWheel(300, 200, -30);
    EXPECT_DOUBLE_EQ(cam.zoom(), cam.fitScale());
}

TEST_F(StandInInputTest, UnderFiveInchesTheQuadrantCameraTakesSwitchRequestsFromTheSceneBus) {
    make(4.5);
    ASSERT_TRUE(handler->isPhoneCamera());
    // The cast is valid only because the assertion above has established the phone camera.
    auto& cam = static_cast<vess::HOG::helper::MobilePinchZoomHelper&>(handler->pinchZoomHelper());
    vess::events::hog::HogEvent request(vess::events::hog::HogEvent::SWITCH_REGION, 2);
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(request);
    advance(500);
    EXPECT_EQ(cam.region, 2);
    EXPECT_DOUBLE_EQ(cam.zoom(), 1.6);
    // A drag past 150 points to the right (and a little down) brings the quadrant on the left
    // into view.
    press(300, 300);
    // Ten moves of 20 and 5 points end at (500, 350), the release point: 200 points to the right,
    // which is past the 150 needed.
    for (int step = 1; step <= 10; ++step) {
        moveTo(300 + 20 * step, 300 + 5 * step);
    }
    release(500, 350);
    advance(500);
    EXPECT_EQ(cam.region, 3);
}

} // namespace
