/*
 * Loads an island's animation folder, holds it still, and answers taps. Once ready, the whole
 * renderer is paused; `handleClick` then either asks the effects manager for a ground effect or
 * plays the one tapped clip.
 */
#include "vess/entities/entityTypes/islands/InteractiveEntity.h"

#include "assets/data/AssetClip.h"
#include "backend/VO/ValueText.h"
#include "vess/entities/entityTypes/effects/EffectEntity.h"
#include "vess/entities/entityTypes/effects/EffectsManager.h"

namespace vess::entities::entityTypes::islands {

InteractiveEntity::InteractiveEntity(std::string islandKey) : _islandKey(std::move(islandKey)) {}

std::string InteractiveEntity::pathFor(const std::string& islandKey) {
    return backend::VO::assetPath(worldengine::WorldObjectRenderer::ANIMATIONS_FOLDER,
                                  backend::VO::Text(islandKey), "/$OS$/$SCALE$/", "InteractiveEntity",
                                  "islandKey");
}

WorldObjectEntity::RendererPtr InteractiveEntity::createZoomedRenderer() {
    // A renderer may be asked for more than once; the flag keeps it to one subscription for the
    // entity's life.
    if (!listening_) {
        listening_ = true;
        addEventListener(ENTITY_READY, this, &InteractiveEntity::onEntityReady);
    }
    auto r = worldengine::WorldObjectRenderer::create(this, pathFor(_islandKey));
    if (!r->isLoaded() && r->url().empty()) {
        r->loadFromUrl(""); // no safe folder: the failure path, not a wait for good
    }
    return r;
}

void InteractiveEntity::onEntityReady(platform::Event&) {
    if (_renderer) {
        _renderer->pause();
    }
}

bool InteractiveEntity::handleClick(const HitObject& hit, const platform::Point* position) {
    // A hit that holds a string is a ground profile's name, such as "collision_water"; any other
    // hit is looked up as part of the art. Without a position the effect is made with none, and
    // its renderer's x and y are left alone.
    if (const auto* profile = std::get_if<std::string>(&hit)) {
        createEffect(*profile,
                     position != nullptr ? std::optional<platform::Point>(*position) : std::nullopt);
        return false;
    }
    // A hit with no animated clip around it gives null here, and the tap does nothing.
    if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(getAnimatedParent(hit))) {
        clip->play(false, true);
    }
    return false;
}

std::shared_ptr<effects::EffectEntity>
InteractiveEntity::createEffect(const std::string& effectName, std::optional<platform::Point> position) {
    // The effect goes on the screen this entity is on. The result may be null, which `handleClick`
    // ignores.
    return effects::EffectsManager::instance().createEffect(effectName, position, screen());
}

} // namespace vess::entities::entityTypes::islands
