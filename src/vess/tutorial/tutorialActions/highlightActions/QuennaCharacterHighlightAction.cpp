/*
 * Makes the player's qel_character_quenna building glow and lets a tap open its unlock page. The
 * glow is a renderer filter, added before the circle is worked out. onUIClicked takes it off
 * again, both after a real tap and when createCircleCutSprite calls it because the circle cannot
 * be drawn.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QuennaCharacterHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QuennaCharacterHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("qel_character_quenna");
}

void QuennaCharacterHighlightAction::createCircleCutSprite() {
    if (const auto& renderer = _worldObjectEntity->renderer()) {
        renderer->addFilter();
    }
    // Bounds of 200 x 100 give a radius of 1.5 * 100 = 150, with the centre moved 10 to the right.
    const auto circle = plainCircle(_worldObjectEntity->getBounds(), 1.5, 10);
    if (!isDrawable(circle)) {
        onUIClicked();
        return;
    }
    // Almost clear: the glow on the building is what the player sees.
    showCircle(circle.centre, circle.radius, 0.001, 0, {});
}

void QuennaCharacterHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    // Closing comes before the new page is requested; the other way round, it could close that
    // page too.
    r51core::popups::PopupManager::instance().killActivePopups();
    // Compared as a number: a text of "0" opens the page, while "1" only leaves a trace.
    const double toggle = toNumber(stepText("toggle"));
    if (toggle == 0) {
        const auto recipe = crafts::managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(
            "character_unlock", "qel_character_quenna_recipe");
        (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
            std::string("character_details_page_view_tutorial"), "character_unlock",
            crafts::ui::CraftPageRecord::of(recipe));
    } else {
        // Nothing else would end a step whose data asks for no page.
        platform::trace("QuennaCharacterHighlightAction: \"toggle\" is not 0; the step ends after the tap");
    }
    endStep();
    // Reads members after endStep, which may have dropped the last other owner, so it depends on
    // self above.
    removeGlow();
}

void QuennaCharacterHighlightAction::removeGlow() {
    if (const auto& renderer = _worldObjectEntity ? _worldObjectEntity->renderer() : nullptr) {
        renderer->removeFilter();
    }
}

} // namespace vess::tutorial::tutorialActions::highlightActions
