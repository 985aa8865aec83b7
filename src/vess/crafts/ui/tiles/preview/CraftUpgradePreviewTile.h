#pragma once

#include <memory>

#include "vess/crafts/ui/components/CraftLevelDisplay.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"

namespace vess::crafts::ui::tiles::preview {

// A building of a kingdom as its next upgrade: the next level's picture (the building's own at the
// top level), the building's short title and its level out of its maximum ("2/4"). It takes taps
// only below the top level, and opens the upgrade page only for an unlocked building.
class CraftUpgradePreviewTile : public CraftPreviewTile {
public:
    explicit CraftUpgradePreviewTile(ConstructionKey key,
                                     std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe = nullptr);

    // Stores the level, hands it to the controller, switches input by `isEnabled` and redraws.
    void setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value) override;
    // Only re-applies the input switch.
    void setLevelNum(int);
    // A level is set and it is below its maximum.
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isLocationUnlocked() const;
    [[nodiscard]] bool isUpperLevelReached() const;
    // The level's `maxLevels`, 0 without one.
    [[nodiscard]] int maxLevel() const;
    [[nodiscard]] const components::CraftLevelDisplay& levelDisplay() const { return level_; }

    void onClick() override;
    void dispose() override;

protected:
    [[nodiscard]] std::shared_ptr<components::CraftTileController> controllerFactory() override;
    void createUI() override;
    void updateUI() override;

private:
    components::CraftLevelDisplay level_;
};

} // namespace vess::crafts::ui::tiles::preview
