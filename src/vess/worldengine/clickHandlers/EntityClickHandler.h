#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/worldengine/clickHandlers/IWorldObjectClickHandler.h"

namespace platform::gpu {
class TouchEvent;
}
namespace vess::entities {
class WorldObjectEntity;
}

namespace vess::worldengine::clickHandlers {

// The click handler a map entity owns: the entity calls `onClick` when it was clicked, and the
// handler follows the touches that reach the entity's current renderer directly, keeping hovering
// and clicked flags from them (a touch that moves more than 20 pixels stops counting as a click;
// one that leaves the renderer's bounds by more than `MAX_DRAG_DIST` rolls out). The base does
// nothing on a click.
//
// The owner owns the handler and outlives it. The followed renderer is held weakly: a renderer
// disposed or gone is never reached.
class EntityClickHandler : public IWorldObjectClickHandler {
public:
    static constexpr double MAX_DRAG_DIST = 15;
    // Farther than this from where it began (stage pixels), a touch is no longer a click.
    static constexpr double CLICK_DISTANCE = 20;

    explicit EntityClickHandler(entities::WorldObjectEntity* owner) : _owner(owner) {}
    ~EntityClickHandler() override = default;
    EntityClickHandler(const EntityClickHandler&) = delete;
    EntityClickHandler& operator=(const EntityClickHandler&) = delete;

    // Follows the touches of `renderer` from now on (none when null).
    void rendererChanged(WorldObjectRenderer* renderer) override;
    virtual void onClick() {}
    void dispose() override {}

    [[nodiscard]] bool isHovering() const { return _isHovering; }
    [[nodiscard]] bool isClicked() const { return _isClicked; }
    [[nodiscard]] entities::WorldObjectEntity* owner() const { return _owner; }

protected:
    virtual void onTouch(platform::gpu::TouchEvent& e);
    virtual void onRollOver();
    virtual void onRollOut();

    entities::WorldObjectEntity* _owner;
    std::weak_ptr<WorldObjectRenderer> _touchDispatcher;
    bool _isHovering = false;
    bool _isClicked = false;
    platform::Point startPoint_;
    platform::Point currentPoint_;

private:
    platform::ScopedListener touchListener_;
};

} // namespace vess::worldengine::clickHandlers
