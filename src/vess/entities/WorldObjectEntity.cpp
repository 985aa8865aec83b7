/*
 * Ties a map object to its renderers, its screen, its controller and its selection effect.
 * setScreen drives everything: it makes or disposes the renderer of one mode, makes it current,
 * puts it on the screen and, at once or when its assets arrive, leads to onAssetLoaded, which
 * refreshes the controller and announces the entity. The bounds calls work on the current renderer
 * unless given another, and share two rectangles that each call may overwrite. The selection
 * effect is placed from those bounds and lives in the map container, the renderer's grandparent.
 */
#include "vess/entities/WorldObjectEntity.h"

#include "assets/data/AssetObject.h"
#include "r51/assetdata/data/AssetData.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/screens/WorldScreen.h"
#include "vess/worldengine/clickHandlers/IWorldObjectClickHandler.h"
#include "vess/worldengine/effects/WorldParticleEffect.h"

namespace vess::entities {

using worldengine::WorldObjectRenderer;

WorldObjectEntity::WorldObjectEntity() = default;

WorldObjectEntity::~WorldObjectEntity() = default;

screens::WorldScreen* WorldObjectEntity::screen() const {
    // The lock lasts only for this expression, so the returned pointer does not keep the screen
    // alive.
    return static_cast<screens::WorldScreen*>(_screen.lock().get());
}

void WorldObjectEntity::setScreen(screens::WorldScreen* screen, bool zoomed) {
    RendererPtr& mode = zoomed ? _zoomedRenderer : _nonZoomedRenderer;
    // A renderer already made for the mode is reused, so switching between modes does not build
    // the picture again.
    if (screen != nullptr && !mode) {
        mode = zoomed ? createZoomedRenderer() : createNonZoomedRenderer();
    } else if (screen == nullptr) {
        // The selection effect stands in the map container this renderer leaves with it: kept,
        // it would stay in a map nobody shows again (a later show only moves it) with its texture.
        if (_selectionEffect && mode && mode->parent() != nullptr &&
            _selectionEffect->parent() == mode->parent()->parent()) {
            removeSelectionEffect();
        }
        zoomed ? disposeZoomedRenderer() : disposeNonZoomedRenderer();
    }
    // `mode` refers to the member, so after a detach it is null here, and the entity has no
    // current renderer even if the other mode's is still kept.
    _renderer = mode;
    if (screen != nullptr) {
        _screen = screen->weak_from_this();
    } else {
        _screen.reset();
    }
    _zoomed = zoomed;
    if (_renderer) {
        // Set before the screen receives the renderer, so that addWorldObject finds the current
        // layer on it.
        _renderer->setLayerIndex(layerIndex());
        if (screen != nullptr) {
            screen->addWorldObject(_renderer);
        }
        // A renderer that has already loaded may raise no further event, so the entity is
        // announced directly.
        if (_renderer->isLoaded()) {
            onAssetLoaded();
        } else {
            // By owner identity: once per renderer, however often it is attached; it stays for
            // the renderer's later loads.
            _renderer->addEventListener(WorldObjectRenderer::ASSET_LOADED, this,
                                        &WorldObjectEntity::onRendererAssetsLoaded);
        }
    }
    // Runs on a detach too, and then hands the handler null, so that it does not keep a pointer to
    // the disposed renderer.
    if (_clickHandler) {
        _clickHandler->rendererChanged(_renderer.get());
    }
}

void WorldObjectEntity::onRendererAssetsLoaded(platform::Event& e) {
    // Only the renderer of the current mode announces the entity; a kept one of the other mode
    // that loads again is not what the entity shows.
    if (_renderer && e.target() == _renderer.get()) {
        onAssetLoaded();
    }
}

void WorldObjectEntity::disposeRenderer(RendererPtr& r) {
    if (!r) {
        return;
    }
    // `r` is the member itself. The local copy keeps the renderer alive while the slot is cleared
    // first, and the screen lets go of it before it is disposed.
    auto held = r;
    r.reset();
    if (auto* s = held->screen()) {
        s->removeWorldObject(held);
    }
    held->dispose();
}

void WorldObjectEntity::disposeZoomedRenderer() {
    disposeRenderer(_zoomedRenderer);
}

void WorldObjectEntity::disposeNonZoomedRenderer() {
    disposeRenderer(_nonZoomedRenderer);
}

void WorldObjectEntity::onAssetLoaded() {
    if (_gameplayCtrl) {
        // The controller refreshes first, so listeners to ENTITY_READY meet an entity that is
        // already up to date.
        _gameplayCtrl->screenRefreshed();
    }
    dispatchEventWith(ENTITY_READY);
}

void WorldObjectEntity::destroy() {
    for (auto* r : {&_zoomedRenderer, &_nonZoomedRenderer}) {
        if (*r) {
            (*r)->dispose();
            r->reset();
        }
    }
    // _renderer only shares one of the two renderers disposed above, so it is released without a
    // second dispose.
    _renderer.reset();
    removeSelectionEffect();
}

const WorldObjectRenderer* WorldObjectEntity::pick(const WorldObjectRenderer* given) const {
    return given != nullptr ? given : _renderer.get();
}

bool WorldObjectEntity::readProfileRect(const WorldObjectRenderer& r) {
    const auto name = getCollisionSpaceName();
    if (!name || !r.rootObj()) {
        return false;
    }
    const auto& record = r.rootObj()->assetData();
    if (record) {
        auto it = record->_collisionData.find(*name);
        if (it != record->_collisionData.end() && it->second && it->second->_contourData) {
            const auto& grid = *it->second->_contourData;
            // The grid counts cells, so its size is scaled to the renderer's own units: 10 columns
            // with a pixelGridSize of 8 starting at x 5 cover 5 to 85.
            scratchRect_ = {it->second->_contourStartX, it->second->_contourStartY,
                            double(grid.columns) * grid.pixelGridSize,
                            double(grid.rows) * grid.pixelGridSize};
        }
    }
    // A record without that profile converts what the scratch rectangle held before.
    return true;
}

const platform::Rectangle& WorldObjectEntity::getBounds(const WorldObjectRenderer* given) {
    const auto* r = pick(given);
    if (r == nullptr) {
        return result_;
    }
    if (readProfileRect(*r)) {
        const platform::Point tl = r->localToGlobal({scratchRect_.x, scratchRect_.y});
        const platform::Point br =
            r->localToGlobal({scratchRect_.x + scratchRect_.width, scratchRect_.y + scratchRect_.height});
        // Taking the size from the two converted corners brings in the renderer's scale: a profile
        // 80 wide shown at half size gives a width of 40.
        result_ = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    } else {
        result_ = r->getBounds(nullptr);
    }
    return result_;
}

const platform::Rectangle& WorldObjectEntity::getLocalBounds(const WorldObjectRenderer* given) {
    const auto* r = pick(given);
    if (r == nullptr) {
        return result_;
    }
    // Either parent may be absent while the renderer is off the map. A profile is then answered in
    // stage coordinates, and without a profile the previous result stands.
    const platform::gpu::DisplayObject* grandparent =
        r->parent() != nullptr ? static_cast<const platform::gpu::DisplayObject*>(r->parent()->parent())
                               : nullptr;
    if (readProfileRect(*r)) {
        auto toLocal = [&](double x, double y) {
            const platform::Point g = r->localToGlobal({x, y});
            return grandparent != nullptr ? grandparent->globalToLocal(g) : g;
        };
        const platform::Point tl = toLocal(scratchRect_.x, scratchRect_.y);
        const platform::Point br =
            toLocal(scratchRect_.x + scratchRect_.width, scratchRect_.y + scratchRect_.height);
        result_ = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    } else if (grandparent != nullptr) {
        result_ = r->getBounds(grandparent);
    }
    return result_;
}

bool WorldObjectEntity::handleClick(const HitObject&, const platform::Point*) {
    return true;
}

bool WorldObjectEntity::handleRollOver(const HitObject&, const platform::Point*) {
    return true;
}

std::shared_ptr<platform::gpu::DisplayObject>
WorldObjectEntity::getAnimatedParent(const HitObject& hit) const {
    const auto* part = std::get_if<std::shared_ptr<platform::gpu::DisplayObject>>(&hit);
    if (part == nullptr || !*part || !_renderer || !_renderer->rootObj()) {
        return nullptr;
    }
    const platform::gpu::DisplayObject* root = _renderer->rootObj().get();
    platform::gpu::DisplayObject* o = part->get();
    // Climbs until the part is a direct child of the root. A part from another tree, or the root
    // itself, runs out of parents and gives null.
    while (o != nullptr && o->parent() != root) {
        o = o->parent();
    }
    return o != nullptr ? o->shared_from_this() : nullptr;
}

void WorldObjectEntity::showSelectionEffectOnEntity() {
    using datatypes::VessAssetDescriptorEnum;
    if (!_selectionEffect) {
        _selectionEffect =
            worldengine::effects::WorldParticleEffect::create<worldengine::effects::WorldParticleEffect>(
                VessAssetDescriptorEnum::circleFlowingUpwardsPex(), VessAssetDescriptorEnum::circlePNG());
        // The effect joins the map container only at its making, and only if the renderer is
        // already on a screen; later calls just resize and move it.
        if (_renderer && _renderer->screen() != nullptr && _renderer->parent() != nullptr &&
            _renderer->parent()->parent() != nullptr) {
            _selectionEffect->applyEffect(*_renderer->parent()->parent(), 0, 0);
        }
    }
    // Copied, since the next bounds call overwrites the entity's rectangle. For bounds at 100, 40
    // sized 80 by 60, the effect gets a half width of 40 and stands at 140, 85: centred, three
    // quarters of the way down.
    const platform::Rectangle b = getLocalBounds();
    _selectionEffect->setBounds(static_cast<int>(b.width / 2), -1);
    _selectionEffect->updatePosition(b.x + b.width / 2, b.y + b.height * 3 / 4);
}

void WorldObjectEntity::removeSelectionEffect() {
    if (_selectionEffect) {
        _selectionEffect->dispose();
        // Clearing the pointer makes a repeated call harmless and lets the next show make a new
        // effect in the container of that moment.
        _selectionEffect.reset();
    }
}

} // namespace vess::entities
