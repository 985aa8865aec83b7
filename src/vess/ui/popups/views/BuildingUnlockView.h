#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vess/ui/popups/views/UnlockViewBase.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class StructureBaseTypeVO;
class StructureTypeVO;
} // namespace backend::VO
namespace backend::seams {
class IStructureEntity;
}
namespace vess::util::common {
class ItemAmount;
}

namespace vess::ui::popups {

// The unlock of a locked building whose unlock item is crafted: the item is the first requirement
// of the building's current level, and the unlock upgrades the building from that level with it.
class BuildingUnlockView : public UnlockViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::BuildingUnlockView";

    // What the view reads of a building, taken when the popup is made: the map's entity may be
    // gone by the time a queued popup shows.
    struct Building {
        std::uint32_t id = 0;
        std::shared_ptr<backend::VO::StructureTypeVO> type;
        std::shared_ptr<backend::VO::StructureBaseTypeVO> base;

        [[nodiscard]] static Building of(const backend::seams::IStructureEntity& entity);
    };

    BuildingUnlockView(ConstructionKey key, Building building, std::function<void()> onClose = nullptr);

    [[nodiscard]] const Building& building() const { return building_; }
    // The unlock item (the level's first requirement); null when the level names none.
    [[nodiscard]] std::shared_ptr<util::common::ItemAmount> unlockItem() const;

    [[nodiscard]] std::shared_ptr<BasePreview> getUnlockPreviewHolder() override;
    [[nodiscard]] std::shared_ptr<vess::ui::UITile> getCraftUnlockTile() override;
    void onRequestUnlock(platform::Event* click = nullptr) override;
    [[nodiscard]] bool checkRequirementsMet() const override;
    [[nodiscard]] std::string getTextTitle() const override;
    [[nodiscard]] std::string getDescription() const override;
    void startCraft(platform::Event* click = nullptr) override;
    void onUnlockSuccess() override;
    void dispose() override;

private:
    Building building_;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe_;
};

} // namespace vess::ui::popups
