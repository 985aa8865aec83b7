#pragma once

#include <functional>

namespace backend::seams {

// The hub sync, which brings the comeback count and the daily-bonus flag into the player state.
class IHubSync {
public:
    virtual ~IHubSync() = default;
    // Its first update is done.
    [[nodiscard]] virtual bool initDone() const = 0;
    // Runs `onUpdate` once, at the end of the next sync (a failed sync counts).
    virtual void waitForNextUpdate(std::function<void()> onUpdate) = 0;
    // A sync is due before the hub is entered (a yes restarts the interval). Until the hub sync is
    // built none is ever due, which is why these two have their bodies here.
    [[nodiscard]] virtual bool checkForSyncCall() { return false; }
    virtual void performDavaveInfoSyncCall() {}
};

} // namespace backend::seams
