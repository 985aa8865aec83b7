/*
 * Declares a building badge that adds one number to the symbol of its base class, created when the
 * symbol arrives and rewritten on state changes.
 */
#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace platform::gpu {
class TextField;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// The game-progress building's badge: the number of hub buildings ready to upgrade.
class Stage3DTradingPostOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DTradingPostOverlay";
    Stage3DTradingPostOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& levelText() const { return text_; }
    void dispose() override;

protected:
    void onSymbolArrived() override;
    void applyState(const std::string& state) override;

private:
    // Null until the symbol has arrived and again after dispose, so callers of levelText() must
    // allow for null.
    std::shared_ptr<platform::gpu::TextField> text_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
