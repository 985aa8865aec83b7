#pragma once

#include <string>

namespace vess::device {

// The device set-up that the game's main class adds to the start.
class MobileEntry {
public:
    // Hands the device configuration the desktop's device identity, so that the configuration
    // query's device_id is this install's own.
    static void initDCM();

    // The probe address: the text NETWORK_TEST_CONNECT_URL of the generic group, unless it is empty
    // or missing; else `builtIn`, which is a setting: on desktop the local game server's ping page,
    // since no public address is reachable offline or on CI. At the first start the texts are not
    // loaded yet, so the first probe always uses `builtIn`.
    [[nodiscard]] static std::string probeUrl(const std::string& builtIn);
};

} // namespace vess::device
