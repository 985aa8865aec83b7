#pragma once

#include <string>

namespace backend::seams {

// The ads: whether they run at all (the native-extension start-up's gate) and the ad zones shown
// over the screens, such as the cross-promotion tile of the settings page.
class IAdZones {
public:
    virtual ~IAdZones() = default;
    [[nodiscard]] virtual bool isBurstlyEnabled() const = 0;
    virtual void hideZone(const std::string& zoneName) = 0;
};

} // namespace backend::seams
