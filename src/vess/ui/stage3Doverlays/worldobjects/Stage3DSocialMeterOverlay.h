#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The social meter's badge: shown while the meter fills, with the next social scene's picture
// once it can be played. On a friend's hub it offers the help.
class Stage3DSocialMeterOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DSocialMeterOverlay";
    Stage3DSocialMeterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);
    // On a friend's hub the badge stops bobbing where it is; no animation plays.
    void showRedeemAnimation() override;

protected:
    void applyState(const std::string& state) override;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
