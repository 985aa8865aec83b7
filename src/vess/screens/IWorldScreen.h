#pragma once

namespace vess::screens {

// What a game popup asks of the world and island map screens under it: stop and restart the
// animation of their renderers. The map screens implement it; a screen that does not is left alone.
class IWorldScreen {
public:
    virtual ~IWorldScreen() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace vess::screens
