#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The info badge over a hub building whose feature tutorial is unplayed (priority 1000, in front
// of the building's own badge). It reacts once the crafting slots are known.
class Stage3DBuildingInfoOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DBuildingInfoOverlay";
    static constexpr int PRIORITY = 1000;
    Stage3DBuildingInfoOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);

protected:
    [[nodiscard]] bool reactsToStates() const override;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
