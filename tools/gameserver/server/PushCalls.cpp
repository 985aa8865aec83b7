#include "PushCalls.h"

namespace gameserver {

void PushTokenLedger::registerToken(std::int64_t userId, const std::string& platform,
                                    const std::string& token) {
    if (platform != "android" && platform != "ios")
        throw PushRefusal{"unknown push platform " + platform};
    if (token.empty() || token.size() > MAX_TOKEN)
        throw PushRefusal{"a push token of 1 to " + std::to_string(MAX_TOKEN) + " characters is needed"};
    tokens_[userId] = {platform, token};
}

std::optional<PushRegistration> PushTokenLedger::of(std::int64_t userId) const {
    const auto found = tokens_.find(userId);
    if (found == tokens_.end())
        return std::nullopt;
    return found->second;
}

} // namespace gameserver
