#pragma once

#include <memory>

#include "platform/amf/Value.h"
#include "r51core/IR51Logger.h"

namespace r51core {

// The framework's process-wide state: the framework log and the framework's own launch-parameter
// object. The rest (main object, stage, the one-time init) comes with the application base.
class R51 {
public:
    // The framework log; an R51Logger is made on first use when none was set.
    [[nodiscard]] static IR51Logger& logger();
    static void setLogger(std::shared_ptr<IR51Logger> logger);

    // The framework's launch parameters (an object; undefined until someone sets it). The local
    // settings store reads `socialNetworkUserId` from here, never from the game's launch
    // configuration.
    [[nodiscard]] static const platform::amf::Value& flashVars();
    static void setFlashVars(platform::amf::Value flashVars);

    // Back to the state at the start of the process.
    static void reset();
};

} // namespace r51core
