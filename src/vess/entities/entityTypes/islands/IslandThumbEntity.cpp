/*
 * Gives an island a new picture renderer on each setScreen call and uses it both as the current
 * and as the non-zoomed renderer. The end of its load reaches onAssetLoaded directly or through
 * onThumbLoaded.
 */
#include "vess/entities/entityTypes/islands/IslandThumbEntity.h"

#include "vess/entities/entityTypes/islands/IslandThumbObjectRenderer.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/screens/WorldScreen.h"

namespace vess::entities::entityTypes::islands {

IslandThumbEntity::IslandThumbEntity(const std::string& islandKey, platform::XmlNode element)
    : IslandEntity(managers::islands::UserIslandManager::instance().getIslandInfo(islandKey), Bare{}),
      islandKey_(islandKey), _element(std::move(element)) {}

void IslandThumbEntity::setScreen(screens::WorldScreen* s, bool zoomed) {
    if (s != nullptr) {
        _screen = s->weak_from_this();
    }
    _zoomed = zoomed;
    auto thumb = worldengine::WorldObjectRenderer::create<IslandThumbObjectRenderer>(this, islandKey_);
    _renderer = thumb;
    _nonZoomedRenderer = thumb;
    // A load that ended during creation has already made its announcement, so a listener added now
    // would miss it.
    if (thumb->isLoaded()) {
        onAssetLoaded(); // its key named no safe folder: it failed at once
    } else {
        thumb->addEventListener(worldengine::WorldObjectRenderer::ASSET_LOADED, this,
                                &IslandThumbEntity::onThumbLoaded);
    }
    if (s != nullptr) {
        s->addWorldObject(thumb);
    }
}

void IslandThumbEntity::onThumbLoaded(platform::Event& e) {
    // A renderer from an earlier attachment may still report; its event is ignored.
    if (_renderer && e.target() == _renderer.get()) {
        onAssetLoaded();
    }
}

} // namespace vess::entities::entityTypes::islands
