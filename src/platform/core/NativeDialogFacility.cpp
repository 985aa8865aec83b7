#include "platform/core/NativeDialogFacility.h"

#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/core/ScriptedDialogFacility.h"

namespace platform {

namespace {
std::shared_ptr<NativeDialogFacility>& slot() {
    static std::shared_ptr<NativeDialogFacility> facility;
    // Wiring of the runtime, kept by a soft restart; a new process starts with the default.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::NativeDialogFacility", [] { facility = nullptr; }, ProcessReset::Scope::Process);
    return facility;
}
} // namespace

NativeDialogFacility& NativeDialogFacility::installed() {
    auto& facility = slot();
    if (!facility) {
        facility = std::make_shared<ScriptedDialogFacility>(true);
    }
    return *facility;
}

void NativeDialogFacility::install(std::shared_ptr<NativeDialogFacility> facility) {
    slot() = std::move(facility);
}

} // namespace platform
