/*
 * Turns a building's type record into an asset path and, once that asset is loaded, replaces the
 * marker objects in it with separate smoke renderers. A second side renderer for the lights is
 * made on request. Both kinds report through one shared counter, and ASSET_FULLY_LOADED goes out
 * when that counter returns to zero, or at once when the asset has no markers. Listeners run
 * inside that dispatch and may dispose the renderer, so the disposed state is checked again
 * afterwards. Changing the type drops the old smokes and starts the load again.
 */
#include "vess/entities/entityTypes/structures/StructureRenderer.h"

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/core/MainLoop.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/structures/LightRenderer.h"
#include "vess/entities/entityTypes/structures/SmokeRenderer.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::entities::entityTypes::structures {

using assets::data::AssetClip;

namespace {

// Takes a side renderer off its screen's layer (or its parent) and disposes it.
void detachAndDispose(const std::shared_ptr<worldengine::WorldObjectRenderer>& r,
                      int layer = screens::WorldScreen::FOREGROUND_OBJECT) {
    if (auto* s = r->screen()) {
        s->removeWorldObject(r, layer);
    }
    // Checked after the screen removal, since a side renderer may hang on a parent without being
    // on a screen. The caller must hold its own reference through all three steps, which is why
    // the members are emptied into locals first.
    if (r->parent() != nullptr) {
        r->removeFromParent();
    }
    r->dispose();
}

} // namespace

// The base class is initialised before the members, so pathFor reads typevo before it is moved
// into _typevo.
StructureRenderer::StructureRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, TypePtr typevo,
                                     bool zoomed, bool toggle)
    : WorldObjectRenderer(
          key, entity,
          pathFor(typevo.get(), zoomed, toggle ? std::optional<std::string>(TOGGLE_SUFFIX) : std::nullopt)),
      _typevo(std::move(typevo)), _zoomed(zoomed) {
    loadEmptyConstructionPath_ = true;
}

StructureRenderer::~StructureRenderer() = default;

// For base "a", key "b" and sub "_c", if assetPath passes them unchanged, the result is the
// structures folder followed by a/b_c/$OS$/$SCALE$/ when zoomed, and a/b_c/$OS$/thumb_$SCALE$/
// otherwise. A missing type, base or key gives an empty path instead of a half-built one.
std::string StructureRenderer::pathFor(const backend::VO::StructureTypeVO* type, bool zoomed,
                                       const std::optional<std::string>& sub) {
    if (type == nullptr) {
        return {};
    }
    const std::string base =
        backend::VO::assetPath("", type->base_structure, "", "StructureTypeVO", "base_structure");
    const std::string key =
        backend::VO::assetPath("", backend::VO::Text(backend::VO::textOf(type->key) + sub.value_or("")), "",
                               "StructureTypeVO", "key");
    if (base.empty() || key.empty()) {
        return {};
    }
    return std::string(STRUCTURES_FOLDER) + base + "/" + key +
           (zoomed ? "/$OS$/$SCALE$/" : "/$OS$/thumb_$SCALE$/");
}

