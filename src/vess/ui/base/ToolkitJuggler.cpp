#include "vess/ui/base/ToolkitJuggler.h"

#include "platform/core/ProcessReset.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/Juggler.h"

namespace vess::ui {

namespace {
struct Clock {
    platform::gpu::Juggler juggler;
    // Declared after the juggler, so it stops driving before the juggler goes.
    platform::gpu::FrameDriver driver{juggler};
};
Clock& clock() {
    static Clock c;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::ui::ToolkitJuggler", [] { c.juggler.purge(); });
    return c;
}
} // namespace

platform::gpu::Juggler& ToolkitJuggler::instance() {
    return clock().juggler;
}

void ToolkitJuggler::reset() {
    clock().juggler.purge();
}

} // namespace vess::ui
