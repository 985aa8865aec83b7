/*
 * Routes a pointer position to map entities in two steps: the tree narrows them to those whose
 * stored rectangle holds the point, then each renderer tests the point exactly. Registration fills
 * the tree, at once for a loaded renderer or from a load listener kept in `pending_`. Taps and
 * hovering share one route and differ in the entity method called and in the ground sounds, which
 * only taps play.
 */
#include "vess/worldengine/collision/HitTestHandler.h"

#include <algorithm>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Stage.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/viz/VIZManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::worldengine::collision {

namespace {

// The class name without its namespaces, as the trace names it.
std::string classNameOf(const entities::WorldObjectEntity& entity) {
    std::string name = platform::demangle(typeid(entity).name());
    // For "a::b::C" the last "::" is at index 4, so the name starts at 6 and is "C".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

const std::map<std::string, std::string>& HitTestHandler::groundSounds() {
    static const std::map<std::string, std::string> sounds = {
        {"collision_water", SOUND_WATER}, {"collision_ground", SOUND_DIRT}, {"collision_grass", SOUND_GRASS}};
    return sounds;
}

HitTestHandler::HitTestHandler(const std::shared_ptr<platform::gpu::DisplayObject>& refContainer)
    : _refContainer(refContainer) {
    auto& audio = audio::AudioManager::instance();
    for (const auto& [profile, sound] : groundSounds()) {
        audio.CreateAudio(sound);
    }
}

HitTestHandler::~HitTestHandler() = default;

void HitTestHandler::registerRenderer(const std::shared_ptr<WorldObjectRenderer>& renderer) {
    if (!renderer) {
        return;
    }
    if (renderer->isLoaded()) {
        enter(*renderer);
        return;
    }
    // Held weakly, so that waiting for the load does not itself keep the renderer alive.
    std::weak_ptr<WorldObjectRenderer> weak = renderer;
    const WorldObjectRenderer* key = renderer.get();
    pending_[key] =
        renderer->addEventListener(WorldObjectRenderer::ASSET_LOADED, [this, weak, key](platform::Event&) {
            // Copied out first: dropping the registration drops this listener too.
            HitTestHandler* self = this;
            const WorldObjectRenderer* k = key;
            auto r = weak.lock();
            self->pending_.erase(k);
            if (r) {
                self->enter(*r);
            }
        });
}

void HitTestHandler::enter(WorldObjectRenderer& renderer) {
    if (!renderer.rootObj() || renderer.parentEntity() == nullptr) {
        return;
    }
    // An entity not held by a shared pointer cannot be kept by the tree.
    EntityPtr entity = renderer.parentEntity()->weak_from_this().lock();
    if (!entity) {
        return;
    }
    auto container = _refContainer.lock();
    const platform::Rectangle rect = renderer.getBoundsWithCollision(container.get());
    // This must be the same rectangle the tree gets below, since a removal searches the tree by
    // it.
    _boundsMap[entity.get()] = {entity, rect};
    _collisonTree.insert(rect, entity);
}

void HitTestHandler::unregisterRenderer(const WorldObjectRenderer& renderer) {
    // The address serves only as a key here; erasing does nothing when no load is awaited.
    pending_.erase(&renderer);
    auto it = _boundsMap.find(renderer.parentEntity());
    if (it != _boundsMap.end()) {
        (void)_collisonTree.remove(it->second.second, it->second.first);
    }
}

std::optional<platform::Rectangle> HitTestHandler::boundsOf(const entities::WorldObjectEntity* entity) const {
    auto it = _boundsMap.find(entity);
    if (it == _boundsMap.end()) {
        return std::nullopt;
    }
    return it->second.second;
}

void HitTestHandler::restartSound(const std::string& name) {
    auto& audio = audio::AudioManager::instance();
    auto object = audio.getAudioObject(name, audio::AudioConstants::SOUND);
    if (object && object->IsPlaying()) {
        audio.Stop(name);
    }
    audio.Play(name);
}

template <class Offer>
void HitTestHandler::route(const platform::gpu::Touch& touch, bool sounds, Offer offer) {
    auto container = _refContainer.lock();
    if (!container) {
        return;
    }
    if (auto* stage = container->stage()) {
        stage->setPointerShape("arrow");
    }
    // Both forms are needed: the renderers test the global point, while the tree and the entities
    // get the container's coordinates, in which the rectangles were stored.
    const platform::Point global{touch.globalX, touch.globalY};
    const platform::Point local = container->globalToLocal(global);
    std::vector<EntityPtr> candidates;
    _collisonTree.searchPoint(local.x, local.y, candidates);
    // Stable: equal layer indices keep the tree's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const EntityPtr& a, const EntityPtr& b) {
        // Higher layers come first: indices 2, 5, 5 are offered as 5, 5, 2.
        return a->layerIndex() > b->layerIndex();
    });
    // A local copy, still readable once the handler is destroyed; reading the member itself after
    // an answer would touch freed memory.
    const std::weak_ptr<bool> alive = alive_;
    // The list holds shared pointers of its own, so an answer that registers or unregisters
    // renderers changes neither this loop nor the lifetime of the entities in it.
    for (const auto& entity : candidates) {
        WorldObjectRenderer::HitObject hit;
        if (const auto& renderer = entity->renderer()) {
            hit = renderer->getGlobalPointContainer(global);
        } else {
            viz::VIZManager::instance().Trace({NULL_RENDERER_TRACE + classNameOf(*entity)});
        }
        if (std::holds_alternative<std::monostate>(hit)) {
            continue;
        }
        // Played before the entity is offered the hit, so the sound restarts whether or not the
        // entity takes the tap. Hits that are not strings, and names outside the map, stay silent.
        if (sounds) {
            if (const auto* name = std::get_if<std::string>(&hit)) {
                auto sound = groundSounds().find(*name);
                if (sound != groundSounds().end()) {
                    restartSound(sound->second);
                }
            }
        }
        const bool goOn = offer(*entity, hit, local);
        // After the answer no member may be used until this check has passed. An entity that
        // returns true lets the next one below be offered the same point.
        if (!goOn || alive.expired()) {
            return;
        }
    }
}

void HitTestHandler::handleTouch(const platform::gpu::Touch& touch) {
    route(touch, true,
          [](entities::WorldObjectEntity& e, const WorldObjectRenderer::HitObject& hit,
             const platform::Point& local) { return e.handleClick(hit, &local); });
}

void HitTestHandler::handleRollOver(const platform::gpu::Touch& touch) {
    // Hovering passes false for the sounds, since it would otherwise restart them as the pointer
    // moves over the ground.
    route(touch, false,
          [](entities::WorldObjectEntity& e, const WorldObjectRenderer::HitObject& hit,
             const platform::Point& local) { return e.handleRollOver(hit, &local); });
}

} // namespace vess::worldengine::collision
