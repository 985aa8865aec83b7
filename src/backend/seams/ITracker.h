#pragma once

#include <cstdint>
#include <string>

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
    // An asset download step ("CRITICAL_ASSETS") began or ended.
    virtual void trackAssetLoadingStart(const std::string& stepLabel) = 0;
    virtual void trackAssetLoadingEnd(std::int64_t bytesLoaded, const std::string& stepLabel) = 0;
};

} // namespace backend::seams
