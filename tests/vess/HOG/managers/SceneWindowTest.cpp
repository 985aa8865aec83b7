// The scene in a real window (an X server given in VESS_TEST_DISPLAY; scripts/test.sh starts Xvfb):
// a click made of SDL's own mouse events on a listed object finds it.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderWindow.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/VessSharedGame.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::HOG::managers::HogScenePlay;
using vess::HOG::managers::SceneCommands;

// Builds the server, runtime and game itself, starts a scene, turns the centre of a listed object
// into window coordinates and pushes SDL events there. The scene is then played to its end, so
// that teardown starts with no scene active.
TEST(SceneWindowTest, AClickInTheWindowFindsAListedObject) {
    const char* display = std::getenv("VESS_TEST_DISPLAY");
    // An unset and an empty variable count the same, and both skip the test instead of failing it.
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X server (VESS_TEST_DISPLAY is not set)";
    }
    // SDL reads both variables when its video starts, so they must be set before the runtime is
    // made. The final 1 replaces a value already in the environment.
    setenv("DISPLAY", display, 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Declared before the server, runtime and game, so the directories are destroyed after them,
    // even when an assertion returns early.
    testsupport::TempDir content, data, storage, app;
    desktopgametest::writeWorld(content, app);
    gameserver::ServerOptions options;
    options.dataDir = data.path();
    options.contentDir = content.path();
    // As a script run: the virtual clock a frame at a time, the server on the run's dates, so
    // that the result never depends on how busy the machine is.
    options.scriptClock = true;
    platform::desktop::ScriptRun::useVirtualClock();
    auto server = std::make_unique<gameserver::GameServer>(options);
    server->start();
    // The temporary stream is closed at the end of this statement, so the address is on disk
    // before the runtime is made with this directory as its appDir.
    std::ofstream(app.path() / "base_config_url.txt") << server->baseUrl() << "\n";
    platform::desktop::DesktopOptions o;
    o.width = 480;
    o.height = 320;
    o.appDir = app.str();
    o.storageDir = storage.str();
    auto runtime = std::make_unique<platform::desktop::DesktopRuntime>(o);
    // The lambda holds a reference to the runtime pointer and asks for the GPU stage at each call,
    // so the runtime has to outlive the game.
    auto game = std::make_shared<vess::VessSharedGame>(runtime->stage(),
                                                       [&runtime] { return runtime->gpuStagePtr(); });
    game->addToStage();
    testsupport::FrameSteps frames;
    auto run = [&frames](auto done, double seconds = 30) { return frames.until(done, seconds); };

    ASSERT_TRUE(run([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    auto& flow = HogManager::instance();
    EXPECT_EQ(SceneCommands::scene({"theater_scene1"}), "scene: starting theater_scene1");
    auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
    ASSERT_NE(play, nullptr);
    // The slot search below needs a finished HUD and a list of objects that is not empty, and the
    // click needs the input handler.
    ASSERT_TRUE(run([&] {
        return play->hudParts().topHogHud && play->hudParts().topHogHud->isAllReady() &&
               play->inputHandler() && !flow.currObjects().empty();
    }));
    run([] { return false; }, 1); // the tiles come in
    // Takes the first object whose name has a slot in the top HUD. Objects without a slot are
    // passed over, since the click is to land on a listed one.
    HogManager::DisplayObjectPtr target;
    for (const auto& object : flow.currObjects()) {
        if (play->hudParts().topHogHud->findSlotWithItemName(object->name())) {
            target = object;
            break;
        }
    }
    ASSERT_TRUE(target) << "a listed object";
    // The bounds are in the object's own space, so the centre is local (x 10 and width 40 give
    // 30), and localToGlobal then applies the position and scale of its parents.
    const auto box = target->getBounds(target.get());
    const auto at = target->localToGlobal(platform::Point(box.x + box.width / 2, box.y + box.height / 2));
    int w = 0, h = 0;
    SDL_GetWindowSize(runtime->window().sdlWindow(), &w, &h);
    // Window points from drawable pixels (the same under Xvfb).
    const int x = static_cast<int>(at.x * w / runtime->window().drawableWidth());
    // With a drawable 640 high for a window of 320, a y of 300 becomes 150. The cast drops any
    // fraction.
    const int y = static_cast<int>(at.y * h / runtime->window().drawableHeight());
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(runtime->window().sdlWindow());
    e.motion.x = x;
    e.motion.y = y;
    // SDL copies the event into its queue, so a local variable will do. The pointer is moved to
    // the spot before the button goes down.
    SDL_PushEvent(&e);
    // Press and release at the same point make one click, and their order in the queue matters.
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event b{};
        b.type = type;
        b.button.windowID = e.motion.windowID;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        b.button.clicks = 1;
        b.button.x = x;
        b.button.y = y;
        SDL_PushEvent(&b);
    }
    // The queued events take effect only as this wait runs frames. The object counts as found once
    // the flow no longer has it active.
    EXPECT_TRUE(run([&] { return !flow.isObjectActive(target); }, 10))
        << target->name() << " at " << x << ", " << y << " is not found";

    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: selecting every listed object, one a second");
    EXPECT_TRUE(run([&] { return !flow.isSceneActive(); }, 90));
    // The game goes before the runtime its lambda refers to, and the HTTP client is reset while
    // the server still exists.
    game.reset();
    runtime.reset();
    platform::net::HttpClient::instance().reset();
    server.reset();
}

} // namespace
