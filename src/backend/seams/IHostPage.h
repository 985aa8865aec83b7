#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The bridge to the page that hosts the web build.
class IHostPage {
public:
    virtual ~IHostPage() = default;
    virtual void updateJSGold(std::int32_t amount) = 0;
    virtual void notifyJSForLevelUp() = 0;
    virtual void enableTab(const std::string& tabId, bool enable) = 0;
};

} // namespace backend::seams
