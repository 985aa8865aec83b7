#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "support/VirtualTime.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/layout/ScrollContainer.h"

namespace scrolltest {

// 100 dots per inch: the drag slop is 4.5 px and 5 in/s is 0.5 px/ms. Frames every 20 ms, so the
// integer clock of the velocity samples steps evenly.
class ScrollFixture : public ::testing::Test {
protected:
    static constexpr double DPI = 100;
    static constexpr double FRAME_MS = 20;

    void SetUp() override {
        platform::Capabilities::setScreenDPI(DPI);
        platform::MainLoop::instance().setFrameRate(1000 / FRAME_MS);
        stage = std::make_shared<platform::Stage>(960, 640);
        r51core::device::StageReference::setStage(stage.get());
        vess::ui::ToolkitJuggler::reset();
        vess::ui::UILayoutManager::instance().reset();
        time.advance(1000);
    }

    static void relayout() { vess::ui::UILayoutManager::instance().validateStack(); }

    static std::shared_ptr<platform::Sprite> box(double w, double h, std::uint32_t color = 0x336699) {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics()->beginFill(color);
        s->graphics()->drawRect(0, 0, w, h);
        s->graphics()->endFill();
        return s;
    }

    // A vertical window 200 x 400 at (100, 100) on the stage over a 200 x `contentHeight` child.
    template <class C = vess::ui::ScrollContainer, class... Args>
    std::shared_ptr<C> verticalWindow(double contentHeight, bool paginated, Args&&... args) {
        auto c = C::template create<C>(std::forward<Args>(args)...);
        c->setScrollDir("y");
        c->enableSwipeAction(paginated);
        content = box(200, contentHeight);
        c->addChild(content);
        c->setSize(200, 400);
        c->setX(100);
        c->setY(100);
        stage->addChild(c);
        relayout();
        return c;
    }

    void frame() { time.advance(FRAME_MS); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    // A pointer track: press at (x, y), then one move of (dx, dy) per frame, `steps` times.
    void pressAndMove(double x, double y, double dx, double dy, int steps) {
        stage->handlePointerDown(x, y);
        for (int i = 1; i <= steps; ++i) {
            stage->handlePointerMove(x + dx * i, y + dy * i);
            frame();
        }
    }
    void release() {
        const auto p = stage->pointerPosition();
        stage->handlePointerUp(p.x, p.y);
    }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> content;
};

} // namespace scrolltest
