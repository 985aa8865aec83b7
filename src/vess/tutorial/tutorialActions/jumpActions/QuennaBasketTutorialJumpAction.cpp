#include "vess/tutorial/tutorialActions/jumpActions/QuennaBasketTutorialJumpAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/tutorial/datatypes/TutorialXMLTagsEnum.h"

namespace vess::tutorial::tutorialActions::jumpActions {

namespace {
// The workshop's tutorial variant of the recipe details page.
constexpr const char* DETAILS_PAGE_VIEW_TUTORIAL = "details_page_view_tutorial";
} // namespace

void QuennaBasketTutorialJumpAction::setLabelToJump() {
    // Running, or finished and not collected yet.
    if (crafts::managers::CraftSlotManager::instance().getSlotsUsedCount() == 0) {
        return;
    }
    const auto& recipes = crafts::managers::CraftManager::instance();
    const std::string craftType = recipes.getCraftTypeByCraftRecipeKey(RECIPE_KEY);
    const auto recipe = recipes.getCraftRecipeVOByTypeAndKey(craftType, RECIPE_KEY);
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string(DETAILS_PAGE_VIEW_TUTORIAL), craftType, crafts::ui::CraftPageRecord::of(recipe));
    const std::string tag(datatypes::TutorialXMLTagsEnum::STEP_LABEL);
    if (_stepsVO.action_data.count(tag) == 0) {
        // A fault of the definition file, told as a label that is not found is; no jump.
        platform::trace("QuennaBasketTutorialJumpAction: step " + std::to_string(_stepsVO.step_no) +
                        " has no stepLabel; no jump");
        return;
    }
    jumpToLabel = _stepsVO.data(tag);
}

} // namespace vess::tutorial::tutorialActions::jumpActions
