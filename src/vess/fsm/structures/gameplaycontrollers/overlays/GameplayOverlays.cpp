/*
 * Holds the one installed overlay maker and sends every request for an overlay through it. The
 * typed helpers go through make, which calls create and then casts, so a missing maker, an unknown
 * kind and a wrong interface all reach the caller as null.
 */
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"

#include <string>

namespace vess::fsm::gameplaycontrollers {

namespace {

// Returned by reference so that set can replace the pointer in place; it starts out null.
std::shared_ptr<GameplayOverlays::Maker>& installed() {
    static std::shared_ptr<GameplayOverlays::Maker> maker;
    return maker;
}

} // namespace

// The old maker is handed back instead of dropped, so a caller can install its own for a while and
// put the earlier one back with a second call.
std::shared_ptr<GameplayOverlays::Maker> GameplayOverlays::set(std::shared_ptr<Maker> maker) {
    auto previous = std::move(installed());
    installed() = std::move(maker);
    return previous;
}

std::shared_ptr<IDavaveBuildingOverlay>
GameplayOverlays::makeDavave(const std::string& kind, entities::WorldObjectEntity* owner, bool visitMode) {
    auto made = make<IDavaveBuildingOverlay>(kind, owner);
    if (made) {
        made->setVisitMode(visitMode);
    }
    return made;
}

std::shared_ptr<IIslandOverlay> GameplayOverlays::makeIsland(const std::string& kind,
                                                             entities::WorldObjectEntity* owner) {
    return make<IIslandOverlay>(kind, owner);
}

std::shared_ptr<IWorldObjectOverlay> GameplayOverlays::create(const std::string& kind,
                                                              entities::WorldObjectEntity* entity) {
    const auto& maker = installed();
    return maker ? maker->create(kind, entity) : nullptr;
}

} // namespace vess::fsm::gameplaycontrollers
