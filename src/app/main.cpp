// The desktop program: the device's launcher options, the window and the main loop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ScriptMode.h"
#include "app/StartupWatch.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/display/NativeApplication.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/HttpClient.h"
#include "r51core/debug/Console.h"
#include "vess/VessMobile.h"
#include "vess/ui/components/hud/web/OptionsButtonWeb.h"
#include "vess/viz/VIZManager.h"

namespace {

// What the program calls itself: in the usage text and the window's title.
constexpr const char* PROGRAM = "vess";

// The program's own option, for scripts and tests that measure the start: leave once `startup` has
// run with the P2 data in (0), at a blocking popup (4), or when --frames run out first (3).
constexpr const char* EXIT_AFTER_STARTUP = "--exit-after-startup";
// The HUD's options button of the desktop and web builds ("web": the drop-down of toggles) instead
// of the mobile one, which opens the settings view.
constexpr const char* OPTIONS_MENU = "--options-menu";

std::string usage() {
    return platform::desktop::DesktopOptions::usage(PROGRAM) + "\n  " + EXIT_AFTER_STARTUP +
           "  exit once the start-up has finished (0), at a blocking popup (4), or when the frames run out "
           "(3)\n"
           "  --options-menu web  the options button opens the drop-down of toggles and zooms\n"
           "  --script FILE  play FILE headless once the start-up has ended (tap, drag, wait, move, press,\n"
           "    release, wheel, shot NAME and console LINE), then until no scene runs: exit 0, 3 when the\n"
           "    frames run out, 4 at a blocking popup, 5 at a bad line; with --window the same run in a "
           "window\n"
           "    on the display SDL finds (DISPLAY), the script still its only input";
}

std::string programPath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

} // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::puts(usage().c_str());
        return 0;
    }
    const bool exitAfterStartup = std::find(args.begin(), args.end(), EXIT_AFTER_STARTUP) != args.end();
    std::vector<std::string> runtimeArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == EXIT_AFTER_STARTUP) {
            continue;
        }
        if (args[i] == OPTIONS_MENU) {
            if (i + 1 >= args.size() || args[i + 1] != "web") {
                std::fprintf(stderr, "%s: %s takes \"web\"\n%s\n", PROGRAM, OPTIONS_MENU, usage().c_str());
                return 2;
            }
            vess::ui::components::hud::OptionsButtonWeb::setWanted(true);
            ++i;
            continue;
        }
        runtimeArgs.push_back(args[i]);
    }
    std::string error;
    auto options = platform::desktop::DesktopOptions::parse(runtimeArgs, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s\n", PROGRAM, error.c_str(), usage().c_str());
        return 2;
    }
    options->title = PROGRAM;
    // The developers' traces (dropped seam calls, managers' debug lines) only when asked for.
    platform::DebugOutput::showFrom(options->verbose ? platform::TraceLevel::Verbose
                                                     : platform::TraceLevel::Warning);
    // A script is checked whole before anything starts.
    std::vector<platform::desktop::ScriptStep> steps;
    if (!options->script.empty()) {
        auto parsed =
            platform::desktop::InputScript::load(options->script, error, {vessapp::ScriptMode::CONSOLE});
        if (!parsed) {
            std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
            return platform::desktop::ScriptRun::BAD_LINE;
        }
        steps = std::move(*parsed);
        platform::desktop::ScriptRun::useVirtualClock();
    }
    if (options->appDir.empty()) {
        options->appDir = platform::desktop::DesktopOptions::defaultAppDir(programPath(argv[0]));
    }
    int status = 0;
    try {
        {
            platform::desktop::DesktopRuntime runtime(*options);
            vess::VessSharedGame::setVIZDebugMode(options->debugOverlay);
            vess::viz::VIZManager::setGameCommandsAllowed(options->debugOverlay || options->console ||
                                                          !options->script.empty());
            auto game = std::make_shared<vess::VessMobile>(runtime.stage(),
                                                           [&runtime] { return runtime.gpuStagePtr(); });
            std::optional<vessapp::StartupWatch> watch;
            if (exitAfterStartup) {
                watch.emplace(*game, processStart);
            }
            std::optional<vessapp::ScriptMode> script;
            if (!options->script.empty()) {
                script.emplace(*game);
            }
            // Once per process, before any sound is made; without a device the game runs silent.
            platform::media::SoundMixer::instance().open();
            game->addToStage();
            if (options->console) {
                // The game itself never starts the keyboard console.
                r51core::debug::Console::instance().init(runtime.stage());
            }
            std::error_code ec;
            platform::NativeApplication::instance().invoke(args, std::filesystem::current_path(ec).string());
            status = script ? platform::desktop::ScriptRun(runtime, std::move(steps), options->script,
                                                           script->hooks())
                                  .run()
                            : runtime.run();
            // The exit flushed the last tracking lines; they get up to a second to go out.
            platform::net::HttpClient::instance().settle(1000);
            if (watch) {
                status = status != 0 ? status : watch->exitCode();
                if (status == vessapp::StartupWatch::FRAMES_RAN_OUT) {
                    std::printf("startup not reached: the frames ran out\n");
                }
            }
        }
        // The device closes only once the stage is gone: a video still playing on it (the intro,
        // when a run ends in its first seconds) stops its sound on the mixer as it is destroyed.
        platform::media::SoundMixer::instance().close();
        // What the run leaves (a scene in play, its stand-ins in the seams) goes while everything
        // it points to still exists, not piecemeal among the statics at exit.
        platform::ProcessReset::resetAll();
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, e.what());
        return 1;
    }
}
