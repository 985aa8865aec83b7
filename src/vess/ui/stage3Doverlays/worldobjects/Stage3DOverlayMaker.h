#pragma once

#include <memory>
#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The GPU UI's overlays by class name, for the gameplay controllers: the hub buildings' badges,
// the locks and the zeppelin. A kind it does not make is no overlay (see `GameplayOverlays`).
class Stage3DOverlayMaker final : public fsm::gameplaycontrollers::GameplayOverlays::Maker {
public:
    [[nodiscard]] std::shared_ptr<fsm::gameplaycontrollers::IWorldObjectOverlay>
    create(const std::string& kind, entities::WorldObjectEntity* entity) override;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
