#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The theatre's badge: shown while a time-limited scene runs, with that scene's picture.
class Stage3DTheaterOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DTheaterOverlay";
    Stage3DTheaterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);

protected:
    void onSymbolArrived() override;
    void applyState(const std::string& state) override;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
