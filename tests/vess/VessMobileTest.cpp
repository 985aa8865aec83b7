// The mobile entry on the desktop runtime (headless) against the local game server on a loopback
// port, in real time: the required-version gate and the optional update through the server's
// version switches, and the back key during the start.
#include "vess/VessMobile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Keyboard.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLMonitor.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/DeviceLifecycle.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/AndroidSplashScreenPopup.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/GameUpdatePopup.h"

namespace {

// The texts of the visible text fields at and below `object`, in display order.
void visibleTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
    if (!object.visible()) {
        return;
    }
    if (const auto* tf = dynamic_cast<const platform::TextField*>(&object)) {
        out.push_back(tf->text());
    }
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < c->numChildren(); ++i) {
            visibleTexts(*c->getChildAt(i), out);
        }
    }
}

// The first visible text field at or below `object` that shows `text`; else null.
const platform::DisplayObject* findByText(const platform::DisplayObject& object, const std::string& text) {
    if (!object.visible()) {
        return nullptr;
    }
    if (const auto* tf = dynamic_cast<const platform::TextField*>(&object)) {
        return tf->text() == text ? tf : nullptr;
    }
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < c->numChildren(); ++i) {
            if (const auto* found = findByText(*c->getChildAt(i), text)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The popup of that class the queue has on the stage, drawn: its display is on the stage.
template <class Popup> std::shared_ptr<Popup> onStage() {
    auto popup = std::dynamic_pointer_cast<Popup>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<Popup>());
    return popup && popup->display() && popup->display()->stage() != nullptr ? popup : nullptr;
}

[[nodiscard]] bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class VessMobileRun : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<vess::VessMobile> game;
    platform::DebugOutput::Sink oldSink;
    testsupport::FrameSteps frames;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([](std::string_view) {});
        // With the files of the game's asset table: the start waits for its staged download.
        desktopgametest::writeWorld(content, app);
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    void start(const std::string& requiredVersion, const std::string& latestVersion) {
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.requiredVersion = requiredVersion;
        options.latestVersion = latestVersion;
        options.faults = true; // the version switch
        // As a script run, so that no result depends on how busy the machine is: the virtual
        // clock a frame at a time (`runUntil`), the server on the run's dates.
        options.scriptClock = true;
        platform::desktop::ScriptRun::useVirtualClock();
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        std::ofstream(app.path() / "base_config_url.txt") << server->baseUrl() << "\n";

        runtime = desktopgametest::headlessRuntime(app, storage);
        platform::Capabilities::setApplicationVersion("1.5.2", "1.5.2");
        game =
            std::make_shared<vess::VessMobile>(runtime->stage(), [this] { return runtime->gpuStagePtr(); });
        game->addToStage();
    }

    // Frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return frames.until(done, seconds);
    }
    [[nodiscard]] int recordsOf(const std::string& kind) const {
        int n = 0;
        for (const auto& r : server->records()) {
            n += r.value("kind", "") == kind ? 1 : 0;
        }
        return n;
    }
    // The popup's visible texts once it is drawn, at most `seconds` later; empty when it never is.
    template <class Popup> std::vector<std::string> textsOnStage(double seconds = 30) {
        std::vector<std::string> texts;
        (void)runUntil(
            [&] {
                texts.clear();
                if (auto popup = onStage<Popup>()) {
                    visibleTexts(*popup->display(), texts);
                }
                return !texts.empty();
            },
            seconds);
        return texts;
    }
    // The window's events, as SDL hands them to the runtime.
    void windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        runtime->handleEvent(e);
    }
    void escape() {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_ESCAPE;
            runtime->handleEvent(e);
        }
    }
    void deviceReset() {
        SDL_Event e{};
        e.type = SDL_RENDER_DEVICE_RESET;
        runtime->handleEvent(e);
    }
    // A tap of the player's pointer at the centre of `object`, as the window delivers it.
    void tap(const platform::DisplayObject& object) {
        auto& stage = runtime->stage();
        const auto bounds = object.getBounds(&stage);
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        stage.handlePointerMove(x, y);
        stage.handlePointerDown(x, y);
        stage.handlePointerUp(x, y);
    }
    // The start has ended on the world map with the splash gone, as the player first sees it.
    [[nodiscard]] bool onTheWorldMap(double seconds = 60) {
        return runUntil(
            [&] {
                return game->startupsReached() >= 1 && vess::ui::overlays::SplashOverlayComponent::_isHide();
            },
            seconds);
    }
    [[nodiscard]] int updateRequests() const {
        int n = 0;
        for (const auto& r : game->popupFront().requests()) {
            n += r.rfind("update popup: ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(VessMobileRun, ANewerRequiredVersionStopsTheStartBeforeTheFrameworkSequence) {
    start("1.6.0", "0.0");
    ASSERT_TRUE(runUntil([&] { return game->stoppedForUpdate(); }));
    EXPECT_EQ(updateRequests(), 1);
    EXPECT_EQ(game->updatePrompts().buildNumber(), "1.6.0");
    // A while longer: the gateway never starts, so nothing asks for the meta data.
    (void)runUntil([] { return false; }, 0.3);
    EXPECT_EQ(recordsOf("meta"), 0);
    EXPECT_EQ(game->startupsReached(), 0);
    // The first start's forced update is drawn as the player sees it: the server's header and the
    // one button, no close button.
    const auto texts = textsOnStage<vess::ui::popups::GameUpdatePopup>();
    EXPECT_TRUE(contains(texts, "Update required")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(contains(texts, "Update Now!")) << ::testing::PrintToString(texts);
    EXPECT_FALSE(contains(texts, "Refresh"));
    const auto popup = onStage<vess::ui::popups::GameUpdatePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->display()->getChildByName("closeBtn"), nullptr);
    // Every point's text fits its field, the next point starts below the last line of the one before,
    // and all of them end above the button.
    auto& stage = runtime->stage();
    double lastBottom = -1;
    int pointsShown = 0;
    for (int i = 0; i < 3; ++i) {
        auto point = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            popup->display()->getChildByName("point" + std::to_string(i)));
        if (!point) {
            // The view keeps its art in one clip under the display.
            for (int c = 0; c < popup->display()->numChildren() && !point; ++c) {
                if (auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                        popup->display()->getChildAt(c))) {
                    point = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                        clip->getChildByName("point" + std::to_string(i)));
                }
            }
        }
        ASSERT_TRUE(point) << i;
        if (!point->visible()) {
            continue;
        }
        ++pointsShown;
        auto field = std::dynamic_pointer_cast<platform::TextField>(point->getChildByName("bulletText"));
        ASSERT_TRUE(field);
        SCOPED_TRACE(field->text());
        EXPECT_LE(field->textWidth(), field->width()) << "cut at the side";
        EXPECT_LE(field->textHeight(), field->height()) << "cut at the bottom";
        const auto bounds = field->getBounds(&stage);
        EXPECT_GE(bounds.y, lastBottom) << "over the point before";
        lastBottom = bounds.y + bounds.height;
    }
    EXPECT_GE(pointsShown, 1);
    // The panel stands clear of the window's top edge and ends inside it.
    std::shared_ptr<platform::DisplayObject> panel;
    for (int c = 0; c < popup->display()->numChildren() && !panel; ++c) {
        if (auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                popup->display()->getChildAt(c))) {
            panel = clip->getChildByName("background_mc");
        }
    }
    ASSERT_TRUE(panel);
    const auto panelBounds = panel->getBounds(&stage);
    EXPECT_GT(panelBounds.y, 0) << "against the top edge";
    EXPECT_LE(panelBounds.y + panelBounds.height, stage.stageHeight());
    const auto button = findByText(*popup->display(), "Update Now!");
    ASSERT_TRUE(button);
    EXPECT_LT(lastBottom, button->getBounds(&stage).y) << "the points run into the button";
}

