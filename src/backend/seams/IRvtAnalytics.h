#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend::seams {

// The maker's analytics library: context events and its referral store.
class IRvtAnalytics {
public:
    using Context = std::vector<std::pair<std::string, std::string>>;
    virtual ~IRvtAnalytics() = default;
    virtual void logAnalyticsEventWithContext(const std::string& event, const Context& context) = 0;
    virtual void showReferralStore(const std::string& bundleId, const std::string& deviceId) = 0;
};

} // namespace backend::seams
