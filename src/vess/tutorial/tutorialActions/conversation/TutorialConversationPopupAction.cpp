/*
 * Runs the tutorial steps that show a conversation popup, and sends their funnel lines around it.
 * The shared startStep picks a popup from the step's tags, tracks the opening line and leaves the
 * way of showing to the virtual showPopUp, which the independent variants override. Ending goes
 * through endStep, where the order of tracking and completing matters because completion may
 * already start the next step. The craft and social meter steps first rewrite the step's dialogue
 * key, which both the popup and the funnel then read.
 */
#include "vess/tutorial/tutorialActions/conversation/TutorialConversationPopupAction.h"

#include <string>
#include <vector>

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/conversation/ConversationFunnel.h"
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace vess::tutorial::tutorialActions::conversation {

namespace {

using Funnel = ConversationFunnel;
using ui::conversation::CraftingRecipeConversationPopupProxy;
using ui::conversation::LSDSceneConversationPopupProxy;
using ui::conversation::TutorialAnimatedPopupProxy;
using Conversation = ui::conversation::animated::TutorialAnimatedConversationPopup;

std::string dialogueOf(const datatypes::StepsVO& step) {
    return step.data(Conversation::DIALOGUE);
}

// Only the tag's presence counts: a tag with an empty value still chooses its popup.
bool has(const datatypes::StepsVO& step, const char* tag) {
    return step.action_data.count(tag) != 0;
}

} // namespace

// The special-object tag is tested first, so it wins if a step carries both tags.
void TutorialConversationPopupAction::startStep() {
    using r51core::ui::UIComponent;
    if (has(_stepsVO, HIGHLIGHT_SPECIAL_OBJECT)) {
        _popup = UIComponent::create<LSDSceneConversationPopupProxy>(_stepsVO, nullptr);
        // The listener holds the action weakly. A strong pointer would keep the action alive as
        // long as the listener is registered, and it is the action that has to unregister it.
        std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
        stepCompleted_ = TutorialManager::instance().addEventListener(
            std::string(events::TutorialEvent::STEP_COMPLETED), [weak](platform::Event&) {
                if (auto self = std::static_pointer_cast<TutorialConversationPopupAction>(weak.lock())) {
                    self->onReset(nullptr);
                }
            });
    } else if (has(_stepsVO, HIGHLIGHT_CRAFTING_ITEM)) {
        _popup = UIComponent::create<CraftingRecipeConversationPopupProxy>(_stepsVO, endStepCallback());
    } else {
        _popup = UIComponent::create<TutorialAnimatedPopupProxy>(nullptr, endStepCallback(), true,
                                                                 std::vector<std::string>{}, _stepsVO, false);
    }
    // Tracked before the popup is shown, and for subclasses too, since they reach this method for
    // their start.
    Funnel::send(Funnel::Table::C1, dialogueOf(_stepsVO));
    showPopUp();
}

// The choice rests on the type of the popup made in startStep, so _popup must be set before this
// call.
void TutorialConversationPopupAction::showPopUp() {
    if (std::dynamic_pointer_cast<CraftingRecipeConversationPopupProxy>(_popup)) {
        showIndependently();
        return;
    }
    (void)r51core::popups::PopupManager::instance().displayPopup(_popup);
}

void TutorialConversationPopupAction::showIndependently() {
    r51core::popups::PopupManager::instance().displayIndependantPopup(_popup);
}

// The closing line goes out before the base ends the step, so it is tracked ahead of whatever the
// next step sends.
void TutorialConversationPopupAction::endStep(platform::Event* event) {
    Funnel::send(Funnel::Table::C2, dialogueOf(_stepsVO));
    TutorialBaseAction::endStep(event);
}

// Also serves an ordinary reset, so no listener is left to react to the completion of a later
// step.
void TutorialConversationPopupAction::onReset(platform::Event* event) {
    stepCompleted_.reset();
    TutorialBaseAction::onReset(event);
}

void TutorialIndependentConversationPopupAction::showPopUp() {
    showIndependently();
}

// Both closing tables are consulted: C2 inside the inherited endStep, before completion, and D
// after it. The self pointer keeps the action alive through that call, and the key is copied first
// so the later line still names this step.
void TutorialIndependentConversationPopupAction::endStep(platform::Event* event) {
    // The later line goes after the step has completed, which may already run the next step.
    auto self = shared_from_this();
    const std::string dialogue = dialogueOf(_stepsVO);
    TutorialConversationPopupAction::endStep(event);
    Funnel::send(Funnel::Table::D, dialogue);
}

void TutorialIndependentConversationPopup::showPopUp() {
    showIndependently();
}

// The key must be replaced before the inherited startStep runs, because that is where the popup
// takes the step data and the C1 line is looked up. The change stays in _stepsVO, so the C2 line
// at the end uses the chosen key as well.
void CraftConversationPopup::startStep() {
    auto& craftManager = crafts::managers::CraftManager::instance();
    const std::string type = craftManager.getCraftTypeByCraftRecipeKey(RECIPE_KEY);
    // An empty type means no craft type was found for the recipe key, so the second lookup is
    // skipped and the null recipe takes the logging branch.
    const auto recipe = type.empty() ? nullptr : craftManager.getCraftRecipeVOByTypeAndKey(type, RECIPE_KEY);
    if (!recipe) {
        // Nothing can tell whether the player holds the ingredients: the step's own line stands.
        platform::trace(std::string("CraftConversationPopup: no recipe table holds \"") + RECIPE_KEY +
                        "\"; the conversation keeps its \"Dialogue\"");
    } else if (managers::ItemTransactionManager::instance().hasEnoughRequirements(
                   managers::records::RecordItemLists::recipeRequirements(*recipe), false)) {
        _stepsVO.action_data[Conversation::DIALOGUE] = _stepsVO.data(DIALOGUE1);
    }
    TutorialIndependentConversationPopup::startStep();
}

// Without a social meter controller the meter counts as not full, which gives the first dialogue.
void SocialMeterConversationAction::startStep() {
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    const bool full = meter != nullptr && meter->canPlaySocialScene();
    // The unqualified DIALOGUE is this class's own constant, the key "social_meter_tutorial1";
    // Conversation::DIALOGUE is the name of the tag it is stored under.
    _stepsVO.action_data[Conversation::DIALOGUE] = full ? FULL_DIALOGUE : DIALOGUE;
    popup_ = r51core::ui::UIComponent::create<TutorialAnimatedPopupProxy>(
        nullptr, endStepCallback(), true, std::vector<std::string>{}, _stepsVO, true);
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup_);
}

// This class derives straight from the base action, so the C1 and C2 tables are not consulted.
// Table E lists only "social_meter_tutorial1"; after the full-meter dialogue nothing is sent.
void SocialMeterConversationAction::endStep(platform::Event* event) {
    auto self = shared_from_this();
    const std::string dialogue = dialogueOf(_stepsVO);
    TutorialBaseAction::endStep(event);
    Funnel::send(Funnel::Table::E, dialogue);
}

} // namespace vess::tutorial::tutorialActions::conversation
