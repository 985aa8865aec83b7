// The GPU layer on a world-map-like scene, and texture uploads by format.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "platform/core/MainLoop.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Tween.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr int W = 960;
constexpr int H = 640;

struct Gl {
    // Declared before the renderer, which is built on it: members are destroyed in reverse order,
    // so the renderer goes while its window still exists.
    std::unique_ptr<render::RenderWindow> window;
    std::unique_ptr<render::Renderer> renderer;
    explicit Gl(bool headless) {
        if (headless) {
            // SDL reads this variable when its video starts, so it has to be set before the window
            // is made. The last argument replaces a value already in the environment.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        render::RenderWindowOptions o;
        o.width = W;
        o.height = H;
        o.headless = headless;
        // With vsync on, present would wait for the display and the figures would show its refresh
        // rate instead of our work.
        o.vsync = false;
        o.resizable = false;
        window = std::make_unique<render::RenderWindow>(o);
        renderer = std::make_unique<render::Renderer>(*window);
    }
};

// Cycles an image through frames of an atlas, as an animated clip does.
class ClipAnimator : public gpu::Animatable {
public:
    // The frame list must not be empty, as advanceTime takes a remainder by its size.
    ClipAnimator(std::shared_ptr<gpu::Image> image, std::vector<std::shared_ptr<gpu::Texture>> frames)
        : image_(std::move(image)), frames_(std::move(frames)) {}
    void advanceTime(double seconds) override {
        time_ += seconds;
        // 24 frames a second, whatever the step: after 0.05 s the product is 1.2, so frame 1
        // shows; after one second it is 24, which wraps to frame 8 of 16.
        image_->setTexture(frames_[std::size_t(time_ * 24) % frames_.size()]);
    }

private:
    std::shared_ptr<gpu::Image> image_;
    std::vector<std::shared_ptr<gpu::Texture>> frames_;
    double time_ = 0;
};

struct Scene {
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(W, H, 0x336699);
    std::shared_ptr<gpu::Texture> atlas;

