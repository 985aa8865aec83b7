// A vertical tile sheet of 500 generated tiles, every page created, dragged end to end by a
// synthetic pointer track on the virtual clock and drawn headless, one frame per iteration.
//
// The time is the whole frame (pointer event, the toolkit's frame work, drawing, present);
// toolkit_cpu_ms counts the toolkit's part alone (the swipe control's frame, the window's move and
// its moved event), draw_ms the rest.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/FrameManager.h"
#include "vess/ui/base/SwipeControl.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/tiles/UITile.h"

namespace {

using Clock = std::chrono::steady_clock;
using r51core::assets::WaitingForAssetsSprite;

constexpr int W = 640;
constexpr int H = 480;
constexpr double FRAME_MS = 1000.0 / 60;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A generated tile: a card, a picture, a label and a button, as the fixture tile has.
class BenchTile : public vess::ui::UITile {
public:
    explicit BenchTile(ConstructionKey key) : UITile(key) {
        tileWidth_ = 200;
        tileHeight_ = 60;
    }

protected:
    void createUI() override {
        UITile::createUI();
        auto* g = graphics();
        g->beginFill(0xE8DCC0);
        g->drawRect(0, 0, 196, 56);
        g->endFill();
        g->beginFill(0x3A6F9A);
        g->drawRect(6, 6, 44, 44);
        g->endFill();
        auto button = std::make_shared<platform::Sprite>();
        button->graphics()->beginFill(0xB03020);
        button->graphics()->drawRect(0, 0, 40, 24);
        button->graphics()->endFill();
        button->setX(148);
        button->setY(16);
        addChild(button);
        label_ = std::make_shared<platform::TextField>();
        label_->setX(58);
        label_->setY(18);
        label_->setWidth(86);
        label_->setHeight(20);
        addChild(label_);
    }
    void refresh() override {
        label_->setText("Tile " + std::to_string(static_cast<int>(data().asNumber())));
    }

private:
    std::shared_ptr<platform::TextField> label_;
};

void BM_TileSheetScroll500(benchmark::State& state) {
    auto& loop = platform::MainLoop::instance();
    loop.reset();
    loop.setClock(std::make_shared<platform::VirtualClock>());
    loop.setFrameRate(60);
    platform::Capabilities::setScreenDPI(160);
    vess::ui::UILayoutManager::instance().reset();
    // The game's frame clock, whose "time_elapsed" runs the layout validation (the sheet's hit area
    // follows its window there).
    r51core::managers::FrameManager::instance().init();

    platform::render::RenderWindowOptions o;
    o.width = W;
    o.height = H;
    o.headless = true;
    o.videoDriver = "offscreen";
    o.vsync = false;
    o.resizable = false;
    platform::render::RenderWindow window(o);
    platform::render::Renderer renderer(window);
    platform::render::DisplayRenderer display(renderer);

    auto stage = std::make_shared<platform::Stage>(W, H);
    {
        auto sheet = WaitingForAssetsSprite::create<vess::ui::VTileSheet>(1, 0, 7, 4);
        sheet->setX(20);
        sheet->setY(20);
        stage->addChild(sheet);
        std::vector<vess::ui::TileCreationData> records;
        for (int i = 0; i < 500; ++i)
            records.emplace_back([] { return WaitingForAssetsSprite::create<BenchTile>(); },
                                 platform::amf::Value(i));
        sheet->render(records, platform::Rectangle(0, 0, 200, 440));
        // Every page made: a move to the last page creates every tile before it.
        sheet->gotoPage(static_cast<unsigned>(sheet->numPages() - 1), nullptr, false);
        sheet->gotoPage(0, nullptr, false);
        sheet->enableSwipeAction(false);
        vess::ui::UILayoutManager::instance().validateStack();
        loop.advance(FRAME_MS);

        // Strokes of 360 px up the window (down on the way back), 24 px a frame, a release between
        // strokes; the direction turns at either end of the content.
        const double end = sheet->actualHeight() - sheet->height();
        double y = 420;
        double dir = -1;
        bool pressed = false;
        double toolkit = 0, draw = 0;
        long frames = 0;
        int turns = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            if (!pressed) {
                y = dir < 0 ? 420 : 60;
                stage->handlePointerMove(120, y);
                stage->handlePointerDown(120, y);
                pressed = true;
            } else {
                y += dir * 24;
                stage->handlePointerMove(120, y);
                if ((dir < 0 && y <= 60) || (dir > 0 && y >= 420)) {
                    stage->handlePointerUp(120, y);
                    pressed = false;
                }
            }
            loop.advance(FRAME_MS);
            const double pos = sheet->scrollPosOnAxis();
            if ((dir < 0 && pos >= end) || (dir > 0 && pos <= 0)) {
                dir = -dir;
                ++turns;
            }
            auto t1 = Clock::now();
            display.renderStage(*stage);
            window.makeCurrent();
            renderer.present();
            std::uint8_t px[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
            toolkit += std::chrono::duration<double, std::milli>(t1 - t0).count();
            draw += msSince(t1);
            ++frames;
        }
        state.counters["toolkit_cpu_ms"] = frames ? toolkit / frames : 0;
        state.counters["draw_ms"] = frames ? draw / frames : 0;
        state.counters["turns"] = turns;
        state.counters["pos"] = sheet->scrollPosOnAxis();
        state.counters["end"] = end;
        state.counters["tiles"] = static_cast<double>(sheet->renderedTiles().size());
        sheet->dispose();
    }
    stage->removeChildren();
    r51core::managers::FrameManager::instance().reset();
    loop.reset();
}
BENCHMARK(BM_TileSheetScroll500)->Unit(benchmark::kMillisecond)->Iterations(2400);

} // namespace
