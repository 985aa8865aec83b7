/*
 * Answers the revisits' requests against the island map on screen, looked up through the view
 * manager each time. Night, the zoom and the island's key go through that map, while the lights go
 * straight to the building entities the structure manager holds for an island. With no island map
 * on screen the map calls do nothing, except that a waiting callback still runs.
 */
#include "vess/screens/map/RevisitIslandScreen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/ui/stage3DEffects/KingdomCompleteConfettiEffect.h"

namespace vess::screens::map {

namespace {
// Null when there is no current view or it has no island map, so each caller tests the result.
std::shared_ptr<IslandMap> islandMapOnScreen() {
    const auto& view = r51core::ui::ViewManager::instance().currentView();
    return view ? view->getScreenByClass<IslandMap>() : nullptr;
}
} // namespace

std::optional<std::string> RevisitIslandScreen::islandOnScreen() const {
    const auto map = islandMapOnScreen();
    const auto& type = map ? map->islandType() : nullptr;
    return type ? std::optional<std::string>(backend::VO::textOf(type->key)) : std::nullopt;
}

// With a backdrop, only an animated turn to night hands `onDone` to the map; a return to day runs
// it straight after the toggle, even when animated.
void RevisitIslandScreen::setNight(bool night, bool animate, Callback onDone) {
    const auto map = islandMapOnScreen();
    // Only a map with its night backdrop fades and calls back at the fade's end; without one the
    // caller must not wait.
    if (!map || !map->nightBackground() || !map->nightOverlay()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    if (animate && night) {
        map->toggleNightMode(true, true, std::move(onDone));
        return;
    }
    map->toggleNightMode(night, animate);
    if (onDone) {
        onDone();
    }
}

// The list is the whole state, not a change to it: with buildings "a" and "b" and only "a" listed,
// "a" is lit and "b" is switched off.
void RevisitIslandScreen::setLights(const std::string& islandKey,
                                    const std::vector<std::string>& litBaseKeys) {
    const auto* entities = std::as_const(managers::structures::PlayerStructureManager::instance())
                               .getStructureEntitiesOnIsland(islandKey);
    if (entities == nullptr) {
        return;
    }
    for (const auto& [baseKey, entity] : *entities) {
        if (auto building =
                std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(entity)) {
            building->toggleLights(std::find(litBaseKeys.begin(), litBaseKeys.end(), baseKey) !=
                                   litBaseKeys.end());
        }
    }
}

void RevisitIslandScreen::zoomOutToMinScale() {
    if (const auto map = islandMapOnScreen()) {
        map->zoomOutToMinScale();
    }
}

void RevisitIslandScreen::playRevisitCompleteBanner(Callback onEnd) {
    (void)ui::stage3DEffects::KingdomCompleteConfettiEffect::create(std::move(onEnd), true);
}

} // namespace vess::screens::map
