/*
 * Grants a daily reward picked from a comma-separated list by the player's run of consecutive
 * days. ComebackLedger keeps the run and DailyBonusLedger the last redeemed day, both in memory,
 * and redeemDailyBonus combines them: it checks the day, picks the entry, grants it, and then
 * marks the day.
 */
#include "DailyBonusCalls.h"

#include <algorithm>
#include <vector>

#include "GameServerImpl.h"

namespace gameserver {

// Clamps the count to the list: for a,b,c a count of 0 or 1 gives a, 2 gives b and 5 gives c.
std::string dailyBonusEntry(const std::string& list, std::int64_t comebackCount) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // The condition only guards against an empty list; the loop ends at the break, after the last
    // entry.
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

// With a last day of 10 and a count of 3, day 11 makes it 4 and day 13 makes it 1.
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
    // The maximum keeps an earlier day from moving the last day back.
    streak.lastDay = std::max(streak.lastDay, day);
}

std::int64_t ComebackLedger::countOf(std::int64_t userId) const {
    const auto found = streaks_.find(userId);
    return found == streaks_.end() ? 1 : found->second.count;
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addDailyBonusCalls(CallTable& table) {
    table.add({"user.redeemDailyBonus"}, [](Call& c) { c.server.redeemDailyBonus(c.ctx, c.cmd, c.args); });
}

// "user.redeemDailyBonus" (no arguments): today's entry of the daily list, once per server day,
// by the player's comeback count as the user and hub records report it.
void GameServer::Impl::redeemDailyBonus(CallContext& ctx, const std::string& cmd,
                                        const std::vector<Value>& a) {
    if (!a.empty())
        throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
    const auto uid = ctx.player.user_id;
    const auto day = DailyBonusLedger::dayOf(nowWhole());
    if (dailyBonus.redeemedOn(uid, day))
        throw CallError{ERR_LIMIT, "the daily bonus is already redeemed today"};
    const std::string entry = dailyBonusEntry(content.dailyBonusRewardList(), comebacks.countOf(uid));
    if (entry.empty())
        throw CallError{ERR_SERVER, "the content has no daily bonus list"};
    Stats st = store.stats(uid);
    grantReward(ctx, st, entry);
    store.setStats(uid, st);
    // Marked after the grant and the store write, so an exception in either leaves the day open.
    dailyBonus.redeem(uid, day);
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

} // namespace gameserver
