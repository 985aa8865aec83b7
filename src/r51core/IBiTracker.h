#pragma once

#include <cstdint>
#include <string>

namespace r51core {

// The business-intelligence tracking values the start-up works out from its launch parameters.
struct BiTrackerValues {
    std::string userId;  // device id + "_" + userId
    std::string appTag;  // bi_app_tag
    std::string network; // the network's one-letter initial
    std::string gameVersion;
    std::string locale;     // appLocale as "en_US"
    std::string language;   // userFbLanguage as "en_US"
    std::int32_t world = 0; // activeServerType + 1
};

// The tracker that the start-up starts. It initialises once per process; later calls do nothing.
class IBiTracker {
public:
    virtual ~IBiTracker() = default;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    virtual void initialize(const BiTrackerValues& values, bool hwRenderingSupported) = 0;
};

} // namespace r51core
