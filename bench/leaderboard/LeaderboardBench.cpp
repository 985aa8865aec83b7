// The scene-complete board of 100 rows (99 generated friends with their photos and the player) on
// the generated scene-finish art, swiped to its end and back by a synthetic pointer track on the
// virtual clock and drawn headless, one frame per iteration.
//
// The time is the whole frame; cpu_ms counts our part alone (the pointer, the swipe, the loop's
// timers and tweens, the layout), gl_ms the drawing, the present and the read-back.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "PngWriter.h"
#include "ResultArt.h"
#include "backend/VO/SceneResultVO.h"
#include "gallerysupport/GeneratedFriends.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/FrameManager.h"
#include "support/GeneratedWorld.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;

constexpr int W = 960;
constexpr int H = 640;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr const char* CDN = "http://cdn.bench.test/content";
constexpr const char* PHOTOS = "http://photos.bench.test/";

void BM_Leaderboard100(benchmark::State& state) {
    auto& loop = platform::MainLoop::instance();
    // The loop and the managers are process-wide singletons, so they are put back to a known state
    // before the board is built. From here on, time moves only through loop.advance.
    loop.reset();
    loop.setClock(std::make_shared<platform::VirtualClock>());
    loop.setFrameRate(60);
    // A fixed density keeps the layout from depending on the machine's screen.
    platform::Capabilities::setScreenDPI(160);
    vess::ui::UILayoutManager::instance().reset();
    r51core::managers::FrameManager::instance().init();
    const auto root = std::filesystem::temp_directory_path() / "vess-bench-leaderboard";
    auto& files = platform::FileStore::instance();
    for (auto [r, name] : {std::pair{platform::FileRoot::Application, "app"},
                           {platform::FileRoot::Storage, "storage"},
                           {platform::FileRoot::Cache, "cache"},
                           {platform::FileRoot::Documents, "documents"}}) {
        // Each root gets its own directory under one temporary parent, so the run leaves the
        // user's files alone and a single delete at the end clears them all.
        std::filesystem::create_directories(root / name);
        files.setRoot(r, root / name);
    }
    auto http = std::make_shared<platform::net::FakeHttpTransport>();
    // In place before the board asks for anything, so the requests are answered from memory and no
    // network time enters the figures.
    platform::net::HttpClient::instance().setTransport(http);
    benchsupport::openCdnPipeline(CDN);
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    r51core::assets::AssetsContentManager::instance().activate(true);
    // The scene-finish library as the generator writes it, and a photo for every friend.
    const auto& ad = vess::datatypes::VessAssetDescriptorEnum::highScoreTile1();
    for (const auto& lib :
         contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()).libraries) {
        // Only the library that holds the board's tile is generated and served. Its URL comes from
        // the catalog through the same descriptor, so the address served matches the one the
        // catalog gives for that asset.
        if (lib.spec.file == contentgen::contentPath(ad->assetID())) {
            auto bytes = contentgen::writeClipLibrary(lib.spec);
            http->serve(catalog.getAssetURL(*ad),
                        platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end())));
        }
    }
    auto generated = contentgen::generatedFriends({"bench_scene"});
    // 99 friends and the player make the 100 rows that the wait below looks for; change one number
    // and the other has to follow.
    generated.resize(99);
    // Taken by reference, because the picture names set here must reach install() below.
    for (auto& f : generated) {
        // Every friend has a photo, at its server id.
        f.picture = std::to_string(f.serverId) + ".png";
        // The photo is served under the name just stored in picture: server id 17 has "17.png" in
        // both places. A mismatch would leave the row without its photo.
        auto png = contentgen::encodePng(contentgen::drawPlaceholder(f.name, 36, 36));
        http->serve(PHOTOS + std::to_string(f.serverId) + ".png",
                    platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    gallerysupport::GeneratedFriends(generated, PHOTOS).install();

    platform::render::RenderWindowOptions o;
    o.width = W;
    o.height = H;
    o.headless = true;
    o.videoDriver = "offscreen";
    o.vsync = false;
    o.resizable = false;
    // The three objects build on one another, so their order matters; they are destroyed in
    // reverse, the window last.
    platform::render::RenderWindow window(o);
    platform::render::Renderer renderer(window);
    platform::render::DisplayRenderer display(renderer);

    auto stage = std::make_shared<platform::Stage>(W, H);
    {
        SceneCompleteLeaderBoard::Sources sources;
        std::vector<SceneCompleteLeaderBoard::ScoreEntry> entries;
        // at() throws if a friend has no score for this scene, so the name must be the one passed
        // to generatedFriends above.
        for (const auto& f : generated)
            entries.push_back({f.serverId, f.bestScores.at("bench_scene")});
        sources.friendScores = entries;
        auto result = std::make_shared<backend::VO::SceneResultVO>();
        result->score = 1234;
        sources.results = {result};
        sources.activeServerId = 1;
        auto holder = std::make_shared<platform::Sprite>();
        holder->graphics()->beginFill(0xD8C8A0);
        // With the offset below, the panel covers x 280 to 680 and y 100 to 540. The pointer
        // track, at x = 480 and y between 140 and 520, stays inside it.
        holder->graphics()->drawRect(0, 0, 400, 440);
        holder->graphics()->endFill();
        holder->setX(280);
        holder->setY(100);
        stage->addChild(holder);
        auto board =
            r51core::assets::WaitingForAssetsSprite::create<SceneCompleteLeaderBoard>(holder, sources);
        holder->addChild(board);
        // Every row and photo in before the frames are counted.
        for (int i = 0; i < 600 && !(board->tileSheet() && board->tileSheet()->renderedTiles().size() == 100);
             ++i)
            loop.advance(FRAME_MS);
        // Two more virtual seconds, since a row can be rendered before its photo has arrived.
        for (int i = 0; i < 120; ++i)
            loop.advance(FRAME_MS);
        vess::ui::UILayoutManager::instance().validateStack();
        // Counts the rows whose photo is present and did not fail. Reported as a counter, it shows
        // whether the run really drew photos.
        int photos = 0;
        if (board->tileSheet())
            for (const auto& t : board->tileSheet()->renderedTiles())
                if (auto row = std::dynamic_pointer_cast<vess::HOG::ui::sceneComplete::LeaderBoardTile>(t))
                    photos += row->photo() && !row->photoFailed() ? 1 : 0;
        const auto& sheet = board->tileSheet();
        // The furthest scroll position, content height less visible height: 5,000 pixels of rows
        // in a 400-pixel window would end at 4,600.
        const double end = sheet ? sheet->actualHeight() - sheet->height() : 0;
        const double x = 480;
        // A dir of -1 moves the pointer up, which takes the list towards its end; +1 brings it
        // back.
        double y = 500, dir = -1;
        bool pressed = false;
        double cpu = 0, gl = 0;
        long frames = 0;
        int turns = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            if (!pressed) {
                // A press takes a frame of its own at the start of the stroke: low on the panel
                // for an upward swipe, high for a downward one.
                y = dir < 0 ? 500 : 160;
                stage->handlePointerMove(x, y);
                stage->handlePointerDown(x, y);
                pressed = true;
            } else {
                // 24 pixels a frame: an upward stroke from 500 passes 160 on its fifteenth move,
                // at 140, and is released there. The next press comes one frame later.
                y += dir * 24;
                stage->handlePointerMove(x, y);
                if ((dir < 0 && y <= 160) || (dir > 0 && y >= 500)) {
                    stage->handlePointerUp(x, y);
                    pressed = false;
                }
            }
            // Runs after the pointer events, so the frame drawn below already shows their effect.
            loop.advance(FRAME_MS);
            if (sheet) {
                const double pos = sheet->scrollPosOnAxis();
                // Testing dir together with the position counts each turn once, although the list
                // may rest at the end for several frames. If dir flips while the pointer is down,
                // the drag turns round in mid-stroke.
                if ((dir < 0 && pos >= end) || (dir > 0 && pos <= 0)) {
                    dir = -dir;
                    ++turns;
                }
            }
            auto t1 = Clock::now();
            display.renderStage(*stage);
            // Rendering may leave another context current, and the present and the read-back need
            // the window's own.
            window.makeCurrent();
            renderer.present();
            std::uint8_t px[4];
            // GL may queue its work and return at once. Reading a pixel back forces it to finish,
            // so gl_ms includes the drawing itself.
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
            cpu += std::chrono::duration<double, std::milli>(t1 - t0).count();
            gl += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
            ++frames;
        }
        state.counters["cpu_ms"] = frames ? cpu / frames : 0;
        state.counters["gl_ms"] = frames ? gl / frames : 0;
        state.counters["rows"] = sheet ? static_cast<double>(sheet->renderedTiles().size()) : 0;
        state.counters["photos"] = photos;
        state.counters["turns"] = turns;
        // Disposed while the stage, the loop and the managers it was built with are still in
        // place.
        board->dispose();
    }
    stage->removeChildren();
    // The generated friends go with the run.
    r51core::social::SocialInterfacesManager::instance().reset();
    vess::managers::UserSocialNetworksManager::instance().reset();
    r51core::assets::AssetsLoaderManager::instance().reset();
    // Outstanding file work has to finish before the directories are deleted at the end.
    files.waitForWorker();
    platform::net::HttpClient::instance().setTransport(nullptr);
    r51core::managers::FrameManager::instance().reset();
    loop.reset();
    std::error_code ec;
    // The error_code overload doesn't throw, so a directory that can't be removed doesn't fail the
    // run.
    std::filesystem::remove_all(root, ec);
}
// A fixed count, 20 seconds of virtual time, makes each run follow the same pointer track;
// otherwise the library would choose the count by speed, and turns and averages would not compare.
BENCHMARK(BM_Leaderboard100)->Unit(benchmark::kMillisecond)->Iterations(1200);

} // namespace

BENCHMARK_MAIN();
