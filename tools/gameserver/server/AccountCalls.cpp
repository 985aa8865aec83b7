#include "AccountCalls.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gameserver {

void AccountBook::claim(const NetworkId& id, std::int64_t userId) {
    shared_.erase(id);
    holders_[id] = userId;
    registered_[userId].insert(id);
}

std::optional<std::int64_t> AccountBook::holder(const NetworkId& id) const {
    auto it = holders_.find(id);
    if (it == holders_.end())
        return std::nullopt;
    return it->second;
}

bool AccountBook::hasNetwork(std::int64_t userId, const std::string& network) const {
    const auto it = registered_.find(userId);
    return it != registered_.end() && std::any_of(it->second.begin(), it->second.end(),
                                                  [&](const NetworkId& id) { return id.first == network; });
}

std::optional<std::int64_t> AccountBook::add(const std::string& device, std::int64_t userId,
                                             const NetworkId& id) {
    if (auto h = holder(id); h && *h != userId)
        return h;
    if (!shared_.count(id))
        holders_[id] = userId;
    registered_[userId].insert(id);
    loadable_[device][id] = userId;
    return std::nullopt;
}

bool AccountBook::remove(const std::string& device, std::int64_t userId, const NetworkId& id) {
    auto& mine = registered_[userId];
    if (!mine.erase(id))
        return false;
    if (auto h = holder(id); h && *h == userId)
        holders_.erase(id);
    loadable_[device].erase(id);
    return true;
}

void AccountBook::offer(const std::string& device, const NetworkId& id, std::int64_t holderId) {
    offers_[device][id] = holderId;
}

bool AccountBook::chooseOther(const std::string& device, const NetworkId& id) {
    auto& offers = offers_[device];
    auto it = offers.find(id);
    if (it == offers.end())
        return false;
    loadable_[device][id] = it->second;
    offers.erase(it);
    return true;
}

void AccountBook::stay(const std::string& device, std::int64_t userId, const NetworkId& id) {
    offers_[device].erase(id);
    loadable_[device][id] = userId;
}

std::optional<std::int64_t> AccountBook::accountFor(const std::string& device, const NetworkId& id) const {
    auto d = loadable_.find(device);
    if (d == loadable_.end())
        return std::nullopt;
    auto it = d->second.find(id);
    if (it == d->second.end())
        return std::nullopt;
    return it->second;
}

bool acceptablePlayId(const std::string& playId) {
    if (playId.size() < 3 || playId.size() > 16)
        return false;
    std::string lower;
    for (char c : playId) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '_')
            return false;
        lower += static_cast<char>(std::tolower(u));
    }
    static const std::array<const char*, 5> BANNED = {"admin", "moderator", "tovrin", "support", "staff"};
    return std::none_of(BANNED.begin(), BANNED.end(),
                        [&](const char* word) { return lower.find(word) != std::string::npos; });
}

} // namespace gameserver
