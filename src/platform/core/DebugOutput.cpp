#include "platform/core/DebugOutput.h"

#include <cstdio>

namespace platform {

namespace {
DebugOutput::Sink& sink() {
    static DebugOutput::Sink s;
    return s;
}
} // namespace

void DebugOutput::write(std::string_view line) {
    if (auto& s = sink()) {
        s(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

DebugOutput::Sink DebugOutput::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

} // namespace platform
