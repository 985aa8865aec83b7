#pragma once

#include <string>

namespace vess::managers::nativeExtensions {

// The consoles' `native`: how often the native start-up ran in this process, whether it started
// the analytics library and how many measurement bridges are alive.
class NativeStartupCommand {
public:
    static constexpr const char* NAME = "native";

    static void registerCommand();
    // "native start-up: R runs, analytics started A, measurement bridges live M".
    [[nodiscard]] static std::string status();
};

} // namespace vess::managers::nativeExtensions
