#include "DailyBonusCalls.h"

#include <vector>

namespace gameserver {

std::string dailyBonusEntry(const std::string& list, std::int64_t comebackCount) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (!list.empty()) {
        const auto comma = list.find(',', start);
        entries.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (entries.empty()) {
        return {};
    }
    std::int64_t today = comebackCount - 1;
    if (today < 0) {
        today = 0;
    }
    if (today >= static_cast<std::int64_t>(entries.size())) {
        today = static_cast<std::int64_t>(entries.size()) - 1;
    }
    return entries[static_cast<std::size_t>(today)];
}

bool DailyBonusLedger::redeemedOn(std::int64_t userId, std::int64_t day) const {
    const auto found = days_.find(userId);
    return found != days_.end() && found->second == day;
}

} // namespace gameserver
