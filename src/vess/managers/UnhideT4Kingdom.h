#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/amf/Value.h"

namespace vess::managers {

// The reveal of a hidden tier-4 kingdom: on the world map (switched to first when another view is
// up) the island is placed from its set-aside layout, kept invisible, its overlays taken off, the
// camera moved onto it with the selection effect, and "island.unlock" sent. The reply adds its
// buildings, refreshes the island out of its locked state and recounts the unlocked islands; the
// island shows only once the dialogue's unlock effect has ended. Made by the tier-4 manager, which
// keeps it until the reply.
class UnhideT4Kingdom : public std::enable_shared_from_this<UnhideT4Kingdom> {
public:
    explicit UnhideT4Kingdom(std::string islandKey);
    // Switches to the world view when needed and waits for the world map to be shown.
    void start();
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    // The request has been sent (the world map was shown).
    [[nodiscard]] bool requestSent() const { return requestSent_; }

private:
    void onWorldShown();
    void onUnlocked(const platform::amf::Value& payload);

    std::string islandKey_;
    bool shownHandled_ = false;
    bool requestSent_ = false;
};

} // namespace vess::managers
