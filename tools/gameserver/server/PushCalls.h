#pragma once
// The local server's push registrations: "pushnotifications.registerToken" (platform, token) keeps
// the device's token per player, the latest one replacing the earlier. Kept for the server's life.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace gameserver {

struct PushRegistration {
    std::string platform; // "android" or "ios"
    std::string token;
};

// Why a registration is refused: the arguments' fault.
struct PushRefusal {
    std::string message;
};

class PushTokenLedger {
public:
    // The longest token kept; a device's real ones are a few hundred characters.
    static constexpr std::size_t MAX_TOKEN = 4096;

    // Throws PushRefusal for another platform or an empty or overlong token.
    void registerToken(std::int64_t userId, const std::string& platform, const std::string& token);
    [[nodiscard]] std::optional<PushRegistration> of(std::int64_t userId) const;
    [[nodiscard]] const std::map<std::int64_t, PushRegistration>& all() const { return tokens_; }

private:
    std::map<std::int64_t, PushRegistration> tokens_;
};

} // namespace gameserver