TEST_F(VessMobileRun, AnOlderOrSameMinorRequiredVersionStartsAndTheLatestIsOfferedAtWorldLoad) {
    start("1.5.9", "1.7");
    // While the start runs, under the splash: nothing is offered before the world map has loaded.
    ASSERT_TRUE(runUntil([&] { return game->splashOverlay() && game->connectivityMonitor(); }));
    EXPECT_FALSE(game->stoppedForUpdate());
    EXPECT_EQ(updateRequests(), 0);
    // The connectivity probe started before the texts with its built-in address, the local server's
    // ping page.
    EXPECT_EQ(game->connectivityMonitor()->url(), server->baseUrl() + "files/ping.php");
    // Escape is the desktop's back key: while no loading overlay was ever hidden it does nothing,
    // and never leaves the game.
    platform::NativeApplication::instance().reset();
    runtime->stage().handleKey(true, platform::Keyboard::BACK);
    EXPECT_FALSE(platform::NativeApplication::instance().exitRequested());
    EXPECT_FALSE(game->exitConfirmation().isExitConfirm());

    // The world map's load makes the one offer; the splash waits for the world HUD as well, and once
    // it has gone the back key asks to leave.
    ASSERT_TRUE(onTheWorldMap());
    ASSERT_TRUE(runUntil([] { return vess::managers::UserInitialDataManager::instance().isP2Ready(); }));
    EXPECT_FALSE(game->stoppedForUpdate());
    EXPECT_EQ(updateRequests(), 1);
    EXPECT_FALSE(game->splashOverlay());
    EXPECT_TRUE(runUntil([&] { return recordsOf("ping") >= 1 && game->connectivityMonitor()->available(); }));
    EXPECT_TRUE(game->popupFront().blockingPopups().empty());
    EXPECT_EQ(r51core::managers::DeviceConfigManager::instance().deviceUid().empty(), false);
    runtime->stage().handleKey(true, platform::Keyboard::BACK);
    EXPECT_TRUE(game->exitConfirmation().isExitConfirm());
    EXPECT_FALSE(platform::NativeApplication::instance().exitRequested());
}

