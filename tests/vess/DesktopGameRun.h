#pragma once

// The game on the desktop runtime (headless) against the local game server: the world it reads
// and the runtime it runs on.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/net/HttpClient.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/CachedFolder.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/VessSharedGame.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace desktopgametest {

// The world as the run script publishes it (seed 7), with the files of the game's asset table, and
// the application folder copied out of it. Generating it is slow and gives the same files for the
// same build and day: it is generated once and each test gets its own copy, which it may change.
inline void writeWorld(const testsupport::TempDir& content, const testsupport::TempDir& app) {
    auto generate = [](const std::filesystem::path& into, std::optional<std::int64_t> day) {
        contentgen::ContentGenerator generator(7, 2, day);
        generator.setAssetFiles(
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()));
        generator.write(into);
    };
    const auto cached = testsupport::cachedFolder("vess_tests", "/proc/self/exe",
                                                  [&](const std::filesystem::path& into, std::int64_t day) {
                                                      generate(into, day);
                                                      return true;
                                                  });
    if (cached.empty()) {
        generate(content.path(), std::nullopt);
    } else {
        testsupport::copyCachedFolder(cached, content.path());
    }
    std::filesystem::copy(content.path() / "app", app.path(), std::filesystem::copy_options::recursive);
}

// A headless runtime (320x200 unless told) on the application folder and the storage folder.
inline std::unique_ptr<platform::desktop::DesktopRuntime> headlessRuntime(const testsupport::TempDir& app,
                                                                          const testsupport::TempDir& storage,
                                                                          int width = 320, int height = 200) {
    platform::desktop::DesktopOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.appDir = app.str();
    o.storageDir = storage.str();
    return std::make_unique<platform::desktop::DesktopRuntime>(o);
}

// The whole game on a headless 480x320 runtime against the local game server serving the seed-7
// world, put on the stage at set-up. A fixture that wants other server options or another stage
// size, or changes the world first, writes the world and calls `startServerAndGame` itself.
//
// The game runs as a script run does, so that a test's result is the same on a busy machine as on a
// quiet one: on the virtual clock a frame at a time (`runUntil` counts the clock's seconds, not the
// wall clock's), the server's replies and the disk's work let finish before each frame, the random
// source seeded, and the server on the run's dates (its script clock).
class GameOnLocalServer : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app, shots;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<vess::VessSharedGame> game;
    testsupport::FrameSteps frames;

    void SetUp() override {
        writeWorld(content, app);
        startServerAndGame({});
    }
    // The server on `options` over the written world (its data and content folders are this
    // fixture's), then the game pointed at it on a headless runtime of that size, put on the stage.
    void startServerAndGame(gameserver::ServerOptions options, int width = 480, int height = 320) {
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.scriptClock = true;
        platform::desktop::ScriptRun::useVirtualClock();
        // Every request carries the run's date, which the server follows.
        platform::net::HttpClient::instance().setHeaderHooks(
            {[] {
                 std::vector<platform::net::HttpHeader> headers;
                 if (const auto* clock = platform::MainLoop::instance().virtualClock(); clock != nullptr) {
                     headers.push_back({platform::desktop::ScriptRun::SCRIPT_CLOCK_HEADER,
                                        std::to_string(static_cast<long long>(std::ceil(clock->wallMs())))});
                 }
                 return headers;
             },
             {}});
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        std::ofstream(app.path() / "base_config_url.txt") << server->baseUrl() << "\n";
        runtime = headlessRuntime(app, storage, width, height);
        game = std::make_shared<vess::VessSharedGame>(runtime->stage(),
                                                      [this] { return runtime->gpuStagePtr(); });
        game->addToStage();
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
    }
    // Frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return frames.until(done, seconds);
    }
    [[nodiscard]] static bool viewIs(const char* type) {
        const auto& v = r51core::ui::ViewManager::instance().currentViewType();
        return v && *v == type;
    }
    // The commands the server answered, in order.
    [[nodiscard]] std::vector<std::string> serverCommands() const {
        std::vector<std::string> seen;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "batch" && r.contains("commands")) {
                for (const auto& c : r["commands"]) {
                    seen.push_back(c.is_string() ? c.get<std::string>() : c.dump());
                }
            }
        }
        return seen;
    }
    // How many times the server answered `command`.
    [[nodiscard]] int countOf(const std::string& command) const {
        int n = 0;
        for (const auto& c : serverCommands()) {
            n += c == command ? 1 : 0;
        }
        return n;
    }
};

// Presses "Done" on a finished run's tally once it stands on its final page; false before.
inline bool pressResultsDone() {
    using vess::HOG::ui::sceneComplete::SceneCompletePopup;
    using vess::HOG::ui::sceneComplete::SceneCompletePopupView;
    auto page = std::dynamic_pointer_cast<SceneCompletePopup>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneCompletePopup>());
    if (!page || !page->view() || page->view()->page() != SceneCompletePopupView::PAGE_FINAL) {
        return false;
    }
    page->view()->onDoneClicked();
    return true;
}

} // namespace desktopgametest
