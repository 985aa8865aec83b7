#pragma once

namespace vess::ui::popups {

// What a game popup asks of the world and island map screens under it: stop and restart the
// animation of their renderers. It lives with the popups that call it, so that the map screens above
// implement it and the popups never reach up to them; a screen that does not is left alone.
class IWorldScreen {
public:
    virtual ~IWorldScreen() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace vess::ui::popups
