/*
 * Polls the game once per presented frame until it finds a blocking popup or a completed start,
 * then records the outcome, prints a line and asks the main loop to quit. The recorded outcome
 * becomes the exit code.
 */
#include "app/StartupWatch.h"

#include <cstdio>

#include "vess/ui/popups/GamePopupFront.h"
#include "vess/VessSharedGame.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vessapp {

StartupWatch::StartupWatch(const vess::VessSharedGame& game,
                           std::chrono::steady_clock::time_point processStart)
    : game_(game), processStart_(processStart) {
    // Checked after the frame's picture is out, so the last picture is the one the outcome names.
    handler_ =
        platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Present, [this] { check(); });
}

StartupWatch::~StartupWatch() {
    // The handler's lambda holds `this`, so it must not stay registered after the watch is gone.
    platform::MainLoop::instance().removeFrameHandler(handler_);
}

void StartupWatch::check() {
    // The first outcome stands: a frame presented after the quit request neither prints again nor
    // changes the exit code.
    if (outcome_ >= 0) {
        return;
    }
    auto& game = const_cast<vess::VessSharedGame&>(game_);
    const auto& popups = game.popupFront().blockingPopups();
    // Tested before the start-up condition, so when both hold in the same frame the popup decides
    // and the code is 4, not 0.
    if (!popups.empty()) {
        outcome_ = BLOCKING_POPUP;
        std::printf("blocking popup, code %d: %s - %s\n", popups.front().code, popups.front().title.c_str(),
                    popups.front().body.c_str());
        std::fflush(stdout);
        platform::MainLoop::instance().quit();
        return;
    }
    if (game.startupsReached() > 0 && vess::managers::UserInitialDataManager::instance().isP2Ready()) {
        outcome_ = REACHED;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                        processStart_)
                      .count();
        std::printf("startup reached in %lld ms\n", static_cast<long long>(ms));
        std::fflush(stdout);
        platform::MainLoop::instance().quit();
    }
}

} // namespace vessapp
