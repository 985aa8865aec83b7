/*
 * Answers a tile's questions about state, time, cost, picture and title by looking the slot up
 * through CraftSlotManager on each call. Both setters reset the stored pointers and then run
 * checkStatus, so a finished craft is noticed at once. Reads go through gameSlotId, then
 * craftSlotVO, then resolveRecipe, and each stores what it found in mutable members. An index of
 * -1 stands for no slot, and recipeGiven_ separates a recipe handed in from one derived from a
 * slot.
 */
#include "vess/crafts/ui/components/CraftTileController.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/ValueText.h"
#include "vess/crafts/datatypes/CraftStateEnum.h"
#include "vess/crafts/datatypes/CraftTypeEnum.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/managers/CraftSlotManager.h"

namespace vess::crafts::ui::components {

namespace {
using Queries = vess::crafts::managers::CraftRecordQueries;
using datatypes::CraftStateEnum;

managers::CraftSlotManager& slots() {
    return managers::CraftSlotManager::instance();
}
} // namespace

void CraftTileController::setFromGameSlotId(int index) {
    gameSlotId_ = index;
    craftSlotVO_.reset();
    recipeVO_.reset();
    // Cleared so that a recipe looked up later from the slot is not taken for a given one.
    recipeGiven_ = false;
    (void)checkStatus();
}

void CraftTileController::setFromRecipe(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe) {
    recipeVO_ = std::move(recipe);
    recipeGiven_ = recipeVO_ != nullptr;
    craftSlotVO_.reset();
    // A null recipe leaves the controller empty: no recipe, no slot and index -1.
    gameSlotId_ = recipeVO_ ? slots().getGameSlotIdFromBase(recipeVO_) : -1;
    (void)checkStatus();
}

// Goes through the index setter, so a controller set up by recipe is from then on pointed at the
// index, and its recipe is looked up from the slot again.
void CraftTileController::refreshSlot() {
    setFromGameSlotId(gameSlotId());
}

std::shared_ptr<backend::VO::CraftingSlotVO> CraftTileController::checkStatus() {
    auto slot = craftSlotVO();
    if (slot) {
        (void)slots().updateSlotStatus(slot);
    }
    return slot;
}

std::shared_ptr<backend::VO::CraftingSlotVO> CraftTileController::craftSlotVO() const {
    // A known index wins over the recipe. The record is fetched again on each read and replaces
    // the stored one, even with null, so craftSlotVO_ is no cache to rely on. The recipe search
    // runs only while no index is known.
    const int index = gameSlotId();
    if (index >= 0) {
        craftSlotVO_ = slots().getCraftingSlotVOByInGameSlotId(index);
    } else if (recipeVO_) {
        craftSlotVO_ = slots().getCraftSlotVOForRecipe(recipeVO_);
    }
    return craftSlotVO_;
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO> CraftTileController::recipeBaseVO() const {
    return resolveRecipe();
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO> CraftTileController::resolveRecipe() const {
    if (recipeVO_) {
        return recipeVO_;
    }
    // Reached only while no recipe is stored. A lookup that finds nothing stores null, so the next
    // read tries again.
    if (const auto slot = craftSlotVO()) {
        // Kept until the controller is pointed again: a collected slot's tile still names its craft.
        recipeVO_ = managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(
            backend::VO::textOf(slot->crafting_type_enum_key),
            backend::VO::textOf(slot->crafting_recipe_type_key));
    }
    return recipeVO_;
}

int CraftTileController::gameSlotId() const {
    // While a given recipe has no slot, each read searches again; the first index found is then
    // kept, even if the slot later holds another craft.
    if (gameSlotId_ < 0 && recipeGiven_ && recipeVO_) {
        gameSlotId_ = slots().getGameSlotIdFromBase(recipeVO_);
    }
    return gameSlotId_;
}

int CraftTileController::slotId() const {
    const auto slot = craftSlotVO();
    return slot ? slot->slot_id : -1;
}

int CraftTileController::craftingState() const {
    const auto slot = craftSlotVO();
    return slot ? static_cast<int>(slot->crafting_state) : CraftStateEnum::CRAFTING_STATE_INACTIVE;
}

bool CraftTileController::isInactive() const {
    return craftingState() == CraftStateEnum::CRAFTING_STATE_INACTIVE;
}
bool CraftTileController::isInProgress() const {
    return craftingState() == CraftStateEnum::CRAFTING_STATE_IN_PROGRESS;
}
bool CraftTileController::isComplete() const {
    return craftingState() == CraftStateEnum::CRAFTING_STATE_COMPLETED;
}

int CraftTileController::getSpeedupCost() const {
    const auto slot = craftSlotVO();
    return slot ? slots().getSpeedupCostByGameSlotID(static_cast<std::uint32_t>(slot->slot_id)) : 0;
}

double CraftTileController::getProgress() const {
    if (isInactive()) {
        return 0;
    }
    if (isComplete()) {
        return 1;
    }
    // In progress from here on. With a recipe of 120 seconds and 30 left, the result is (120 - 30)
    // / 120 = 0.75. The cast to double keeps the division from being cut down to 0.
    const auto recipe = resolveRecipe();
    const int total = recipe ? recipe->crafting_time_int() : 0;
    // Guards the division when the recipe is missing or takes no time.
    if (total <= 0) {
        return 0;
    }
    return static_cast<double>(total - getTimeRemaining()) / total;
}

int CraftTileController::getTimeRemaining() const {
    // An inactive slot without a recipe falls through to the slot manager's figure, or to 0 when
    // there is no slot either.
    if (isInactive()) {
        if (const auto recipe = resolveRecipe()) {
            return recipe->crafting_time_int();
        }
    }
    const auto slot = craftSlotVO();
    return slot ? slots().getTimeRemainingForSlot(slot) : 0;
}

std::optional<std::string> CraftTileController::getImageURL() const {
    if (const auto slot = craftSlotVO()) {
        auto url = Queries::imageURL(*slot);
        // A slot keeps the key of what it last crafted after the collect; a tile that stands for a
        // recipe still shows the recipe's picture, only a slot tile goes blank with its slot.
        if (!url && recipeGiven_ && recipeVO_) {
            url = Queries::imageURL(*recipeVO_);
        }
        return url;
    }
    // No slot holds this craft, so only the recipe can supply a picture.
    const auto recipe = resolveRecipe();
    return recipe ? Queries::imageURL(*recipe) : std::nullopt;
}

std::string CraftTileController::getTitle() const {
    const auto recipe = resolveRecipe();
    if (!recipe) {
        return {};
    }
    // The slot's craft type takes part in choosing the title; without a slot the recipe's own
    // title is used.
    if (const auto slot = craftSlotVO()) {
        return datatypes::CraftTypeEnum::getCraftRecipeTitleByVOAndCraftType(
            *recipe, backend::VO::textOf(slot->crafting_type_enum_key));
    }
    return Queries::text_title(*recipe);
}

} // namespace vess::crafts::ui::components
