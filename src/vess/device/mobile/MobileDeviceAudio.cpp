#include "vess/device/mobile/MobileDeviceAudio.h"

namespace vess::device::mobile {

MobileDeviceAudio& MobileDeviceAudio::instance() {
    static MobileDeviceAudio audio; // stateless: nothing to reset
    return audio;
}

} // namespace vess::device::mobile
