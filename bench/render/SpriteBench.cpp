// Sprite throughput of our display list renderer against SDL's own renderer, a static tree with a
// few moving leaves (the shape of a world map), and what the display list's features cost where
// they are used (BM_Features: glow filters, colour offsets, text fields), so a change shows its
// price beside the plain sprites' figures.
//
// Headless by default (SDL's offscreen driver). For the windowed figures run with
// VESS_BENCH_WINDOWED=1 and DISPLAY set (e.g. under Xvfb); vsync is off in both.
//
// Counters per case: ours_ms and sdl_ms (a whole frame, presented and waited for), ratio
// (ours / sdl), cpu_ms (our own work: tree walk, transforms, batching; the batches are dropped
// instead of drawn) and gl_ms (the rest of our frame: vertex upload, draw, present). BM_Features
// has no SDL counterpart; its cpu_us_each is cpu_ms per object, to set beside the plain sprites'.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "SdlSprites.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace {

constexpr int W = 960;
constexpr int H = 640;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool windowed() {
    const char* v = std::getenv("VESS_BENCH_WINDOWED");
    return v != nullptr && v[0] == '1';
}

// Our window, renderer and SDL's, made once for the whole run.
struct Targets {
    Targets() {
        platform::render::RenderWindowOptions o;
        o.width = W;
        o.height = H;
        o.headless = !windowed();
        o.videoDriver = windowed() ? "x11" : "offscreen";
        o.vsync = false;
        o.resizable = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
        display = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        sdl = std::make_unique<SdlSprites>(W, H, !windowed());
        texture = std::make_shared<platform::BitmapData>(32, 32, true, 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                texture->setPixel32(x, y,
                                    0xFF000000u | static_cast<std::uint32_t>(x * 8 << 16) |
                                        static_cast<std::uint32_t>(y * 8 << 8) | 0x80);
            }
        }
    }
    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
    std::unique_ptr<platform::render::DisplayRenderer> display;
    std::unique_ptr<SdlSprites> sdl;
    std::shared_ptr<platform::BitmapData> texture;
};

Targets& targets() {
    static Targets t;
    return t;
}

void finishOurs(Targets& t) {
    t.window->makeCurrent();
    t.renderer->present();
    std::uint8_t px[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

// Objects bouncing around the frame at random speeds (one seed, so every run moves them alike).
struct Movers {
    explicit Movers(std::size_t n) : xs(n), ys(n), vx(n), vy(n) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> px(0, W - 32), py(0, H - 32), v(-2, 2);
        for (std::size_t i = 0; i < n; ++i) {
            xs[i] = px(rng);
            ys[i] = py(rng);
            vx[i] = v(rng);
            vy[i] = v(rng);
        }
    }
    void step() {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            xs[i] += vx[i];
            ys[i] += vy[i];
            if (xs[i] < 0 || xs[i] > W - 32) {
                vx[i] = -vx[i];
            }
            if (ys[i] < 0 || ys[i] > H - 32) {
                vy[i] = -vy[i];
            }
        }
    }
    std::vector<float> xs, ys, vx, vy;
};

// One frame of ours, timed twice: our CPU side alone (the same frame with the batches dropped),
// then the whole frame.
void timeOurFrame(Targets& t, const platform::DisplayObject& root, double& cpu, double& ours) {
    t.window->makeCurrent();
    t.renderer->batcher().setDiscard(true);
    auto c0 = Clock::now();
    t.display->renderFrame(root, 0x101020);
    cpu += msSince(c0);
    t.renderer->batcher().setDiscard(false);

    auto o0 = Clock::now();
    t.display->renderFrame(root, 0x101020);
    finishOurs(t);
    ours += msSince(o0);
}

enum Variant { Plain = 0, Rotated = 1, Scaled = 2 };

void BM_Sprites(benchmark::State& state) {
    Targets& t = targets();
    auto variant = static_cast<Variant>(state.range(0));
    auto n = static_cast<std::size_t>(state.range(1));
    Movers movers(n);
    auto root = std::make_shared<platform::Sprite>();
    std::vector<std::shared_ptr<platform::Bitmap>> sprites;
    for (std::size_t i = 0; i < n; ++i) {
        auto b = std::make_shared<platform::Bitmap>(t.texture);
        if (variant == Scaled) {
            b->setScaleX(1.5);
            b->setScaleY(1.5);
        }
        root->addChild(b);
        sprites.push_back(b);
    }
    float scale = variant == Scaled ? 1.5f : 1.0f;
    double ours = 0, sdl = 0, cpu = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        movers.step();
        for (std::size_t i = 0; i < n; ++i) {
            sprites[i]->setX(movers.xs[i]);
            sprites[i]->setY(movers.ys[i]);
            if (variant == Rotated) {
                sprites[i]->setRotation(frame + static_cast<double>(i % 90));
            }
        }
        timeOurFrame(t, *root, cpu, ours);

        auto s0 = Clock::now();
        t.sdl->frame(movers.xs, movers.ys, variant == Rotated ? frame : 0.0, scale);
        sdl += msSince(s0);
    }
    double iters = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / iters;
    state.counters["sdl_ms"] = sdl / iters;
    state.counters["ratio"] = ours / sdl;
    state.counters["cpu_ms"] = cpu / iters;
    state.counters["gl_ms"] = (ours - cpu) / iters;
}

