/*
 * Routes log text through one replaceable process-wide function. A process reset puts the debug
 * trace back in place of a replacement.
 */
#include "tracker/util/LogProxy.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"

namespace tracker::util {

// Returns a reference, so that setLogFunction can assign through it; the reset hook is registered
// once, on the first call.
LogProxy::LogFunction& LogProxy::function() {
    static LogFunction current = &LogProxy::traceFunc;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "tracker::util::LogProxy", [] { current = &LogProxy::traceFunc; },
        platform::ProcessReset::Scope::Process);
    return current;
}

void LogProxy::log(const std::string& text) {
    // Calling an empty std::function would throw, so an empty one is skipped.
    if (auto& f = function()) {
        f(text);
    }
}

void LogProxy::setLogFunction(LogFunction f) {
    function() = std::move(f);
}

void LogProxy::traceFunc(const std::string& text) {
    platform::trace(text);
}

} // namespace tracker::util
