#include "r51core/R51.h"

#include "platform/core/ProcessReset.h"
#include "r51core/R51Logger.h"

namespace r51core {

namespace {
struct State {
    std::shared_ptr<IR51Logger> logger;
    platform::amf::Value flashVars;
};
State& state() {
    static State s;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::R51", [] { R51::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}
} // namespace

IR51Logger& R51::logger() {
    auto& s = state();
    if (!s.logger) {
        s.logger = std::make_shared<R51Logger>();
    }
    return *s.logger;
}

void R51::setLogger(std::shared_ptr<IR51Logger> logger) {
    state().logger = std::move(logger);
}

const platform::amf::Value& R51::flashVars() {
    return state().flashVars;
}

void R51::setFlashVars(platform::amf::Value flashVars) {
    state().flashVars = std::move(flashVars);
}

void R51::reset() {
    state() = State{};
}

} // namespace r51core
