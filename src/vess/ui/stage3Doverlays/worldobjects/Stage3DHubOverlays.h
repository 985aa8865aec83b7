#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

namespace platform::gpu {
class TextField;
}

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

// The theatre's badge: shown while a time-limited scene runs, with that scene's picture.
class Stage3DTheaterOverlay final : public Stage3DDavaveBuildingOverlay {
public:
    static constexpr const char* KIND = "Stage3DTheaterOverlay";
    Stage3DTheaterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, bool visitMode);

protected:
    void onSymbolArrived() override;
    void applyState(const std::string& state) override;
};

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
    std::shared_ptr<platform::gpu::TextField> text_;
};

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
