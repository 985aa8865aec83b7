#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/Sprite.h"
#include "vess/worldengine/LoadStatusEnum.h"

namespace platform::gpu {
class Quad;
class QuadBatch;
} // namespace platform::gpu
namespace assets::data {
class AssetObject;
}
namespace assets::loader {
class ObjectAssetLoader;
}
namespace r51::assetdata::data {
class AssetData;
}
namespace vess::entities {
class WorldObjectEntity;
}
namespace vess::screens {
class WorldScreen;
}

namespace vess::worldengine {

// The display object of everything on a map screen: it loads one bundle folder (or one named symbol
// of it), shows its tree, and answers the map's questions: loaded or not, where, and what lies
// under a tap.
//
// Made only through create<T>(...): the constructor's load calls members a subclass overrides
// (loadFromUrl, createLoader, renderObject), and a base constructor would reach only the base's
// versions. The factory starts the load once the most-derived constructor has returned, so a
// subclass has its settings in place first. A subclass takes the key first:
//
//     class IslandRenderer : public WorldObjectRenderer {
//     public:
//         IslandRenderer(ConstructionKey key, entities::WorldObjectEntity* e, std::string path)
//             : WorldObjectRenderer(key, e, std::move(path)) { /* settings the load needs */ }
//     };
//     auto r = WorldObjectRenderer::create<IslandRenderer>(entity, path);
//
// The loader calls back through a weak handle, possibly before loadFromUrl returns. A renderer
// disposed by a listener of its own "AssetsLoaded" lives through that dispatch (the caller of the
// dispatch holds it) and does nothing more after it.
class WorldObjectRenderer : public platform::gpu::Sprite {
protected:
    class ConstructionKey {
        friend class WorldObjectRenderer;
        explicit ConstructionKey() = default;
    };

public:
    // What lies under a point: nothing, a collision profile's name, or the picture part hit.
    using HitObject =
        std::variant<std::monostate, std::string, std::shared_ptr<platform::gpu::DisplayObject>>;

    static constexpr const char* ISLANDS_FOLDER = "$CATALOG$/assets/islands/";
    static constexpr const char* ANIMATIONS_FOLDER = "$CATALOG$/assets/animations/";
    static constexpr const char* WORLD_FOLDER = "$CATALOG$/assets/world/";
    static constexpr const char* EFFECTS_FOLDER = "$CATALOG$/assets/effects/";
    static constexpr const char* WORLD_EFFECTS_FOLDER = "$CATALOG$/assets/world/effects/";
    static constexpr const char* WORLD_BACKGROUND_FOLDER = "$CATALOG$/assets/world/background/";
    static constexpr const char* SMOOTHING_AUTO = "smoothingAuto";
    static constexpr const char* SMOOTHING_ON = "smoothingOn";
    static constexpr const char* SMOOTHING_OFF = "smoothingOff";
    static constexpr const char* ASSET_LOADED = "AssetsLoaded";
    static constexpr const char* ASSET_FULLY_LOADED = "AssetsFullyLoaded";
    static constexpr double NOT_READY_QUAD_SIZE = 200;
    static constexpr std::uint32_t NOT_READY_QUAD_COLOR = 0xFF2222;

    // Draws every collision grid over the picture after each load.
    static inline bool SHOW_COLLISION_RENDERING = false;
    // The grid colours of the debug drawing; other profile names get a random colour.
    static const std::map<std::string, std::uint32_t>& collisionColors();