// The runtime's deactivate reaches the audio through the game's own lifecycle: everything is muted
// and the game marked inactive while in the background; activate brings back the player's settings.
TEST_F(VessMobileRun, DeactivateMutesTheGamesAudioAndActivateRestoresThePlayersSettings) {
    start("1.5.9", "0.0");
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() >= 1 && vess::managers::UserInitialDataManager::instance().isP2Ready();
    }));
    const auto& profile = vess::UserState::instance().userProfile();
    ASSERT_TRUE(profile);
    profile->sound_on = 1;
    profile->music_on = 0; // so that "restored" differs from both "all muted" and "all on"
    auto& audio = vess::audio::AudioManager::instance();
    auto mutes = [&] {
        std::string s;
        for (const char* type : {"sound", "music", "ambience", "voice", "All"}) {
            s += audio.IsMuted(type) ? 'M' : '-';
        }
        return s;
    };
    const double frameRate = runtime->stage().frameRate();

    platform::NativeApplication::instance().dispatchEvent(platform::Event(platform::Event::DEACTIVATE));
    EXPECT_EQ(mutes(), "MMMMM");
    EXPECT_FALSE(audio.isGameActive());
    EXPECT_DOUBLE_EQ(runtime->stage().frameRate(), vess::device::DeviceLifecycle::BACKGROUND_FRAME_RATE);

    platform::NativeApplication::instance().dispatchEvent(platform::Event(platform::Event::ACTIVATE));
    EXPECT_EQ(mutes(), "-MM--");
    EXPECT_TRUE(audio.isGameActive());
    EXPECT_DOUBLE_EQ(runtime->stage().frameRate(), frameRate);
}

// The server is switched to a newer required version while the game runs: the restart's fresh
// configuration brings it, and that start stops at the blocking update popup, on screen.
TEST_F(VessMobileRun, TheVersionSwitchStopsTheNextStartAtTheBlockingUpdatePopup) {
    start("0.0", "0.0");
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() >= 1 && vess::managers::UserInitialDataManager::instance().isP2Ready();
    }));
    EXPECT_EQ(updateRequests(), 0);
    httplib::Client control("127.0.0.1", server->port());
    auto res = control.Post("/__control/versions", R"({"required":"1.6.0"})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    const int configs = recordsOf("config");
    vess::VessSharedGame::requestGameRefresh();
    ASSERT_TRUE(runUntil([&] { return game->stoppedForUpdate(); }));
    EXPECT_EQ(recordsOf("config"), configs + 1);
    EXPECT_EQ(updateRequests(), 1);
    EXPECT_EQ(game->updatePrompts().buildNumber(), "1.6.0");
    EXPECT_TRUE(runUntil([&] {
        auto popup = r51core::popups::PopupManager::instance()
                         .getStagedPopupOfType<vess::ui::popups::GameUpdatePopup>();
        return popup && popup->display() && popup->display()->stage() != nullptr;
    }));
    EXPECT_EQ(game->startupsReached(), 1) << "the second start stops before its own start-up";
}

