#include "vess/tutorial/datatypes/StepsVO.h"

#include "platform/display/Capabilities.h"
#include "vess/tutorial/datatypes/TutorialDeviceTypeEnum.h"

namespace vess::tutorial::datatypes {

namespace {
constexpr double SMALL_DEVICE_INCHES = 5.0;
}

std::string StepsVO::deviceClass() {
    const double dpi = platform::Capabilities::screenDPI();
    // A screen that reports no DPI has no known size; the runtime's division makes it infinitely
    // tall, so it is a big one.
    if (dpi <= 0) {
        return std::string(TutorialDeviceTypeEnum::BIG_DEVICES);
    }
    const double inches = platform::Capabilities::screenResolutionY() / dpi;
    return std::string(inches < SMALL_DEVICE_INCHES ? TutorialDeviceTypeEnum::SMALL_DEVICES
                                                    : TutorialDeviceTypeEnum::BIG_DEVICES);
}

bool StepsVO::isStepValid() const {
    if (!device) {
        return false;
    }
    return device->empty() || *device == deviceClass();
}

std::string StepsVO::data(const std::string& tag, const std::string& fallback) const {
    const auto it = action_data.find(tag);
    return it == action_data.end() ? fallback : it->second;
}

} // namespace vess::tutorial::datatypes
