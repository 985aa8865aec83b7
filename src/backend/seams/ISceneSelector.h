#pragma once

namespace backend::seams {

// The scene selector popup, as the HUD menu's play button opens it.
class ISceneSelector {
public:
    virtual ~ISceneSelector() = default;
    // Hands a new scene selector to the popup queue.
    virtual void showSceneSelector() = 0;
};

} // namespace backend::seams
