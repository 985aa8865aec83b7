#pragma once

#include <memory>

#include "platform/amf/Value.h"
#include "r51core/IR51Logger.h"

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace r51core {

// The framework's process-wide state: the framework log, the framework's own launch-parameter
// object, and the main object with its stage, fixed by the one-time `init`.
class R51 {
public:
    // The framework's one-time initialisation, at the first start only: keeps the main object, its
    // stage and the release flag, and makes the logger when none is set. A second call throws
    // "R51 Engine can only be initialized once." and changes nothing. The main object and the
    // stage must outlive the process's starts (they are the runtime's).
    static void init(platform::DisplayObject* mainClass, platform::Stage* mainStage,
                     bool isReleaseBuild = false);
    [[nodiscard]] static bool initialized();
    [[nodiscard]] static bool isReleaseBuild();
    [[nodiscard]] static platform::DisplayObject* mainClass();
    [[nodiscard]] static platform::Stage* mainStage();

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
