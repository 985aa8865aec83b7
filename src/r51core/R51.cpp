/*
 * Holds one process-wide record behind static accessors. The record is built on first use, and
 * that same first use registers `reset` with ProcessReset. `init` fills it once and turns its flag
 * on at the end, while the logger and the launch parameters can also be set or read before that.
 */
#include "r51core/R51.h"

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "r51core/R51Logger.h"

namespace r51core {

namespace {
struct State {
    std::shared_ptr<IR51Logger> logger;
    platform::amf::Value flashVars;
    bool initialized = false;
    bool isReleaseBuild = false;
    platform::DisplayObject* mainClass = nullptr;
    platform::Stage* mainStage = nullptr;
};
State& state() {
    static State s;
    // A function-local static, so the registration runs once, however many accessors call here.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::R51", [] { R51::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}
} // namespace

// The reference points into the shared logger: after `setLogger` or `reset` it stays valid only
// while another owner holds that logger.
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

void R51::init(platform::DisplayObject* mainClass, platform::Stage* mainStage, bool isReleaseBuild) {
    auto& s = state();
    if (s.initialized) {
        throw platform::Error("R51 Engine can only be initialized once.");
    }
    s.mainClass = mainClass;
    s.mainStage = mainStage;
    s.isReleaseBuild = isReleaseBuild;
    // A device's runtime hands the main object no loader parameters: the framework's own object
    // becomes an empty one, replacing what the mobile entry set before the first fetch.
    s.flashVars = platform::amf::Value::object();
    // Called for its side effect, making the default logger. The flag is set afterwards, so a
    // throw here leaves `init` callable again.
    [[maybe_unused]] auto& made = logger();
    s.initialized = true;
}

bool R51::initialized() {
    return state().initialized;
}

bool R51::isReleaseBuild() {
    return state().isReleaseBuild;
}

platform::DisplayObject* R51::mainClass() {
    return state().mainClass;
}

platform::Stage* R51::mainStage() {
    return state().mainStage;
}

void R51::reset() {
    state() = State{};
}

} // namespace r51core
