#pragma once
// The local server's newspaper bonus: "user.redeemDailyBonus" grants the day's entry of the rule
// game/daily_bonus_reward_list (written into server/world.json as "dailyBonusRewardList") once per
// server day, as the client's ladder reads it: entry comeback count - 1, capped at the last.

#include <cstdint>
#include <map>
#include <string>

namespace gameserver {

// The entry of the comma-separated list for that comeback count ("" for an empty list); a count
// below 1 is the first day.
[[nodiscard]] std::string dailyBonusEntry(const std::string& list, std::int64_t comebackCount);

// Per player, the server day (whole days since 1970) of the last redeemed bonus. Kept for the
// server's life, as the other hub counters are.
class DailyBonusLedger {
public:
    [[nodiscard]] bool redeemedOn(std::int64_t userId, std::int64_t day) const;
    void redeem(std::int64_t userId, std::int64_t day) { days_[userId] = day; }
    [[nodiscard]] static std::int64_t dayOf(std::int64_t seconds) { return seconds / 86400; }

private:
    std::map<std::int64_t, std::int64_t> days_;
};

} // namespace gameserver
