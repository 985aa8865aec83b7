#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The crafting building's badge: "progress" while a craft runs, "complete" once one is ready. It
// reacts once the crafting slots are known.
class Stage3DCrafterOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DCrafterOverlay";
    Stage3DCrafterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);
    // Also hides the badge.
    void removeOverlay() override;

protected:
    void onSymbolArrived() override;
    void applyState(const std::string& state) override;
    [[nodiscard]] bool reactsToStates() const override;

private:
    std::shared_ptr<platform::gpu::DisplayObject> progress_;
    std::shared_ptr<platform::gpu::DisplayObject> complete_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
