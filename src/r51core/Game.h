#pragma once

#include <memory>
#include <string>
#include <vector>

#include "korvex/SprintfArg.h"
#include "platform/amf/Value.h"
#include "r51core/debug/IConsole.h"

namespace r51core {

// The application object's static access points that the core services need before the
// application base exists: the launch parameters and the debug trace.
class Game {
public:
    // The launch parameters. Throws "flashVars not inited, " until they have been set.
    [[nodiscard]] static const platform::amf::Value& getFlashVars();
    // Sets the launch parameters (the fetched configuration or the offline set); from then on they
    // are readable for the life of the process, and a later set replaces them.
    static void setFlashVars(platform::amf::Value flashVars);
    [[nodiscard]] static bool flashVarsInited();

    // The console that receives Trace output; null sends it to the debug output.
    static void setConsole(std::shared_ptr<debug::IConsole> console);
    [[nodiscard]] static const std::shared_ptr<debug::IConsole>& console();

    // Hands the argument texts to the console; without one, writes them joined by spaces.
    static void TraceArgs(const std::vector<std::string>& args);
    template <class... Args> static void Trace(const Args&... args) {
        TraceArgs(std::vector<std::string>{textOf(korvex::SprintfArg(args))...});
    }

    // The application's design-space size, which popups centre in and the dim overlay covers. The
    // start-up sets it; 0 until then.
    [[nodiscard]] static double appWidth();
    [[nodiscard]] static double appHeight();
    static void setAppWidth(double width);
    static void setAppHeight(double height);

    // Back to the state at the start of the process.
    static void reset();

private:
    [[nodiscard]] static std::string textOf(const korvex::SprintfArg& arg);
};

} // namespace r51core
