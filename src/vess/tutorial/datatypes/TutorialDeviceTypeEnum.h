#pragma once

#include <string_view>

namespace vess::tutorial::datatypes {

// The device classes a step may be limited to. No device is of the class "web", so a step marked
// with it never runs in this client.
struct TutorialDeviceTypeEnum {
    static constexpr std::string_view BIG_DEVICES = "big";
    static constexpr std::string_view SMALL_DEVICES = "small";
    static constexpr std::string_view WEB_APP = "web";
};

} // namespace vess::tutorial::datatypes
