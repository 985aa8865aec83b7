/*
 * Plays a short picture from an effect name and ends itself exactly once. Attaching the entity
 * asks for a renderer; `createRenderer` subscribes to readiness before loading the folder,
 * `onEntityReady` starts the clips, and `complete` detaches and announces the end. `completed_`
 * ties the last two together: once set, later ready events and clip endings do nothing.
 */
#include "vess/entities/entityTypes/effects/EffectEntity.h"

#include <memory>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/events/Event.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/viz/VIZManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::entities::entityTypes::effects {

using worldengine::WorldObjectRenderer;

EffectEntity::EffectEntity(std::string effectName, std::optional<platform::Point> position)
    : effectName_(std::move(effectName)), position_(position) {
    setLayerIndex(LAYER_INDEX);
}

// An exact match by content: "collision_dust" would find nothing, while "collision_ground" gives
// "DustTouch". The effects manager uses the empty result to refuse a name before it makes an
// entity.
std::optional<std::string> EffectEntity::folderFor(const std::string& effectName) {
    if (effectName == EFFECT_GRASS) {
        return FOLDER_GRASS;
    }
    if (effectName == EFFECT_DUST) {
        return FOLDER_DUST;
    }
    if (effectName == EFFECT_WATER) {
        return FOLDER_WATER;
    }
    return std::nullopt;
}

std::string EffectEntity::folderPath(const std::string& folder) {
    return std::string(WorldObjectRenderer::EFFECTS_FOLDER) + FOLDER_MAIN + "/" + folder + "/$OS$/$SCALE$/";
}

WorldObjectEntity::RendererPtr EffectEntity::createRenderer() {
    addEventListener(ENTITY_READY, this, &EffectEntity::onEntityReady);
    const auto folder = folderFor(effectName_);
    // An unknown name is only traced: a renderer is still made and returned.
    if (!folder) {
        viz::VIZManager::instance().Trace({"Uknown effect"});
    }
    auto r = WorldObjectRenderer::create(this, folderPath(folder.value_or("")));
    // Read once, when the renderer is made; a later `setPosition` does not move a renderer that
    // exists already.
    if (position_) {
        // Exactly there in the layer's space: effects take no layout scaling.
        r->setX(position_->x);
        r->setY(position_->y);
    }
    return r;
}

void EffectEntity::onEntityReady(platform::Event&) {
    if (completed_) {
        return;
    }
    clipListeners_.clear();
    std::vector<std::shared_ptr<assets::data::AssetClip>> clips;
    if (_renderer && _renderer->rootObj()) {
        _renderer->rootObj()->iterate([&](assets::data::AssetObject& node) {
            if (auto* clip = dynamic_cast<assets::data::AssetClip*>(&node)) {
                // Shared ownership, so the clips outlive the loops below even if the first ending
                // lets go of the renderer.
                clips.push_back(std::static_pointer_cast<assets::data::AssetClip>(clip->shared_from_this()));
            }
        });
    }
    if (clips.empty()) {
        // A failed folder (the failure quad) or a still picture: nothing would ever end it.
        complete();
        return;
    }
    // Weak, so that a clip's listener does not keep the effect alive.
    std::weak_ptr<WorldObjectEntity> self = weak_from_this();
    // Every listener is in place before any clip starts, so an ending inside `play` is still
    // heard.
    for (const auto& clip : clips) {
        clipListeners_.emplace_back(
            clip->addEventListener(platform::gpu::Event::COMPLETE, [self](platform::Event&) {
                if (auto me = self.lock()) {
                    static_cast<EffectEntity&>(*me).complete();
                }
            }));
    }
    // Clips are made stopped, and nothing else starts them: each plays once.
    for (const auto& clip : clips) {
        clip->play(false, true);
    }
}

void EffectEntity::complete() {
    if (completed_) {
        return;
    }
    // Set before the detachment and the announcement, so a call that comes back here from either
    // returns at once.
    completed_ = true;
    auto keep = shared_from_this(); // the manager may let go of the effect when it hears the end
    clipListeners_.clear();
    const bool islandShown =
        managers::islands::UserIslandManager::instance().activeIslandMapKey().has_value();
    // Detached before the announcement: the manager drops the effect on that event without
    // destroying it.
    setScreen(nullptr, islandShown);
    dispatchEventWith(EFFECT_COMPLETED);
}

} // namespace vess::entities::entityTypes::effects