// Escape is the desktop's back key: on the world map it asks, with the launch texts, whether to
// leave. NO keeps the game running; a second Escape also dismisses it; YES asks the runtime to exit.
TEST_F(VessMobileRun, EscapeOnTheWorldMapAsksToLeaveNoKeepsPlayingAndYesExits) {
    start("0.0", "0.0");
    ASSERT_TRUE(onTheWorldMap());
    auto& app = platform::NativeApplication::instance();
    using vess::ui::popups::AlertPopup;
    auto openAlert = [&] {
        escape();
        return textsOnStage<AlertPopup>();
    };
    auto button = [](int index) -> std::shared_ptr<platform::DisplayObject> {
        auto popup = onStage<AlertPopup>();
        auto view =
            popup ? std::dynamic_pointer_cast<vess::ui::popups::AlertView>(popup->display()) : nullptr;
        if (!view || static_cast<int>(view->buttons().size()) <= index) {
            return nullptr;
        }
        return view->buttons()[static_cast<std::size_t>(index)];
    };
    auto gone = [&] { return runUntil([] { return !onStage<AlertPopup>(); }, 10); };

    const auto texts = openAlert();
    EXPECT_TRUE(contains(texts, "Leaving so soon?")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(contains(texts, "Do you want to exit the game?")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(contains(texts, "YES"));
    EXPECT_TRUE(contains(texts, "NO"));
    ASSERT_TRUE(runUntil([&] { return button(1) && button(1)->stage(); }, 10));
    tap(*button(1));
    EXPECT_TRUE(gone()) << "NO closes it";
    EXPECT_FALSE(app.exitRequested());
    EXPECT_FALSE(game->exitConfirmation().isExitConfirm());

    ASSERT_FALSE(openAlert().empty()) << "it opens again";
    escape();
    EXPECT_TRUE(gone()) << "a second Escape dismisses it";
    EXPECT_FALSE(app.exitRequested());

    ASSERT_FALSE(openAlert().empty());
    ASSERT_TRUE(runUntil([&] { return button(0) && button(0)->stage(); }, 10));
    tap(*button(0));
    EXPECT_TRUE(app.exitRequested()) << "YES leaves the game";
}

// The window loses focus and the GL device is reset meanwhile (the event SDL sends for it): when the context
// comes back the splash popup covers the re-upload, the screen is kept awake, and 3000 ms after the textures
// are back the popup goes and the idle mode is normal again.
TEST_F(VessMobileRun, AContextLostInTheBackgroundShowsTheSplashPopupUntilTheTexturesAreBack) {
    start("0.0", "0.0");
    ASSERT_TRUE(onTheWorldMap());
    auto& app = platform::NativeApplication::instance();
    using vess::ui::popups::AndroidSplashScreenPopup;
    auto& queue = r51core::popups::PopupManager::instance();
    std::vector<std::string> heard;
    auto& bus = r51core::managers::GlobalEventManager::instance();
    auto started = bus.addEventListener(r51core::events::TextureStateEvent::TEXTURE_UPLOAD_STARTED,
                                        [&](platform::Event&) { heard.push_back("started"); });
    // The 3000 ms the popup waits are the loop's, not the machine's.
    auto& loop = platform::MainLoop::instance();
    const auto stepUntil = [&](auto done) { return frames.until(done, 30); };
    double uploadedAt = -1;
    auto uploaded =
        bus.addEventListener(r51core::events::TextureStateEvent::TEXTURE_UPLOADED, [&](platform::Event&) {
            heard.push_back("uploaded");
            uploadedAt = loop.now();
        });

    // A context made again without a deactivation before it announces nothing.
    deviceReset();
    EXPECT_FALSE(contains(heard, "started"));
    EXPECT_FALSE(queue.getStagedPopupOfType<AndroidSplashScreenPopup>());
    heard.clear();

    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_DOUBLE_EQ(runtime->stage().frameRate(), vess::device::DeviceLifecycle::BACKGROUND_FRAME_RATE);
    deviceReset();
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "started");
    EXPECT_TRUE(queue.getStagedPopupOfType<AndroidSplashScreenPopup>()) << "up over the re-upload";
    EXPECT_EQ(app.systemIdleMode(), platform::NativeApplication::IDLE_KEEP_AWAKE);
    EXPECT_TRUE(stepUntil([&] { return onStage<AndroidSplashScreenPopup>() != nullptr; })) << "drawn";
    // The texture registry reloads the world map's bundles and announces the end itself, on the bus the
    // game root listens on.
    ASSERT_TRUE(stepUntil([&] { return contains(heard, "uploaded"); })) << "the re-upload never ended";
    loop.advance(std::max(0.0, uploadedAt + 2900 - loop.now()));
    EXPECT_TRUE(queue.getStagedPopupOfType<AndroidSplashScreenPopup>()) << "it waits 3000 ms";
    EXPECT_EQ(app.systemIdleMode(), platform::NativeApplication::IDLE_KEEP_AWAKE);
    loop.advance(uploadedAt + 3000 - loop.now());
    EXPECT_FALSE(queue.getStagedPopupOfType<AndroidSplashScreenPopup>()) << "closed after the re-upload";
    EXPECT_EQ(app.systemIdleMode(), platform::NativeApplication::IDLE_NORMAL);

    // Once only per deactivation: the next context is the first one again.
    heard.clear();
    deviceReset();
    EXPECT_FALSE(contains(heard, "started"));
}
