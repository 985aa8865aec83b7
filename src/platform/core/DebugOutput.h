#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How much a trace line matters: a normal run shows warnings and errors only, a developer asks for
// the rest.
enum class TraceLevel { Verbose, Info, Warning, Error };

// The runtime's trace output. Lines go to standard error unless a sink is set; tests set one to
// capture what the code traced.
class DebugOutput {
public:
    using Sink = std::function<void(std::string_view line)>;

    // A line without a level of its own is a developer's trace: verbose.
    static void write(std::string_view line);
    static void write(TraceLevel level, std::string_view line);
    // Replaces the sink and returns the previous one (an empty sink restores standard error).
    static Sink setSink(Sink sink);
    // The lowest level standard error shows; a sink still gets every line, so tests see what a
    // quiet run leaves out. Verbose (everything) until a program says otherwise.
    static void showFrom(TraceLevel lowest);
    [[nodiscard]] static TraceLevel shownFrom();
};

inline void trace(std::string_view line) {
    DebugOutput::write(line);
}

} // namespace platform
