#pragma once
// The local server's newspaper bonus: "user.redeemDailyBonus" grants the day's entry of the rule
// game/daily_bonus_reward_list (written into server/world.json as "dailyBonusRewardList") once per
// server day, as the client's ladder reads it: entry comeback count - 1, capped at the last. The
// comeback count is the number of server days in a row the player has come back on.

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

// Per player, the server days in a row they came back on: a launch on the day after the last one
// adds one, a later day starts again at 1, the same or an earlier day changes nothing. Kept for the server's
// life.
class ComebackLedger {
public:
    void visit(std::int64_t userId, std::int64_t day);
    // 1 for a player not seen yet.
    [[nodiscard]] std::int64_t countOf(std::int64_t userId) const;

private:
    struct Streak {
        std::int64_t lastDay = 0;
        std::int64_t count = 1;
    };
    std::map<std::int64_t, Streak> streaks_;
};

} // namespace gameserver
