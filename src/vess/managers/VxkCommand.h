#pragma once

#include <string>

namespace vess::managers {

// The debug consoles' `vxk`: which SDK implementation runs, whether Google Plus is signed in and
// how many native calls went out.
class VxkCommand {
public:
    static constexpr const char* NAME = "vxk";

    static void registerCommand();
    // "vxk: CONTROLLER, signed in|signed out, N native calls".
    [[nodiscard]] static std::string status();
};

} // namespace vess::managers
