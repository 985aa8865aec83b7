#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/Touch.h"
#include "vess/worldengine/collision/rtree/CollisionRectTree.h"

namespace platform::gpu {
class DisplayObject;
}
namespace vess::entities {
class WorldObjectEntity;
}
namespace vess::worldengine {
class WorldObjectRenderer;
}

namespace vess::worldengine::collision {

// The tap routing of a map screen: the entities of the registered renderers, in an r-tree under
// the renderers' bounds in the screen's zoomed container; a tap or a hovering pointer goes to the
// entities under it from the highest layer index down, each renderer testing the point exactly,
// until an entity takes it. Taps on the three ground profiles of an island restart their sound.
//
// The tree and the bounds map hold their entities: an entity destroyed while registered answers
// nothing (its renderer gone) and the tap goes on. A rectangle is taken once, at registration; a
// renderer that moves later is still found under its old rectangle. The screen owns the handler
// and its container; the container is held weakly.
class HitTestHandler {
public:
    using EntityPtr = std::shared_ptr<entities::WorldObjectEntity>;
    using Tree = CollisionRectTree<EntityPtr>;

    static constexpr const char* SOUND_WATER = "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Water.mp3";
    static constexpr const char* SOUND_DIRT = "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Dirt.mp3";
    static constexpr const char* SOUND_GRASS = "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Grass.mp3";
    static constexpr const char* NULL_RENDERER_TRACE = "Renderer of Touched Entity is null in hit test ";

    // Profile name to the sound its taps play.
    [[nodiscard]] static const std::map<std::string, std::string>& groundSounds();

    // Makes the three ground sounds.
    explicit HitTestHandler(const std::shared_ptr<platform::gpu::DisplayObject>& refContainer);
    ~HitTestHandler();
    HitTestHandler(const HitTestHandler&) = delete;
    HitTestHandler& operator=(const HitTestHandler&) = delete;

    // Enters the renderer's entity once the renderer is loaded (at once when it is); a failed load
    // enters nothing. Registered twice when loaded, the entity is in the tree twice.
    void registerRenderer(const std::shared_ptr<WorldObjectRenderer>& renderer);
    // Takes the entity out from under its remembered rectangle (which stays remembered), and drops
    // a registration still waiting for the renderer's load.
    void unregisterRenderer(const WorldObjectRenderer& renderer);

    void handleTouch(const platform::gpu::Touch& touch);
    void handleRollOver(const platform::gpu::Touch& touch);
    // The screen drops the handler when it is switched out; nothing to do here.
    void dispose() {}

    [[nodiscard]] const Tree& collisionTree() const { return _collisonTree; }
    // The rectangle remembered for an entity, in the container's coordinates.
    [[nodiscard]] std::optional<platform::Rectangle>
    boundsOf(const entities::WorldObjectEntity* entity) const;

private:
    // Both routings: pointer arrow, candidates by layer, the renderers' exact test, then `offer`
    // (false stops). `sounds` plays the ground sounds of taps.
    template <class Offer> void route(const platform::gpu::Touch& touch, bool sounds, Offer offer);
    void enter(WorldObjectRenderer& renderer);
    static void restartSound(const std::string& name);

    std::weak_ptr<platform::gpu::DisplayObject> _refContainer;
    Tree _collisonTree;
    std::map<const entities::WorldObjectEntity*, std::pair<EntityPtr, platform::Rectangle>> _boundsMap;
    // Registrations waiting for "AssetsLoaded", by renderer; they end with the handler.
    std::map<const WorldObjectRenderer*, platform::ScopedListener> pending_;
    // Expires with the handler: an entity's answer may drop the handler mid-route.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::worldengine::collision
