#pragma once

namespace vess::worldengine {
class WorldObjectRenderer;
}

namespace vess::worldengine::clickHandlers {

// What a map entity tells its click handler: the renderer whose touches now reach it (null for
// none). The renderer is the entity's; the handler does not own it. It lives with the touch tracking
// that implements it, below the entities that call it.
class IWorldObjectClickHandler {
public:
    virtual ~IWorldObjectClickHandler() = default;
    virtual void rendererChanged(worldengine::WorldObjectRenderer* renderer) = 0;
    virtual void dispose() = 0;
};

} // namespace vess::worldengine::clickHandlers
