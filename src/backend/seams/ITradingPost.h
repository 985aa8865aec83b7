#pragma once

#include <string>

namespace backend::seams {

// The trading post, as the HUD's counters open it.
class ITradingPost {
public:
    virtual ~ITradingPost() = default;
    // Opens the trading post popup on `viewType` for `tradeType`, with `pageData` (may be empty) as
    // the page's data.
    virtual void showTradingPostPopup(const std::string& viewType, const std::string& tradeType,
                                      const std::string& pageData) = 0;
};

} // namespace backend::seams