std::string StructureRenderer::getPath(const std::optional<std::string>& sub) const {
    return pathFor(_typevo.get(), _zoomed, sub);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> StructureRenderer::createLoader() {
    return std::make_shared<worldengine::loaders::WorldObjectAssetLoader>(true, true, true);
}

// The smokes stand where the old asset's markers were, so they go before the load; onAssetLoaded
// makes new ones. The type has to be set before getPath, which reads it. The path is the plain
// one, without the toggle suffix the constructor may have used.
void StructureRenderer::changeVo(TypePtr typevo) {
    disposeSmokes();
    _typevo = std::move(typevo);
    loadFromUrl(getPath());
}

void StructureRenderer::disposeSmokes() {
    // Copied first: a smoke's leaving may come back here through the screen.
    auto smokes = std::exchange(_smokeRenderers, {});
    for (const auto& smoke : smokes) {
        detachAndDispose(smoke);
    }
}

void StructureRenderer::showInkDisperseAnimation() {
    // Copied: a smoke that disperses at once leaves while the walk goes on.
    auto smokes = _smokeRenderers;
    for (const auto& smoke : smokes) {
        smoke->disperse();
    }
}

void StructureRenderer::onAssetLoaded() {
    if (!_zoomed) {
        pause();
    }
    // Runs before takeFocusArea, so markers are already out of the root when its bounds are
    // measured. With no markers, or with smokes that are all loaded at once, ASSET_FULLY_LOADED is
    // sent from inside this call, before the focus area is updated.
    createSmokeRenderers();
    if (isDisposed()) {
        return;
    }
    takeFocusArea();
    WorldObjectRenderer::onAssetLoaded();
}

void StructureRenderer::createSmokeRenderers() {
    smokeWaitingToLoaded = 0;
    const auto& root = rootObj();
    std::vector<std::shared_ptr<platform::gpu::DisplayObject>> markers;
    if (root) {
        // Markers are numbered from 1 without gaps: with 1, 2 and 4 present, the search stops at 3
        // and only two smokes are made.
        for (int n = 1; n <= MAX_INK_MARKERS; ++n) {
            auto marker = root->getChildByName(INK_MARKER_PREFIX + std::to_string(n));
            if (!marker) {
                break;
            }
            markers.push_back(std::move(marker));
        }
    }
    // All counted before any is made: a smoke answered at once from the cache must not find the
    // count at 0 while markers remain.
    smokeWaitingToLoaded = static_cast<int>(markers.size());
    for (const auto& marker : markers) {
        root->removeChild(marker.get());
        auto smoke = WorldObjectRenderer::create<SmokeRenderer>(parentEntity(), std::string(SMOKE_FOLDER));
        // The smoke is not a child of the root, so the marker's local place is converted by this
        // renderer's scale and position. A marker at x 10 under scale 0.5 with the renderer at x
        // 100 puts the smoke at 105; a marker scale of 2 becomes 1.
        smoke->setX(marker->x() * scaleX() + x());
        smoke->setY(marker->y() * scaleY() + y());
        smoke->setSkewX(marker->skewX());
        smoke->setSkewY(marker->skewY());
        smoke->setRotation(marker->rotation());
        smoke->setScaleX(marker->scaleX() * scaleX());
        smoke->setScaleY(marker->scaleY() * scaleY());
        _smokeRenderers.push_back(smoke);
        // A smoke that is already loaded has sent its event before a listener could be added, so
        // its answer is counted by hand.
        if (smoke->isLoaded()) {
            platform::Event e(ASSET_FULLY_LOADED);
            onSideRendererFullyLoaded(e);
        } else {
            smoke->addEventListener(ASSET_FULLY_LOADED, this, &StructureRenderer::onSideRendererFullyLoaded);
        }
        if (isDisposed()) {
            return;
        }
    }
    // Without smokes nothing would ever count down, so readiness is announced here. This also
    // covers a load that left no root.
    if (markers.empty()) {
        announceReady();
    }
}

void StructureRenderer::takeFocusArea() {
    const auto& root = rootObj();
    if (!root) {
        return; // a failed load keeps the area of before
    }
    // The location object only marks the area: its rectangle is copied and it is removed so that
    // it isn't drawn. Without one, the building's own bounds serve.
    if (auto location = root->getChildByName(UPGRADE_LOCATION)) {
        _upgradeFocusRect =
            platform::Rectangle{location->x(), location->y(), location->width(), location->height()};
        root->removeChild(location.get());
    } else {
        _upgradeFocusRect = getBounds(this);
    }
}

void StructureRenderer::onSideRendererFullyLoaded(platform::Event&) {
    if (isDisposed()) {
        return;
    }
    --smokeWaitingToLoaded;
    // The lights use the same counter, so lights requested after the building was ready take it
    // from 0 to 1 and back, and the event is sent again.
    if (smokeWaitingToLoaded == 0) {
        announceReady();
    }
}

void StructureRenderer::announceReady() {
    dispatchEventWith(ASSET_FULLY_LOADED);
    if (isDisposed() || managers::structures::PlayerStructureManager::instance().animationsActive()) {
        return;
    }
    // The pause is posted to the main loop instead of made here, because this can run in the
    // middle of onAssetLoaded. The weak pointer covers a renderer released before the task runs.
    std::weak_ptr<platform::gpu::DisplayObject> weak = weak_from_this();
    platform::MainLoop::instance().post([weak] {
        auto self = std::static_pointer_cast<StructureRenderer>(weak.lock());
        if (self && !self->isDisposed()) {
            self->pause();
        }
    });
}

// Gives null for a missing type or level 0, so callers must check. Otherwise the renderer is made
// once, returned hidden, and handed back unchanged on later calls.
std::shared_ptr<LightRenderer> StructureRenderer::createLightRenderer() {
    if (!_typevo || _typevo->level == 0) {
        return nullptr;
    }
    if (_lightRenderer) {
        return _lightRenderer;
    }
    const std::string base =
        backend::VO::assetPath("", _typevo->base_structure, "", "StructureTypeVO", "base_structure");
    const std::string key = backend::VO::assetPath("", _typevo->key, "", "StructureTypeVO", "key");
    const std::string path = base.empty() || key.empty() ? std::string()
                                                         : std::string(STRUCTURES_FOLDER) + base + "/" + key +
                                                               "_lights/$OS$/$SCALE$/";
    // Raised before the renderer is created, because a load that ends at once is counted down just
    // below; from 0 that would give -1 and miss the announcement.
    ++smokeWaitingToLoaded;
    _lightRenderer = WorldObjectRenderer::create<LightRenderer>(parentEntity(), path);
    if (_lightRenderer->isLoaded()) {
        // An empty path fails inside the constructor's load, before a listener could hear it.
        platform::Event e(ASSET_FULLY_LOADED);
        onSideRendererFullyLoaded(e);
    } else {
        _lightRenderer->addEventListener(ASSET_FULLY_LOADED, this,
                                         &StructureRenderer::onSideRendererFullyLoaded);
    }
    // The lights path has no thumb_ variant, so outside the zoomed view the same art is resized by
    // a constant.
    if (!_zoomed) {
        _lightRenderer->setScaleX(_lightRenderer->scaleX() * WORLD_MAP_LIGHTS_SCALE);
        _lightRenderer->setScaleY(_lightRenderer->scaleY() * WORLD_MAP_LIGHTS_SCALE);
    }
    _lightRenderer->setVisible(false);
    return _lightRenderer;
}

// Returns the clip it moved, or null when nothing is loaded, no child has that name, or the child
// is not an AssetClip.
std::shared_ptr<AssetClip> StructureRenderer::playAnimation(const std::optional<std::string>& frameLabel,
                                                            const std::string& object_name) {
    const auto& root = rootObj();
    if (!root) {
        return nullptr;
    }
    auto clip = std::dynamic_pointer_cast<AssetClip>(root->getChildByName(object_name));
    if (!clip) {
        return nullptr;
    }
    clip->gotoFrameByLabel(frameLabel.value_or(""), false);
    return clip;
}

// Reaches only the direct children present now. The value is not kept here, so a call before the
// load has no effect.
void StructureRenderer::setLoopIdle(bool value) {
    const auto& root = rootObj();
    if (!root) {
        return;
    }
    for (const auto& child : root->children()) {
        if (auto* clip = dynamic_cast<AssetClip*>(child.get())) {
            clip->setLoopIdle(value);
        }
    }
}

// The controller's overlay is tested first, so a point covered by both overlay and building counts
// as an overlay hit. Without a controller of this kind, an overlay or a hit on it, the building's
// own test decides.
StructureRenderer::HitObject StructureRenderer::getGlobalPointContainer(const platform::Point& globalPoint) {
    if (parentEntity() != nullptr) {
        auto controller = std::dynamic_pointer_cast<fsm::gameplaycontrollers::BaseGameplayController>(
            parentEntity()->gameplayController());
        auto overlay = controller ? controller->overlay() : nullptr;
        auto shown = overlay ? overlay->displayObject() : nullptr;
        if (shown && !std::holds_alternative<std::monostate>(shown->getGlobalPointContainer(globalPoint))) {
            return std::string(COLLISION_OVERLAY);
        }
    }
    return WorldObjectRenderer::getGlobalPointContainer(globalPoint);
}

void StructureRenderer::dispose() {
    if (isDisposed()) {
        return;
    }
    // The base goes first, so that callbacks set off by the leaving side renderers find this one
    // disposed and return early.
    WorldObjectRenderer::dispose();
    disposeSmokes();
    if (_lightRenderer) {
        auto lights = std::exchange(_lightRenderer, nullptr);
        detachAndDispose(lights);
    }
}

} // namespace vess::entities::entityTypes::structures
