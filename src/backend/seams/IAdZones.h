#pragma once

#include <string>

namespace backend::seams {

// The ads: whether they run at all (the native-extension start-up's gate) and the ad zones shown
// over the screens, such as the cross-promotion tile of the settings page; and the application's
// bundle id for the platform, which the referral store needs.
class IAdZones {
public:
    virtual ~IAdZones() = default;
    [[nodiscard]] virtual bool isBurstlyEnabled() const = 0;
    virtual void hideZone(const std::string& zoneName) = 0;
    // Whether the native extension has a record of the zone (the zone data is fetched once per page).
    [[nodiscard]] virtual bool hasZone(const std::string& zoneName) const = 0;
    virtual void showZone(const std::string& zoneName, double x, double y) = 0;
    // Empty when the platform has none.
    [[nodiscard]] virtual std::string getBundleID() const = 0;
};

} // namespace backend::seams
