#include "DailyBonusCalls.h"

#include <algorithm>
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

void ComebackLedger::visit(std::int64_t userId, std::int64_t day) {
    const auto found = streaks_.find(userId);
    if (found == streaks_.end()) {
        streaks_[userId] = {day, 1};
        return;
    }
    Streak& streak = found->second;
    if (day == streak.lastDay + 1)
        ++streak.count;
    else if (day > streak.lastDay + 1)
        streak.count = 1;
    streak.lastDay = std::max(streak.lastDay, day);
}

std::int64_t ComebackLedger::countOf(std::int64_t userId) const {
    const auto found = streaks_.find(userId);
    return found == streaks_.end() ? 1 : found->second.count;
}

} // namespace gameserver
