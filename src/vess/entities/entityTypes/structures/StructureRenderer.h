#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}
namespace backend::VO {
class StructureTypeVO;
}

namespace vess::entities::entityTypes::structures {

class LightRenderer;
class SmokeRenderer;

// A building on a map: its kingdom look (zoomed) or its world-map look, from the building level's
// folder. On each arrival it turns the art's smoke markers into smoke renderers, takes the upgrade
// focus area, and counts the side renderers (smoke, lights) still loading; "AssetsFullyLoaded"
// comes whenever that count reaches exactly 0, and at once for an art without markers (so before
// "AssetsLoaded" then).
//
// The smoke renderers are shared with the screen the entity puts them on; one that has dispersed
// has already taken itself off and disposed itself while this list still names it.
class StructureRenderer final : public worldengine::WorldObjectRenderer {
public:
    using TypePtr = std::shared_ptr<const backend::VO::StructureTypeVO>;
    using SmokePtr = std::shared_ptr<SmokeRenderer>;

    static constexpr const char* STRUCTURES_FOLDER = "$CATALOG$/assets/structures/";
    static constexpr const char* SMOKE_FOLDER = "$CATALOG$/assets/world/effects/InkDisperse/$OS$/$SCALE$/";
    static constexpr const char* UPGRADE_LOCATION = "upgrade_location";
    static constexpr const char* INK_MARKER_PREFIX = "ink_";
    static constexpr int MAX_INK_MARKERS = 19;
    static constexpr const char* COLLISION_OVERLAY = "collision_overlay";
    static constexpr const char* TOGGLE_SUFFIX = "_1";
    static constexpr double WORLD_MAP_LIGHTS_SCALE = 0.125;

    // `entity` is not owned. Starts loading the "_1" look when `toggle` is set.
    StructureRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, TypePtr typevo, bool zoomed,
                      bool toggle = false);
    ~StructureRenderer() override;

    // The folder of the variant, `sub` appended to the type key; "" for a type whose keys are no
    // plain path segments (that load then fails through the failure path).
    [[nodiscard]] std::string getPath(const std::optional<std::string>& sub = std::nullopt) const;
    [[nodiscard]] static std::string pathFor(const backend::VO::StructureTypeVO* type, bool zoomed,
                                             const std::optional<std::string>& sub = std::nullopt);
    // The smoke goes; the new type's folder loads, unless a load is still in progress.
    void changeVo(TypePtr typevo);
    void showInkDisperseAnimation();
    // Null for a level-0 type; made on the first call, the same one after.
    std::shared_ptr<LightRenderer> createLightRenderer();
    [[nodiscard]] const std::vector<SmokePtr>& getSmokes() const { return _smokeRenderers; }
    [[nodiscard]] const std::shared_ptr<LightRenderer>& lightRenderer() const { return _lightRenderer; }
    // In the renderer's own coordinates; none before the first arrival with a tree.
    [[nodiscard]] const std::optional<platform::Rectangle>& getUpgradeFocusArea() const {
        return _upgradeFocusRect;
    }
    // The direct child of that name jumps to the label when it is a clip (a missing label: as the
    // clip has it); null when there is no tree or the child is no clip.
    std::shared_ptr<assets::data::AssetClip> playAnimation(const std::optional<std::string>& frameLabel,
                                                           const std::string& object_name);
    // To every clip among the root's direct children.
    void setLoopIdle(bool value);
    [[nodiscard]] bool zoomed() const { return _zoomed; }
    [[nodiscard]] bool isFullyLoaded() const { return smokeWaitingToLoaded == 0; }
    [[nodiscard]] const TypePtr& typeVO() const { return _typevo; }

    // "collision_overlay" when the active overlay of the building's controller shows something
    // there, else the base.
    [[nodiscard]] HitObject getGlobalPointContainer(const platform::Point& globalPoint) override;
    void dispose() override;

    // Side renderers still loading: -1 before the first arrival.
    int smokeWaitingToLoaded = -1;

protected:
    [[nodiscard]] std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader() override;
    void onAssetLoaded() override;

private:
    void createSmokeRenderers();
    void takeFocusArea();
    void onSideRendererFullyLoaded(platform::Event& e);
    void announceReady();
    void disposeSmokes();

    TypePtr _typevo;
    bool _zoomed;
    std::vector<SmokePtr> _smokeRenderers;
    std::shared_ptr<LightRenderer> _lightRenderer;
    std::optional<platform::Rectangle> _upgradeFocusRect;
};

} // namespace vess::entities::entityTypes::structures
