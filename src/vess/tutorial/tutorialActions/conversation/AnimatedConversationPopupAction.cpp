/*
 * Opens the animated conversation popups as tutorial steps and turns their closing into the end of
 * the step. Each startStep builds a popup proxy with endStepCallback, keeps it and hands it to the
 * popup manager, either queued or shown at once. The endStep overrides add a funnel line keyed by
 * the step's dialogue, except for the hint conversation, which restarts the idle timer instead.
 */
#include "vess/tutorial/tutorialActions/conversation/AnimatedConversationPopupAction.h"

#include <string>
#include <vector>

#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/managers/RuleManager.h"
#include "vess/tutorial/tutorialActions/conversation/ConversationFunnel.h"
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace vess::tutorial::tutorialActions::conversation {

namespace {

using Funnel = ConversationFunnel;
using ui::conversation::InklingAnimatedPopupProxy;
using ui::conversation::TutorialAnimatedPopupProxy;

std::string dialogueOf(const datatypes::StepsVO& step) {
    return step.data(ui::conversation::animated::TutorialAnimatedConversationPopup::DIALOGUE);
}

} // namespace

void AnimatedConversationPopupAction::startStep() {
    // The callback holds the action weakly and runs once, so the popup and the action do not keep
    // each other alive.
    popup_ = r51core::ui::UIComponent::create<TutorialAnimatedPopupProxy>(
        nullptr, endStepCallback(), true, std::vector<std::string>{}, _stepsVO, false);
    Funnel::send(Funnel::Table::A0, dialogueOf(_stepsVO));
    (void)r51core::popups::PopupManager::instance().displayPopup(popup_);
}

void AnimatedConversationPopupAction::endStep(platform::Event* event) {
    // The inkling action inherits this, so it sends this end line although its own startStep sends
    // no start line.
    Funnel::send(Funnel::Table::A, dialogueOf(_stepsVO));
    TutorialBaseAction::endStep(event);
}

void InklingAnimatedConversationPopupAction::startStep() {
    popup_ = r51core::ui::UIComponent::create<InklingAnimatedPopupProxy>(
        nullptr, endStepCallback(), true, std::vector<std::string>{}, _stepsVO);
    (void)r51core::popups::PopupManager::instance().displayPopup(popup_);
}

void HintTutorialPopupAction::endStep(platform::Event* event) {
    // Dropping the reset registration may drop the last hold on this action.
    auto self = shared_from_this();
    auto& hog = HOG::managers::HogManager::instance();
    // The scene may be over by the time the conversation closes; there is then no timer to
    // restart.
    if (hog.isSceneActive()) {
        if (const auto& hints = hog.scenePlay().hints()) {
            hints->resetIdleTimer();
            // The rule is in seconds and the timer takes milliseconds: a value of 30 becomes
            // 30000.
            hints->restartIdleTimer(managers::RuleManager::instance().getHintIdleTimerValue() * 1000.0);
        }
    }
    // Calls onReset and not the base endStep, which would also dispatch a completed step and so
    // move on a tutorial that this popup is no part of.
    onReset(event);
}

void IndependentAnimatedConversationPopupAction::startStep() {
    const bool overUI = ui::conversation::animated::TutorialAnimatedConversationPopup::stepAsksOverUI(_stepsVO);
    popup_ = r51core::ui::UIComponent::create<TutorialAnimatedPopupProxy>(
        nullptr, endStepCallback(), true, std::vector<std::string>{}, _stepsVO, overUI);
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup_);
}

void IndependentAnimatedConversationPopupAction::endStep(platform::Event* event) {
    // Goes to a table of its own, B, with no start line before it.
    Funnel::send(Funnel::Table::B, dialogueOf(_stepsVO));
    TutorialBaseAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::conversation
