/*
 * Turns the requests of one accepted category into the list of reply notifications to send. It
 * computes the list without sending it; the gift limit and the reward come in as callbacks.
 * Replies with one shared parameter go through batch, which splits at a repeated sender, while
 * replies that carry each request's own parameters go through byParams, which merges repeats.
 */
#include "vess/messagecenter/requests/AcceptAllReplies.h"

#include <algorithm>

#include "backend/VO/RequestVO.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"

namespace vess::messagecenter {

namespace {

using backend::VO::textOf;

std::string text(std::string_view view) {
    return std::string(view);
}

// Skips null requests but keeps repeated senders, because batch splits on them.
std::vector<std::string> sendersOf(const AcceptAllReplies::RequestList& requests) {
    std::vector<std::string> out;
    for (const auto& request : requests) {
        if (request) {
            out.push_back(textOf(request->sender_snf_id));
        }
    }
    return out;
}

// The groups share one type and parameter, and an empty sender list adds no reply.
void addBatches(std::vector<AcceptAllReplies::Reply>& out, const std::vector<std::string>& senders,
                const std::string& viralType, const std::string& param, const std::string& requestType) {
    for (auto& group : AcceptAllReplies::batch(senders)) {
        out.push_back({std::move(group), viralType, param, requestType});
    }
}

} // namespace

std::vector<std::vector<std::string>> AcceptAllReplies::batch(const std::vector<std::string>& senders) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> current;
    for (const auto& sender : senders) {
        if (std::find(current.begin(), current.end(), sender) == current.end()) {
            current.push_back(sender);
            continue;
        }
        // The repeated sender closes the batch and is not put into the next one. clear() then
        // gives the moved-from vector a defined empty state.
        out.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty()) {
        out.push_back(std::move(current));
    }
    return out;
}

// A linear search over a vector keeps the groups in first-seen order, which a sorted map would
// lose. Params x from A, y from B, x from A and x from C give x with A and C, then y with B.
std::vector<std::pair<std::string, std::vector<std::string>>>
AcceptAllReplies::byParams(const RequestList& requests) {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const auto& request : requests) {
        if (!request) {
            continue;
        }
        const auto key = textOf(request->request_params);
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (group == groups.end()) {
            groups.emplace_back(key, std::vector<std::string>());
            // emplace_back may reallocate and invalidate iterators, so the new group's iterator is
            // taken afresh.
            group = std::prev(groups.end());
        }
        const auto sender = textOf(request->sender_snf_id);
        if (std::find(group->second.begin(), group->second.end(), sender) == group->second.end()) {
            group->second.push_back(sender);
        }
    }
    return groups;
}

// A holder type without a case yields an empty list. Either callback may be empty: no reward
// function means an empty parameter, no limit function means no sender is at the limit.
std::vector<AcceptAllReplies::Reply>
AcceptAllReplies::of(std::int32_t holderType, const RequestList& entries, const RequestList& reverseGifts,
                     const RequestList& gifts, const std::function<bool(const std::string&)>& atGiftLimit,
                     const std::function<std::string()>& reward) {
    std::vector<Reply> out;
    const auto helpNotif = text(AppRequestTypeStringEnum::HELP_NOTIF);
    const auto reverseGift = text(AppRequestTypeStringEnum::REVERSE_GIFT);
    switch (holderType) {
    case AppRequestTypeEnum::INVITE:
        addBatches(out, sendersOf(entries), text(VessViralTypeEnum::INVITE_ACCEPTED),
                   text(VessParamTypeEnum::INVITE_ACCEPTED), helpNotif);
        break;
    case AppRequestTypeEnum::SPEEDUP:
        addBatches(out, sendersOf(entries), text(VessViralTypeEnum::REV_HELP_SPEEDUP),
                   text(VessParamTypeEnum::HELP_CRAFT), helpNotif);
        break;
    case AppRequestTypeEnum::INKHELP:
        addBatches(out, sendersOf(entries), text(VessViralTypeEnum::REV_HELP_SOCIALINK),
                   text(VessParamTypeEnum::HELP_INK), helpNotif);
        break;
    case AppRequestTypeEnum::HELPNOTIF:
        addBatches(out, sendersOf(entries), text(VessViralTypeEnum::REVERSE_GIFT), reward ? reward() : "",
                   reverseGift);
        break;
    case AppRequestTypeEnum::MATERIAL:
        // Each reply returns the request's own params, so requests are grouped by them instead of
        // batched.
        for (auto& [key, senders] : byParams(entries)) {
            out.push_back({std::move(senders), text(VessViralTypeEnum::REV_HELP_MATERIAL), key, helpNotif});
        }
        break;
    case AppRequestTypeEnum::GIFT: {
        // Drawn once and before the walk, so every return-gift batch below carries the same
        // reward.
        const std::string drawn = reward ? reward() : "";
        // One walk: the gifts in return first, then the gifts whose sender may get no more gifts.
        auto senders = sendersOf(reverseGifts);
        RequestList giftsBack;
        for (const auto& gift : gifts) {
            if (!gift) {
                continue;
            }
            const auto sender = textOf(gift->sender_snf_id);
            // For gifts in return from A and B, then gifts from A, who is at the limit, and C, who
            // is not, the walk is A, B, A. That makes return-gift batches of A and B, then A, and
            // C gets a gift with its own params.
            if (atGiftLimit && atGiftLimit(sender)) {
                senders.push_back(sender);
            } else {
                giftsBack.push_back(gift);
            }
        }
        addBatches(out, senders, text(VessViralTypeEnum::REVERSE_GIFT), drawn, reverseGift);
        for (auto& [key, keySenders] : byParams(giftsBack)) {
            out.push_back({std::move(keySenders), text(VessViralTypeEnum::GIFT), key,
                           text(AppRequestTypeStringEnum::GIFT)});
        }
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace vess::messagecenter
