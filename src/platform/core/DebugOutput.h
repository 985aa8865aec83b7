#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The runtime's trace output. Lines go to standard error unless a sink is set; tests set one to
// capture what the code traced.
class DebugOutput {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // Replaces the sink and returns the previous one (an empty sink restores standard error).
    static Sink setSink(Sink sink);
};

inline void trace(std::string_view line) {
    DebugOutput::write(line);
}

} // namespace platform