    Scene() {
        std::vector<std::uint32_t> px(512 * 512);
        for (std::size_t i = 0; i < px.size(); ++i) {
            // The multiplication comes before the shift, and the shifted value fills the colour
            // bits while alpha is forced to 0xFF. Pixel 1 becomes 0xFF9E3779, pixel 0 plain opaque
            // black.
            px[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
        }
        atlas = gpu::Texture::fromPixels(512, 512, px.data(), true);
        std::vector<std::shared_ptr<gpu::Texture>> regions;
        for (int i = 0; i < 16; ++i) {
            // Sixteen 128-pixel squares in a 4 by 4 grid. The row is an integer division made
            // before the conversion to double: region 6 lies at column 2, row 1, so at 256, 128.
            // They share the atlas texture, so switching between them needs no other pixels.
            regions.push_back(
                gpu::Texture::fromTexture(atlas, {double(i % 4) * 128, double(i / 4) * 128, 128, 128}));
        }
        // 20 flattened layers of 15 images each: 300 images.
        for (int l = 0; l < 20; ++l) {
            auto layer = std::make_shared<gpu::Sprite>();
            for (int i = 0; i < 15; ++i) {
                // Each layer starts one region later than the one before: layer 3 begins at region
                // 3, and its last image wraps round to region 1.
                auto img = std::make_shared<gpu::Image>(regions[std::size_t((l + i) % 16)]);
                // The remainders keep each origin on the stage: the last image of the last layer
                // gets x = 1177 % 960 = 217 and y = 1069 % 640 = 429. Images near the right or
                // bottom edge may still reach past it.
                img->setX((i * 61 + l * 17) % W);
                img->setY((i * 37 + l * 29) % H);
                img->setScale(0.5);
                layer->addChild(img);
            }
            // Flattened once its fifteen images are in place; nothing inside a layer is changed
            // afterwards.
            layer->flatten();
            stage->addChild(layer);
        }
        // 30 animated clips.
        for (int c = 0; c < 30; ++c) {
            auto img = std::make_shared<gpu::Image>(regions[0]);
            img->setX((c * 97) % W);
            img->setY((c * 53) % H);
            img->setScale(0.4);
            stage->addChild(img);
            // The animator gets its own copy of the region list and shares the image with the
            // stage. All clips start at time 0 on the same juggler, so they change frames in step.
            stage->juggler().add(std::make_shared<ClipAnimator>(img, regions));
        }
        // 200 moving sprites, each a small tree, on endless tweens.
        for (int s = 0; s < 200; ++s) {
            auto sprite = std::make_shared<gpu::Sprite>();
            auto body = std::make_shared<gpu::Image>(regions[std::size_t(s % 16)]);
            body->setScale(0.2);
            sprite->addChild(body);
            sprite->addChild(std::make_shared<gpu::Quad>(8, 8, 0xFFCC00));
            sprite->setX((s * 13) % W);
            sprite->setY((s * 7) % H);
            stage->addChild(sprite);
            auto t = std::make_shared<gpu::Tween>(std::static_pointer_cast<gpu::DisplayObject>(sprite), 2.0,
                                                  "easeInOut");
            // Each sprite travels between two columns derived from its index: sprite 100 starts at
            // x = 340 and heads for 220, turning as it goes, over two seconds.
            t->animate("x", double((s * 31) % W)).animate("rotation", 1.0);
            t->setRepeatCount(0);
            t->setReverse(true);
            stage->juggler().add(t);
        }
    }
};

// Shared by the three scene cases. With discard set the batches are dropped and nothing is
// presented, which leaves the CPU side of the same frame.
void runFrames(benchmark::State& state, bool headless, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>(headless);
    } catch (const std::exception& e) {
        // A window or context that can't be made marks this case as failed with the reason, and
        // the remaining benchmarks still run.
        state.SkipWithError(e.what());
        return;
    }
    {
        // Made after the GL objects and destroyed before them, so its textures are created and
        // released while the renderer exists.
        Scene scene;
        scene.stage->attachTo(*gl->renderer);
        gl->renderer->batcher().setDiscard(discard);
        for (auto _ : state) {
            // A fixed step instead of real time: iteration n shows the same moment of the
            // animation on a slow machine as on a fast one.
            scene.stage->advanceTime(1.0 / 60);
            gl->renderer->beginFrame(0);
            gl->renderer->endFrame();
            if (!discard) {
                gl->renderer->present();
            }
        }
        // The batcher's count is spread over the run: 1,200 calls in 100 iterations would show as
        // 12 per frame.
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        // The renderer outlives the scene, which ends with this block, so it must not keep the
        // stage as its underlay.
        gl->renderer->setUnderlay(nullptr);
    }
}

// Whole frames, GL included.
void BM_WorldSceneFrameHeadless(benchmark::State& state) {
    runFrames(state, true, false);
}
// Our own CPU work only: tree walk, animation, transforms and batching; batches are dropped.
void BM_WorldSceneCpuOnlyHeadless(benchmark::State& state) {
    runFrames(state, true, true);
}
// In a real window (needs a display, e.g. under Xvfb).
void BM_WorldSceneFrameWindowed(benchmark::State& state) {
    // Either variable is enough to try; the case is skipped only when both are missing.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    runFrames(state, false, false);
}

std::vector<std::uint8_t> compressedContainer(int side) {
    std::vector<std::uint8_t> rgba(std::size_t(side) * std::size_t(side) * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // The low byte of i * 7 repeats every 256 bytes; mixing in i >> 9 changes the pattern
        // every 512 bytes, so the data is not one short run repeated.
        rgba[i] = std::uint8_t((i * 7) ^ (i >> 9));
    }
    // zlib takes len as the room available and returns the size used in it. The buffer is
    // therefore sized for the worst case and cut down after the call. Level 1 favours speed over
    // size.
    uLongf len = compressBound(uLong(rgba.size()));
    std::vector<std::uint8_t> payload(len);
    compress2(payload.data(), &len, rgba.data(), uLong(rgba.size()), 1);
    payload.resize(len);
    // Both sides are stored as two bytes, high byte first: 1024 becomes 4, 0. A side must stay
    // below 65536 to fit.
    std::vector<std::uint8_t> out = {'A',
                                     'T',
                                     'F',
                                     1,
                                     1,
                                     0,
                                     std::uint8_t(side >> 8),
                                     std::uint8_t(side),
                                     std::uint8_t(side >> 8),
                                     std::uint8_t(side)};
    for (int shift : {24, 16, 8, 0}) {
        // The payload length follows in four bytes, highest first: 70000 gives 0, 1, 17, 112.
        out.push_back(std::uint8_t(len >> shift));
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::vector<std::uint8_t> pngFile(int side) {
    render::PixelImage img;
    img.width = img.height = side;
    img.argb.resize(std::size_t(side) * std::size_t(side));
    for (std::size_t i = 0; i < img.argb.size(); ++i) {
        img.argb[i] = 0xFF000000u | std::uint32_t((i * 7) ^ (i >> 9));
    }
    // savePng writes to a path, so the bytes take a detour through a temporary file, which is
    // removed once read back.
    auto path = std::filesystem::temp_directory_path() / "vess-bench-gpu.png";
    img.savePng(path.string());
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

void BM_Upload1024CompressedContainer(benchmark::State& state) {
    Gl gl(true);
    // Compression happens here, before the loop; the iterations pay for unpacking, upload and
    // release of the texture.
    auto bytes = compressedContainer(1024);
    for (auto _ : state) {
        auto t = gpu::Texture::fromCompressedDataNow(bytes, 1, false);
        benchmark::DoNotOptimize(t->glTexture());
    }
}

void BM_Upload1024PngDecodeAndUpload(benchmark::State& state) {
    Gl gl(true);
    auto bytes = pngFile(1024);
    for (auto _ : state) {
        std::shared_ptr<gpu::Texture> t;
        // The callback writes to t by reference, and t lives for one iteration only, so the decode
        // has to run before the iteration ends. The iterate call below sees to that, which also
        // puts decode and upload inside the measured time.
        gpu::Texture::fromImageBytes(
            bytes, "bench.png", false, 1, [&](auto tex) { t = tex; }, nullptr);
        MainLoop::instance().iterate(); // runs the posted decode
        benchmark::DoNotOptimize(t);
    }
}

} // namespace

BENCHMARK(BM_WorldSceneFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSceneCpuOnlyHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSceneFrameWindowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Upload1024CompressedContainer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Upload1024PngDecodeAndUpload)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
