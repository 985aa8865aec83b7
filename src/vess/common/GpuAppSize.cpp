#include "vess/common/GpuAppSize.h"

#include "platform/core/ProcessReset.h"

namespace vess::common {

namespace {

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

Size& size() {
    static Size s;
    // The stage's size is the process's: a soft restart keeps the window it runs in.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::common::GpuAppSize", [] { s = Size{}; }, platform::ProcessReset::Scope::Process);
    return s;
}

} // namespace

std::int32_t GpuAppSize::width() {
    return size().width;
}

std::int32_t GpuAppSize::height() {
    return size().height;
}

void GpuAppSize::set(std::int32_t width, std::int32_t height) {
    size() = Size{width, height};
}

} // namespace vess::common
