#pragma once

// The targets feed input that the game rejects on almost every run; a diagnostic line per rejection
// would cost more than the run itself and bury libFuzzer's own output.

#include <string_view>

#include "platform/core/DebugOutput.h"

namespace fuzzsupport {

// Idempotent: a target calls it at the top of every run.
inline void quiet() {
    static const bool once = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        return true;
    }();
    (void)once;
}

} // namespace fuzzsupport