    template <class T = WorldObjectRenderer, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<WorldObjectRenderer, T>, "create makes world object renderers");
        auto renderer = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<WorldObjectRenderer&>(*renderer).runConstructorSteps();
        return renderer;
    }

    // `entity` is not owned (the entity owns its renderers); an empty path loads nothing yet.
    explicit WorldObjectRenderer(ConstructionKey, entities::WorldObjectEntity* entity = nullptr,
                                 std::string path = {});
    ~WorldObjectRenderer() override;

    // Loads the folder's root record. Ignored while a load runs. An empty path fails at once.
    virtual void loadFromUrl(const std::string& path);
    // Loads one named symbol of the folder. Ignored while a load runs.
    virtual void initialize(const std::string& symbol, const std::string& url, bool loadFromAtf = true);

    [[nodiscard]] bool isLoaded() const {
        return loadStatus_ == LoadStatusEnum::LOADED || loadStatus_ == LoadStatusEnum::LOAD_FAILED;
    }
    [[nodiscard]] int loadStatus() const { return loadStatus_; }
    // The folder URL of the last load.
    [[nodiscard]] const std::string& url() const { return urlPath_; }
    // The entity drawn, or null; not owned.
    [[nodiscard]] entities::WorldObjectEntity* parentEntity() const { return parentEntity_; }
    // The sort key inside a screen layer.
    [[nodiscard]] int layerIndex() const { return layerIndex_; }
    void setLayerIndex(int value) { layerIndex_ = value; }
    // The tree of the last successful load; null before, and after a failed load.
    [[nodiscard]] const std::shared_ptr<assets::data::AssetObject>& rootObj() const { return rootObj_; }
    [[nodiscard]] int forcedWidth() const { return forcedWidth_; }
    [[nodiscard]] int forcedHeight() const { return forcedHeight_; }
    [[nodiscard]] const std::string& smoothingSetting() const { return smoothing_; }
    [[nodiscard]] double getScaleFactor() const { return scaleFactor_; }

    // The screen holding the renderer; set and cleared by the screen. Not owned.
    [[nodiscard]] screens::WorldScreen* screen() const { return screen_; }
    void setScreen(screens::WorldScreen* s) { screen_ = s; }

    // Stops every clip of the tree.
    void pause();
    // Plays every clip of the tree once from its first frame.
    void resume();
    // A yellow glow on the tree, and off again; nothing without a tree.
    void addFilter();
    void removeFilter();

    // The bounds for the tap index, in `container`'s space, widened by the collision grids.
    [[nodiscard]] platform::Rectangle
    getBoundsWithCollision(const platform::gpu::DisplayObject* container) const;
    // What lies under a point of stage space: profiles first, then the picture's contour grids.
    [[nodiscard]] virtual HitObject getGlobalPointContainer(const platform::Point& globalPoint);
    [[nodiscard]] virtual bool isHitObjCollisionProfile(const HitObject& hit) const {
        return std::holds_alternative<std::string>(hit);
    }

    // Layout coordinates are of the 2x design.
    virtual void setPosition(double x, double y);
    // Sizes the renderer now and again after every load.
    virtual void setDimensionsFromXML(double width, double height);
    // A child of `root` (the renderer when null) of that name; depth first when recursive.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject>
    getChildForName(const std::string& name, bool recursive = false,
                    const platform::gpu::DisplayObjectContainer* root = nullptr) const;
    virtual void setSmoothingSetting(const std::string& setting);

    // Ends the renderer in any state: its pictures, the failure quad and both loaders go.
    void dispose() override;
    [[nodiscard]] bool isDisposed() const { return disposed_; }

protected:
    virtual void onStage() {}
    virtual void onStageLost() {}
    [[nodiscard]] virtual bool isWeakReferenceAsset() const { return true; }
    [[nodiscard]] virtual std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader();
    // Ends a failed load: log, quad, status, "AssetsLoaded".
    virtual void onFailure();
    // Adds the failure quad at the origin; with one already shown it is only moved on top.
    virtual void showAssetNotReadyQuad();
    // Builds and shows the loaded tree. An override calls this first, then works on rootObj(); when
    // it returns, "AssetsLoaded" has been dispatched (check isDisposed() before going on).
    virtual void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord);
    // Forced size, then "AssetsLoaded".
    virtual void onAssetLoaded();
    // Widens `rect` (own space) to hold every collision grid of the tree's record.
    virtual void addCollisionBounds(platform::Rectangle& rect) const;

    // A subclass that loads in its own way (not through loadFromUrl) marks the load's steps.
    void setLoadStatus(int status) { loadStatus_ = status; }
    void setUrl(const std::string& url) { urlPath_ = url; }

    // Set by a subclass whose constructor path comes from records: an empty one (a record that
    // names no safe folder) then fails through the failure path instead of waiting for a load.
    bool loadEmptyConstructionPath_ = false;

private:
    void runConstructorSteps();
    void startLoad(std::shared_ptr<assets::loader::ObjectAssetLoader> loader, const std::string& url);
    // A new load begins: the shown picture and its loader become the previous pair.
    void keepShownPictureAsPrevious();
    void drawCollisionGrids();

    // Not owned: the entity owns its renderers and outlives them.
    entities::WorldObjectEntity* parentEntity_ = nullptr;
    int layerIndex_ = 0;
    std::string urlPath_;
    std::shared_ptr<assets::loader::ObjectAssetLoader> loader_;
    // The loader of the picture still shown from an earlier load, until a new load succeeds.
    std::shared_ptr<assets::loader::ObjectAssetLoader> oldLoader_;
    int loadStatus_ = LoadStatusEnum::NOT_LOADED;
    // Half the device's content scale factor.
    double scaleFactor_ = 1;
    std::string constructionPath_;
    std::shared_ptr<assets::data::AssetObject> rootObj_;
    // The picture of an earlier load still on display while a newer load runs or after it failed.
    std::shared_ptr<assets::data::AssetObject> previousObj_;
    std::shared_ptr<platform::gpu::Quad> notReadyQuad_;
    std::shared_ptr<platform::gpu::QuadBatch> collisionBatch_;
    std::string smoothing_ = SMOOTHING_AUTO;
    int forcedWidth_ = -1;
    int forcedHeight_ = -1;
    screens::WorldScreen* screen_ = nullptr;
    bool disposed_ = false;
    platform::ScopedListener addedToStage_;
    platform::ScopedListener removedFromStage_;
};

} // namespace vess::worldengine
