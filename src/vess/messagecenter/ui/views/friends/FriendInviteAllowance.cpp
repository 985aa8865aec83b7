/*
 * Limits friend invitations with a stored record of two values: how many were counted and when the
 * window ends, in seconds. `checkSendAmounts` only reads that record, while `count` writes it and
 * says how many people may be invited. Both read the rules afresh on each call and treat an end
 * time of 0 as no window opened yet.
 */
#include "vess/messagecenter/ui/views/friends/FriendInviteAllowance.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "r51core/dataStore/ClientDataStorage.h"
#include "vess/managers/RuleManager.h"

namespace vess::messagecenter::ui::views::friends {

namespace {
using r51core::dataStore::ClientDataStorage;

// Takes the number at the start of the rule's text and drops its fraction, so "12.9" gives 12.
// Text without a leading number, a value below 1 such as "0.5", or one too large for the upper
// bound gives the fallback; the bound keeps the cast within 32 bits.
std::int32_t ruleAtLeastOne(const char* key, std::int32_t fallback) {
    const auto text = managers::RuleManager::instance().getRule("request", key);
    if (!text) {
        return fallback;
    }
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || !std::isfinite(value) || value < 1 || value > 2'000'000'000.0) {
        return fallback;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

// With 5430 seconds left this gives 1 hour and 30 minutes, the remaining 30 seconds being dropped.
// Less than a minute, or an end already past, gives zero for both.
void timeLeft(double end, double now, std::int32_t& hours, std::int32_t& mins) {
    hours = 0;
    mins = 0;
    if (end > now) {
        const auto left = static_cast<std::int64_t>(end - now);
        hours = static_cast<std::int32_t>(left / 3600);
        mins = static_cast<std::int32_t>((left % 3600) / 60);
    }
}
} // namespace

std::int32_t FriendInviteAllowance::getMaxFriendInvites() {
    return ruleAtLeastOne("max_friends_invite_over_time", 50);
}

std::int32_t FriendInviteAllowance::getMaxFriendInvitesDelay() {
    return ruleAtLeastOne("max_friends_invite_time_period", 24);
}

r51core::dataStore::VO::FriendInvitesObject FriendInviteAllowance::checkSendAmounts() {
    r51core::dataStore::VO::FriendInvitesObject view;
    view.friendInvLimit = getMaxFriendInvites();
    view.delayInvitesBy = getMaxFriendInvitesDelay();
    const auto record = ClientDataStorage::instance().getClientDataVO(SLOT);
    const double now = ClientDataStorage::getSaveCurTime();
    // The second at which the window ends still belongs to it, matching the test in `count`.
    const bool running = record.resetTimestamp != 0 && now <= record.resetTimestamp;
    view.invitesLeft = running ? view.friendInvLimit - record.currentCount : view.friendInvLimit;
    timeLeft(record.resetTimestamp, now, view.hoursLeft, view.minsLeft);
    return view;
}

FriendInviteAllowance::Counted FriendInviteAllowance::count(std::size_t people) {
    Counted counted;
    if (people == 0) {
        return counted;
    }
    const std::int32_t limit = getMaxFriendInvites();
    const double now = ClientDataStorage::getSaveCurTime();
    auto& store = ClientDataStorage::instance();
    const auto record = store.getClientDataVO(SLOT);
    const auto n = static_cast<std::int64_t>(people);
    double end = record.resetTimestamp;
    std::int64_t total = 0;
    if (end == 0 || now > end) {
        // Multiplied as a double, since a large number of hours times 3600 would overflow 32 bits.
        end = now + static_cast<double>(getMaxFriendInvitesDelay()) * 3600;
        total = n;
    } else {
        total = record.currentCount + n;
    }
    counted.kept = people;
    // With a limit of 50 and 45 already counted, 10 more people make 55: the excess is 5, so the
    // first 5 are kept and 50 is stored. With 50 already counted the excess is 10 and nobody is
    // kept. A total of exactly 50 does not enter this branch.
    if (total > limit) {
        const std::int64_t excess = total - limit;
        counted.kept = excess >= n ? 0 : static_cast<std::size_t>(n - excess);
        total = limit;
        counted.limitReached = true;
        timeLeft(end, now, counted.hoursLeft, counted.minsLeft);
    }
    static_cast<void>(store.updateFriendInviteData(static_cast<std::int32_t>(total), end, SLOT));
    return counted;
}

} // namespace vess::messagecenter::friends
