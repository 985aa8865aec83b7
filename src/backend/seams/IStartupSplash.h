#pragma once

namespace backend::seams {

// The start-up splash and its kingdom download bar.
class IStartupSplash {
public:
    virtual ~IStartupSplash() = default;
    // The world map has reported ready.
    virtual void worldLoaded() = 0;
    // Takes the kingdom download bar off the screen (`removeProgressBar`).
    virtual void removeKingdomProgressBar() = 0;
};

} // namespace backend::seams
