#include "vess/fsm/structures/gameplaycontrollers/overlays/HubStandInOverlay.h"

#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"

namespace vess::fsm::gameplaycontrollers {

std::shared_ptr<IDavaveBuildingOverlay>
HubStandInOverlay::makeDavave(const std::string& kind, entities::WorldObjectEntity* owner, bool visitMode) {
    auto made = GameplayOverlays::make<IDavaveBuildingOverlay>(kind, owner);
    if (!made) {
        made = std::make_shared<HubStandInOverlay>(
            kind, kind == GameplayOverlays::BUILDING_INFO ? GameplayOverlays::BUILDING_INFO_PRIORITY : 0);
    }
    made->setVisitMode(visitMode);
    return made;
}

std::shared_ptr<IIslandOverlay> HubStandInOverlay::makeIsland(const std::string& kind,
                                                              entities::WorldObjectEntity* owner) {
    auto made = GameplayOverlays::make<IIslandOverlay>(kind, owner);
    return made ? made : std::make_shared<HubStandInOverlay>(kind, 0);
}

// With faces present outside visit mode, the first touch clears them and the second one answers
// Open. In visit mode the faces stay and the first touch already opens.
IDavaveBuildingOverlay::TouchAnswer HubStandInOverlay::touch() {
    if (!touchable_ || disposed_) {
        return TouchAnswer::Ignored;
    }
    if (!faces_.empty() && !visitMode_) {
        faces_.clear();
        return TouchAnswer::FacepileCleared;
    }
    return TouchAnswer::Open;
}

// Completes within the call, so a caller's follow-up step runs before this returns.
void HubStandInOverlay::playUnlockAnimation(std::function<void()> onComplete) {
    if (onComplete) {
        onComplete();
    }
}

} // namespace vess::fsm::gameplaycontrollers
