#pragma once

#include <string>

namespace backend::seams {

// The native dialog that asks the player to confirm leaving the game before an address opens in
// the device's browser.
class ILeaveAppGate {
public:
    virtual ~ILeaveAppGate() = default;
    virtual void showNavigateURLGate(const std::string& url) = 0;
};

} // namespace backend::seams
