#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The game actions this layer tracks (the blocking popups'), which carry the player's level and
// experience from the player state above it. Callers track only while `isInitialized()` answers
// true; everything else reaches TrackerWrapper directly.
class ITracker {
public:
    virtual ~ITracker() = default;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    // A game action with the player's level and experience and the extra field `message`.
    virtual void trackGameAction(const std::string& context, const std::string& action,
                                 const std::string& message) = 0;
    // A network-mapping line: which account of which network (`networkInitial`, `networkId`) the
    // player `userId` uses, with the player's level and experience.
    virtual void trackNetworkMapping(const std::string& context, const std::string& action,
                                     std::int64_t userId, const std::string& networkInitial,
                                     const std::string& networkId) = 0;
};

} // namespace backend::seams
