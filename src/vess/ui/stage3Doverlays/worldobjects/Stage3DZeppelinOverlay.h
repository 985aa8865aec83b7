#pragma once

#include <functional>
#include <memory>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace platform::gpu {
class Tween;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// The zeppelin over the kingdom the player visited last: a small symbol anchored at its bottom
// centre that bobs 10 units, 2 s each way, for as long as it lives. It reacts to no state.
class Stage3DZeppelinOverlay final : public Stage3DBaseWorldObjectOverlay,
                                     public fsm::gameplaycontrollers::IIslandOverlay {
public:
    static constexpr const char* KIND = "Stage3DZeppelinOverlay";
    static constexpr double SYMBOL_SCALE = 0.2;
    static constexpr double BOB = 5;
    static constexpr double BOB_TIME = 2;

    Stage3DZeppelinOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    void setPriority(int priority) override { Stage3DBaseWorldObjectOverlay::setPriority(priority); }
    void setScale(double scaleX, double scaleY) override;
    void moveBy(double dx, double dy) override;
    // A zeppelin does not open: the callback runs at once.
    void playUnlockAnimation(std::function<void()> onComplete) override;
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO>) override {}
    [[nodiscard]] bool isBobbing() const { return bob_ != nullptr; }

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    std::shared_ptr<platform::gpu::Tween> bob_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
