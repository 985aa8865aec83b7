#pragma once

#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class CraftingRecipeBaseVO;
class CraftingSlotVO;
} // namespace backend::VO

namespace vess::crafts::ui::components {

// What a crafting tile shows of one slot or one recipe, worked out at the moment it is asked: the
// controller keeps no timer and no copy of the slots, so a price or a time read twice a second
// apart differs. Pointed at a display index it follows whatever that slot holds; pointed at a
// recipe it keeps the first index found for it. The recipe found stays until the controller is
// pointed again, so a tile still names what was collected.
class CraftTileController {
public:
    CraftTileController() = default;
    virtual ~CraftTileController() = default;
    CraftTileController(const CraftTileController&) = delete;
    CraftTileController& operator=(const CraftTileController&) = delete;

    // Forgets the slot record and the recipe, then brings the slot up to date.
    void setFromGameSlotId(int index);
    // The display index becomes that of the first slot holding the recipe (-1 for none).
    void setFromRecipe(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe);
    // Points again at the current display index (after a slot purchase).
    void refreshSlot();
    // Has the slot manager mark a running slot complete when its time is up (announcing
    // "craftSlotUpdate" at once); the slot record, or null.
    std::shared_ptr<backend::VO::CraftingSlotVO> checkStatus();

    [[nodiscard]] std::shared_ptr<backend::VO::CraftingSlotVO> craftSlotVO() const;
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipeBaseVO() const;
    [[nodiscard]] int gameSlotId() const;
    // The server's slot id of the record, -1 without one.
    [[nodiscard]] int slotId() const;
    [[nodiscard]] bool hasData() const { return craftSlotVO() != nullptr; }
    // 0 without a record.
    [[nodiscard]] int craftingState() const;
    [[nodiscard]] bool isInactive() const;
    [[nodiscard]] bool isInProgress() const;
    [[nodiscard]] bool isComplete() const;
    // The gems that finish the slot now; 0 without a slot. Never cached.
    [[nodiscard]] int getSpeedupCost() const;

    // 0 to 1: 0 inactive, 1 complete, else the share of the recipe's time gone.
    [[nodiscard]] double getProgress() const;
    // An inactive tile with a recipe answers the recipe's whole time (how long a craft would take).
    [[nodiscard]] int getTimeRemaining() const;
    [[nodiscard]] virtual std::optional<std::string> getImageURL() const;
    [[nodiscard]] virtual std::string getTitle() const;

private:
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> resolveRecipe() const;

    // Resolved on every read; mutable because a read stores what it found.
    mutable std::shared_ptr<backend::VO::CraftingSlotVO> craftSlotVO_;
    mutable std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipeVO_;
    mutable int gameSlotId_ = -1;
    // A recipe given through setFromRecipe, as opposed to one looked up from the slot.
    bool recipeGiven_ = false;
};

} // namespace vess::crafts::ui::components
