/*
 * Sends each line either to an installed sink or to stderr, using one sink and one threshold
 * shared by the whole process.
 */
#include "platform/core/DebugOutput.h"

#include <cstdio>

namespace platform {

namespace {
DebugOutput::Sink& sink() {
    static DebugOutput::Sink s;
    return s;
}
TraceLevel& lowestShown() {
    static TraceLevel level = TraceLevel::Verbose;
    return level;
}
} // namespace

void DebugOutput::write(std::string_view line) {
    write(TraceLevel::Verbose, line);
}

void DebugOutput::write(TraceLevel level, std::string_view line) {
    // An installed sink gets lines of every level; the threshold applies to stderr only.
    if (auto& s = sink()) {
        s(line);
        return;
    }
    if (level < lowestShown()) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

DebugOutput::Sink DebugOutput::setSink(Sink s) {
    // Handing back the old sink lets the caller restore it later.
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void DebugOutput::showFrom(TraceLevel lowest) {
    lowestShown() = lowest;
}

TraceLevel DebugOutput::shownFrom() {
    return lowestShown();
}

} // namespace platform
