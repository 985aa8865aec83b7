#pragma once

#include <memory>

#include "vess/crafts/ui/components/CraftLevelDisplay.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"

namespace vess::crafts::ui::tiles {

// The output tile of a building's upgrade page: the next level's picture, the building's short
// title, its level out of its maximum, and upgrade (or upgrade now with the gems of what is
// missing). There is no slot for an upgrade, so it always shows the idle state.
class UpgradeOutputTile : public CraftOutputTile {
public:
    explicit UpgradeOutputTile(ConstructionKey key,
                               std::shared_ptr<backend::VO::StructureTypeVO> svo = nullptr);

    // Hands the level to the controller and redraws.
    void setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value) override;
    [[nodiscard]] const components::CraftLevelDisplay& levelDisplay() const { return level_; }

    void dispose() override;

protected:
    void constructed() override;
    [[nodiscard]] std::shared_ptr<components::CraftTileController> controllerFactory() override;
    void createUI() override;
    void updateUI() override;
    void onCraftCollect() override {}

private:
    std::shared_ptr<backend::VO::StructureTypeVO> initialType_;
    components::CraftLevelDisplay level_;
};

} // namespace vess::crafts::ui::tiles
