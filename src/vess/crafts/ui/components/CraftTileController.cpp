// stub: the slot and recipe look-ups wait for the crafting model's managers; until they land every
// answer is the neutral one of a controller that finds no slot.
#include "vess/crafts/ui/components/CraftTileController.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingSlotVO.h"

namespace vess::crafts::ui::components {

void CraftTileController::setFromGameSlotId(int index) {
    gameSlotId_ = index;
    craftSlotVO_.reset();
    recipeVO_.reset();
    recipeGiven_ = false;
    (void)checkStatus();
}

void CraftTileController::setFromRecipe(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe) {
    recipeVO_ = std::move(recipe);
    recipeGiven_ = recipeVO_ != nullptr;
    gameSlotId_ = -1;
    craftSlotVO_.reset();
    (void)checkStatus();
}

void CraftTileController::refreshSlot() {
    setFromGameSlotId(gameSlotId());
}

std::shared_ptr<backend::VO::CraftingSlotVO> CraftTileController::checkStatus() {
    return craftSlotVO();
}

std::shared_ptr<backend::VO::CraftingSlotVO> CraftTileController::craftSlotVO() const {
    return craftSlotVO_;
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO> CraftTileController::recipeBaseVO() const {
    return resolveRecipe();
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO> CraftTileController::resolveRecipe() const {
    return recipeVO_;
}

int CraftTileController::gameSlotId() const {
    return gameSlotId_;
}

int CraftTileController::slotId() const {
    const auto slot = craftSlotVO();
    return slot ? slot->slot_id : -1;
}

int CraftTileController::craftingState() const {
    const auto slot = craftSlotVO();
    return slot ? static_cast<int>(slot->crafting_state) : 0;
}

bool CraftTileController::isInactive() const {
    return craftingState() == 0;
}
bool CraftTileController::isInProgress() const {
    return craftingState() == 1;
}
bool CraftTileController::isComplete() const {
    return craftingState() == 2;
}

int CraftTileController::getSpeedupCost() const {
    return 0;
}

double CraftTileController::getProgress() const {
    return isComplete() ? 1.0 : 0.0;
}

int CraftTileController::getTimeRemaining() const {
    return 0;
}

std::optional<std::string> CraftTileController::getImageURL() const {
    return std::nullopt;
}

std::string CraftTileController::getTitle() const {
    return {};
}

} // namespace vess::crafts::ui::components