enum Feature { Glow, Offsets, Text };

// Moving objects that use one feature each: 1,000 sprites with a glow filter (each its own
// filtered picture, made before the timing and then placed: a move does not filter again), 1,000
// with colour offsets (the same batch as plain ones, through the shader's offset branch), 200 text
// fields (laid out and rasterised before the timing; each frame places their glyphs).
void BM_Features(benchmark::State& state, Feature feature) {
    Targets& t = targets();
    std::size_t n = feature == Text ? 200 : 1000;
    Movers movers(n);
    auto root = std::make_shared<platform::Sprite>();
    std::vector<std::shared_ptr<platform::DisplayObject>> objects;
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<platform::DisplayObject> o;
        if (feature == Text) {
            auto field = std::make_shared<platform::TextField>();
            field->setText("Score " + std::to_string(1000 + i * 37));
            o = field;
        } else {
            o = std::make_shared<platform::Bitmap>(t.texture);
            if (feature == Glow) {
                o->setFilters({std::make_shared<platform::GlowFilter>(0xFFCC00, 1, 6, 6, 2, 1)});
            } else {
                o->setColorTransform(platform::ColorTransform(1, 0.8, 0.8, 1, 40, 0, -20, 0));
            }
        }
        root->addChild(o);
        objects.push_back(o);
    }
    // The pictures, layouts and glyphs a steady frame keeps, made before the timing (in a frame that
    // draws: a dropped batch would leave a filtered picture empty).
    t.window->makeCurrent();
    t.display->renderFrame(*root, 0x101020);
    finishOurs(t);
    t.renderer->batcher().resetDrawCalls();
    double ours = 0, cpu = 0;
    for (auto _ : state) {
        movers.step();
        for (std::size_t i = 0; i < n; ++i) {
            objects[i]->setX(movers.xs[i]);
            objects[i]->setY(movers.ys[i]);
        }
        timeOurFrame(t, *root, cpu, ours);
    }
    double iters = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / iters;
    state.counters["cpu_ms"] = cpu / iters;
    state.counters["gl_ms"] = (ours - cpu) / iters;
    state.counters["cpu_us_each"] = cpu * 1000 / iters / static_cast<double>(n);
    state.counters["draw_calls"] = static_cast<double>(t.renderer->batcher().drawCalls()) / iters;
}

// 200 chains of 10 nested sprites (2,000 nodes, 10 levels), a bitmap at the end of each chain; the
// 200 innermost sprites move.
void BM_StaticTree(benchmark::State& state) {
    Targets& t = targets();
    auto root = std::make_shared<platform::Sprite>();
    std::vector<std::shared_ptr<platform::Sprite>> moving;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(0, W - 64), py(0, H - 64);
    for (int c = 0; c < 200; ++c) {
        std::shared_ptr<platform::Sprite> parent = root;
        for (int level = 0; level < 9; ++level) {
            auto s = std::make_shared<platform::Sprite>();
            s->setX(level == 0 ? px(rng) : 2);
            s->setY(level == 0 ? py(rng) : 1);
            parent->addChild(s);
            parent = s;
        }
        parent->addChild(std::make_shared<platform::Bitmap>(t.texture));
        moving.push_back(parent);
    }
    double ours = 0;
    double cpu = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            moving[i]->setX(2 + (frame + static_cast<int>(i)) % 20);
        }
        timeOurFrame(t, *root, cpu, ours);
    }
    double iters = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / iters;
    state.counters["cpu_ms"] = cpu / iters;
}

void spriteArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"variant", "n"});
    for (int variant : {Plain, Rotated, Scaled}) {
        for (int n : {1000, 5000, 10000, 20000, 50000}) {
            b->Args({variant, n});
        }
    }
}

} // namespace

BENCHMARK(BM_Sprites)->Apply(spriteArgs)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_StaticTree)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(BM_Features, glow_sprites_1000, Glow)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(BM_Features, offset_sprites_1000, Offsets)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(BM_Features, text_fields_200, Text)->Unit(benchmark::kMillisecond)->MinTime(0.5);

BENCHMARK_MAIN();
