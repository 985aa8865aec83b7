/*
 * Shows the description popup for the quest a step names, at once if the player's record of it
 * exists and otherwise after a quest refresh brings it. Both paths go through tryShow, which
 * changes nothing when it fails and so can be repeated freely.
 */
#include "vess/tutorial/tutorialActions/conversation/TutorialQuestDescriptionPopupAction.h"

#include <string>
#include <utility>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/ui/TutorialQuestDescriptionPopup.h"

namespace vess::tutorial::tutorialActions::conversation {

void TutorialQuestDescriptionPopupAction::startStep() {
    if (tryShow()) {
        return;
    }
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    // A refresh that still lacks the quest leaves the listener in place for the next one. Once the
    // popup is up the wait must go, or another refresh would show a second popup for the same
    // step.
    waiting_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::QuestEvent::QUESTS_REFRESHED, [weak](platform::Event&) {
            if (auto self = std::static_pointer_cast<TutorialQuestDescriptionPopupAction>(weak.lock())) {
                if (self->tryShow()) {
                    self->waiting_.reset();
                }
            }
        });
}

bool TutorialQuestDescriptionPopupAction::tryShow() {
    const std::string key = _stepsVO.data(MACRO_QUEST);
    auto quest = quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey(key);
    if (!quest) {
        return false;
    }
    // The popup passes an event, which the wrapper drops because the step's end callback takes no
    // argument.
    auto popup = r51core::ui::UIComponent::create<ui::TutorialQuestDescriptionPopup>(
        [end = endStepCallback()](platform::Event*) { end(); });
    popup->setMacroQuest(quest);
    popup_ = popup;
    audio::AudioManager::instance().CreateAndPlay(WINDOW_SOUND, audio::AudioConstants::SOUND);
    (void)r51core::popups::PopupManager::instance().displayPopup(popup_);
    return true;
}

// Only the wait is dropped here; popup_ is left as it is.
void TutorialQuestDescriptionPopupAction::onReset(platform::Event* event) {
    waiting_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::conversation
