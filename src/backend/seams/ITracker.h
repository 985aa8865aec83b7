#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend::seams {

// Business-intelligence tracking of game actions, errors and loading steps. Callers track only
// while `isInitialized()` answers true.
class ITracker {
public:
    virtual ~ITracker() = default;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    virtual void trackGameAction(const std::string& context, const std::string& action,
                                 const std::string& message) = 0;
    virtual void trackError(const std::string& reason, const std::string& context,
                            const std::string& message) = 0;
    // A start-up data phase ("USER_P1_DATA") began or ended.
    virtual void trackDataLoadingStart(const std::string& stepLabel) = 0;
    virtual void trackDataLoadingEnd(std::int64_t bytesLoaded, const std::string& stepLabel) = 0;
    // The device's identifiers, key by key in the order given; a value the device lacks is none.
    using DeviceInfoFields = std::vector<std::pair<std::string, std::optional<std::string>>>;
    virtual void trackDeviceInfo(const DeviceInfoFields& info) = 0;
};

} // namespace backend::seams
