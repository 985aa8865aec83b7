#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/events/EventDispatcher.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::screens {
class WorldScreen;
}
namespace vess::worldengine::effects {
class WorldParticleEffect;
}
namespace vess::worldengine::clickHandlers {
class IWorldObjectClickHandler;
}

namespace vess::entities {

using worldengine::clickHandlers::IWorldObjectClickHandler;
class IWorldObjectController;

// The base of every object on a map screen that has a picture and can be tapped: islands,
// buildings, island animations, ground-tap effects. It owns up to two renderers of itself, a
// zoomed one for the island map and a non-zoomed one for the world map, shows one of them on one
// screen at a time, holds the object's gameplay controller and click handler, answers the bounds
// that the tap index, the overlays and the camera use, announces "EntityReady" each time its
// current renderer's load ends, and shows a rising-circles effect under itself while selected.
//
// Made by shared pointer (its renderers' "AssetsLoaded" reaches it by owner identity, and never
// once it is gone). The screen it is attached to is held weakly.
class WorldObjectEntity : public platform::gpu::EventDispatcher,
                          public std::enable_shared_from_this<WorldObjectEntity> {
public:
    using RendererPtr = std::shared_ptr<worldengine::WorldObjectRenderer>;
    using HitObject = worldengine::WorldObjectRenderer::HitObject;

    static constexpr const char* ENTITY_READY = "EntityReady";

    WorldObjectEntity();
    ~WorldObjectEntity() override;
    WorldObjectEntity(const WorldObjectEntity&) = delete;
    WorldObjectEntity& operator=(const WorldObjectEntity&) = delete;

    // Attaches to a screen in a mode, or detaches that mode (null screen). Subclasses call this first.
    virtual void setScreen(screens::WorldScreen* screen, bool zoomed = false);
    void disposeZoomedRenderer();
    void disposeNonZoomedRenderer();

    [[nodiscard]] const RendererPtr& renderer() const { return _renderer; }
    [[nodiscard]] const RendererPtr& zoomedRenderer() const { return _zoomedRenderer; }
    [[nodiscard]] const RendererPtr& nonZoomedRenderer() const { return _nonZoomedRenderer; }
    // Null when detached, or when the screen is gone.
    [[nodiscard]] screens::WorldScreen* screen() const;
    [[nodiscard]] bool zoomed() const { return _zoomed; }
    [[nodiscard]] const std::shared_ptr<IWorldObjectController>& gameplayController() const {
        return _gameplayCtrl;
    }
    [[nodiscard]] const std::shared_ptr<IWorldObjectClickHandler>& clickHandler() const {
        return _clickHandler;
    }
    [[nodiscard]] virtual int layerIndex() const { return layerIndex_; }
    virtual void setLayerIndex(int value) { layerIndex_ = value; }

    // Disposes both renderers (leaving them where they are) and the selection effect.
    virtual void destroy();

    // In stage coordinates; one rectangle owned by the entity, overwritten by the next bounds
    // call of either kind: copy what you keep. Without a renderer, the previous answer.
    virtual const platform::Rectangle& getBounds(const worldengine::WorldObjectRenderer* renderer = nullptr);
    // In the coordinates of the renderer's grandparent, the map container.
    const platform::Rectangle& getLocalBounds(const worldengine::WorldObjectRenderer* renderer = nullptr);
    // A collision profile whose grid gives the bounds in place of the picture's (buildings).
    [[nodiscard]] virtual std::optional<std::string> getCollisionSpaceName() const { return std::nullopt; }

    // The controller calls it after every successful state change.
    virtual void handleStateChange() {}
    // False takes the tap; true lets the next object below the point have it.
    virtual bool handleClick(const HitObject& hit, const platform::Point* localPoint = nullptr);
    virtual bool handleRollOver(const HitObject& hit, const platform::Point* localPoint = nullptr);

    // Shows the selection effect under the object (made on first use), or moves it there.
    void showSelectionEffectOnEntity();
    void removeSelectionEffect();
    [[nodiscard]] const std::shared_ptr<worldengine::effects::WorldParticleEffect>& selectionEffect() const {
        return _selectionEffect;
    }

protected:
    // Called only from setScreen, with a screen given and no renderer of that mode present.
    [[nodiscard]] virtual RendererPtr createZoomedRenderer() { return nullptr; }
    [[nodiscard]] virtual RendererPtr createNonZoomedRenderer() { return nullptr; }
    // The controller's refresh, then "EntityReady". Overrides call the base.
    virtual void onAssetLoaded();
    // The top-level part of the current picture that holds a hit picture part; null otherwise.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> getAnimatedParent(const HitObject& hit) const;

    RendererPtr _renderer;
    RendererPtr _zoomedRenderer;
    RendererPtr _nonZoomedRenderer;
    std::shared_ptr<IWorldObjectController> _gameplayCtrl;
    std::shared_ptr<IWorldObjectClickHandler> _clickHandler;
    std::weak_ptr<platform::gpu::DisplayObject> _screen;
    bool _zoomed = false;
    std::shared_ptr<worldengine::effects::WorldParticleEffect> _selectionEffect;

private:
    void onRendererAssetsLoaded(platform::Event& e);
    void disposeRenderer(RendererPtr& r);
    // The profile's grid rectangle into the scratch rectangle; false without profile or tree.
    bool readProfileRect(const worldengine::WorldObjectRenderer& r);
    [[nodiscard]] const worldengine::WorldObjectRenderer*
    pick(const worldengine::WorldObjectRenderer* given) const;

    int layerIndex_ = 0;
    platform::Rectangle result_;
    platform::Rectangle scratchRect_;
    platform::Point scratchPoint_;
};

} // namespace vess::entities
