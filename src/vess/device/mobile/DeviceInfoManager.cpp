#include "vess/device/mobile/DeviceInfoManager.h"

#include "extensions/device/DeviceInfo.h"

namespace vess::device::mobile {} // namespace vess::device::mobile
