/*
 * Feeds pointer events to the display-list stage and checks which layer reacts. The router, built
 * over both stages, carries to the GPU stage what the display list does not claim, so the tests
 * never call the GPU stage's input themselves. Listeners on both layers write to one log, which
 * therefore shows who heard an event and in what order. The popup covers x 0..100 and the world
 * all of 0..200, so x = 50 is contested and x = 150 is the world's alone.
 */
#include "platform/gpu/InputRouter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "support/VirtualTime.h"

using namespace platform;

namespace {

// A display-list popup over the left half of the screen, and a GPU world object under all of it.
class GpuInputRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_shared<platform::Stage>(200, 100);
        popup = std::make_shared<platform::Sprite>();
        popup->graphics()->beginFill(0xFFFFFF, 1);
        popup->graphics()->drawRect(0, 0, 100, 100);
        popup->graphics()->endFill();
        popup->setButtonMode(true);
        display->addChild(popup);
        popupHandle =
            popup->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { log.push_back("popup down"); });

        gpu = std::make_shared<gpu::Stage>(200, 100);
        world = std::make_shared<gpu::Quad>(200, 100);
        world->setUseHandCursor(true);
        gpu->addChild(world);
        worldHandle = world->addEventListener(gpu::TouchEvent::TOUCH, [this](Event& e) {
            auto& te = static_cast<gpu::TouchEvent&>(e);
            // Indexed by the phase's integer value, so the words must stay in the order of the
            // enum.
            static const char* phases[] = {"hover", "began", "moved", "stationary", "ended"};
            for (const auto& t : te.getTouches(world.get())) {
                log.push_back(std::string("world ") + phases[int(t.phase)]);
            }
        });
        router = std::make_unique<gpu::InputRouter>(display, gpu);
    }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> display;
    std::shared_ptr<platform::Sprite> popup;
    std::shared_ptr<gpu::Stage> gpu;
    std::shared_ptr<gpu::Quad> world;
    std::unique_ptr<gpu::InputRouter> router;
    ListenerHandle popupHandle;
    ListenerHandle worldHandle;
    std::vector<std::string> log;
};

} // namespace

// The world lies under this point too, yet it logs nothing, and no GPU touch is left open.
TEST_F(GpuInputRoutingTest, DisplayListTakesPressesWhereItHasAnObject) {
    display->handlePointerDown(50, 50);
    display->handlePointerUp(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"popup down"}));
    EXPECT_FALSE(router->gpuTouchActive());
}

// The layer is chosen at the press. From then on the world gets the move and the release, even at
// x = 50, where a fresh press would go to the popup.
TEST_F(GpuInputRoutingTest, GpuTouchKeepsItsTargetOverAPopup) {
    display->handlePointerMove(150, 50);
    display->handlePointerDown(150, 50);
    display->handlePointerMove(50, 50); // dragged over the popup
    display->handlePointerUp(50, 50);   // and released there
    EXPECT_EQ(log, (std::vector<std::string>{"world hover", "world began", "world moved", "world ended"}));
    EXPECT_FALSE(router->gpuTouchActive());
}

TEST_F(GpuInputRoutingTest, ClickCancellersKeepWidgetPressesButNotAGpuDrag) {
    // The game's cancellers: top-priority stage listeners stopping events aimed at widgets.
    std::vector<ScopedListener> cancellers;
    auto* stagePtr = display.get();
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP}) {
        cancellers.emplace_back(display->addEventListener(
            type,
            [stagePtr](Event& e) {
                // The popup's own listener has already run when the event bubbles up to the stage,
                // so its press is still logged. Events aimed at the stage itself pass.
                if (e.target() != stagePtr) {
                    e.stopImmediatePropagation();
                }
            },
            false, 2147483646));
    }
    int capturedMoves = 0;
    platform::ScopedListener mover = display->addEventListener(
        MouseEvent::MOUSE_MOVE, [&](Event&) { ++capturedMoves; }, true);

    display->handlePointerDown(50, 50); // on the popup
    display->handlePointerUp(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"popup down"}));

    log.clear();
    // No move comes before this press, so the log starts with "began" and has no "hover".
    display->handlePointerDown(150, 50);
    display->handlePointerMove(60, 50); // over the popup: stopped at the stage by the cancellers
    display->handlePointerUp(60, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"world began", "world moved", "world ended"}));
    // A capture listener on the stage runs before the bubbling cancellers, so it counts the one
    // move although they stop it.
    EXPECT_EQ(capturedMoves, 1) << "the display list's capture-phase move listener hears the drag";
}

TEST_F(GpuInputRoutingTest, PointerShapeFromEitherLayer) {
    display->handlePointerMove(150, 50);
    EXPECT_EQ(router->pointerShape(), "button") << "GPU object with the hand cursor";
    // The change shows at the next pointer move, hence the move to 160 before the shape is read
    // again.
    world->setUseHandCursor(false);
    display->handlePointerMove(160, 50);
    EXPECT_EQ(router->pointerShape(), "arrow");
    // The world's hand cursor is off by now, so "button" can only come from the popup.
    display->handlePointerMove(50, 50);
    EXPECT_EQ(router->pointerShape(), "button") << "display-list button";
}
