#include "platform/core/UrlOpener.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"

namespace platform {

namespace {
UrlOpener::Backend& backendSlot() {
    static UrlOpener::Backend backend;
    // Wiring of the runtime, kept by a soft restart; a new process starts without.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::UrlOpener", [] { backend = nullptr; }, ProcessReset::Scope::Process);
    return backend;
}
} // namespace

bool UrlOpener::openURL(const std::string& url) {
    auto& backend = backendSlot();
    if (!backend) {
        DebugOutput::write("UrlOpener: no opener in this runtime; not opened: " + url);
        return false;
    }
    return backend(url);
}

void UrlOpener::setBackend(Backend backend) {
    backendSlot() = std::move(backend);
}

} // namespace platform
