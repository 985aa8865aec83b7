#include "vess/ui/base/ToolkitJuggler.h"

#include <memory>

#include "platform/core/ProcessReset.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/Juggler.h"

namespace vess::ui {

namespace {
struct Clock {
    platform::gpu::Juggler juggler;
    // Declared after the juggler, so it stops driving before the juggler goes. Made again at a
    // reset, so that it drives on the main loop of the new start.
    std::unique_ptr<platform::gpu::FrameDriver> driver =
        std::make_unique<platform::gpu::FrameDriver>(juggler);

    void reset() {
        juggler.purge();
        driver.reset();
        driver = std::make_unique<platform::gpu::FrameDriver>(juggler);
    }
};
Clock& clock() {
    static Clock c;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::ui::ToolkitJuggler", [] { c.reset(); });
    return c;
}
} // namespace

// Not a singleton: hands out the juggler of the tracked clock above.
platform::gpu::Juggler& ToolkitJuggler::instance() {
    return clock().juggler;
}

void ToolkitJuggler::reset() {
    clock().reset();
}

} // namespace vess::ui
