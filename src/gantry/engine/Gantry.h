#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gantry {

class ProcessManager;

// The game-object framework's static facade. `startup` makes its managers once per process; the
// soft restart of the game does not touch them. Until then the accessors give null, and neither
// `callLater` nor anything that thinks may be used.
class Gantry {
public:
    Gantry() = delete;

    // Throws "You can only call Gantry.startup once." when started already.
    static void startup();
    [[nodiscard]] static bool started();
    [[nodiscard]] static ProcessManager* processManager();

    // A call on the next advance of the framework's process manager.
    static void callLater(std::function<void()> method);

    // Back to the state before `startup` (the test fixture's fresh start). Not part of the soft
    // restart: the game starts the framework once per process.
    static void reset();
};

} // namespace gantry
