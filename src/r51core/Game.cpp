#include "r51core/Game.h"

#include "korvex/sprintf.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace r51core {

namespace {
struct State {
    platform::amf::Value flashVars;
    bool inited = false;
    std::shared_ptr<debug::IConsole> console;
    double appWidth = 0;
    double appHeight = 0;
};
State& state() {
    static State s;
    // The launch parameters and the console are the process's: a soft restart keeps them.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::Game", [] { Game::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}
} // namespace

const platform::amf::Value& Game::getFlashVars() {
    if (!state().inited) {
        throw platform::Error("flashVars not inited, ");
    }
    return state().flashVars;
}

void Game::setFlashVars(platform::amf::Value flashVars) {
    state().flashVars = std::move(flashVars);
    state().inited = true;
}

bool Game::flashVarsInited() {
    return state().inited;
}

void Game::setConsole(std::shared_ptr<debug::IConsole> console) {
    state().console = std::move(console);
}

const std::shared_ptr<debug::IConsole>& Game::console() {
    return state().console;
}

void Game::TraceArgs(const std::vector<std::string>& args) {
    if (state().console) {
        state().console->Trace(args);
        return;
    }
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += args[i];
    }
    platform::trace(line);
}

std::string Game::textOf(const korvex::SprintfArg& arg) {
    return korvex::sprintf("%s", {arg});
}

double Game::appWidth() {
    return state().appWidth;
}

double Game::appHeight() {
    return state().appHeight;
}

void Game::setAppWidth(double width) {
    state().appWidth = width;
}

void Game::setAppHeight(double height) {
    state().appHeight = height;
}

void Game::reset() {
    state() = State{};
}

} // namespace r51core
