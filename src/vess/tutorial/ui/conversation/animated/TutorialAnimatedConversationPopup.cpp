/*
 * Feeds a tutorial step's text to the base conversation and remembers the popup last initialised,
 * so that callers without a pointer can find and tap it. The base calls back into `setUpDialogs`
 * for the lines, while `init` stores the popup for `open`.
 */
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

#include <utility>

#include "platform/core/Event.h"
#include "r51core/managers/I18nManager.h"
#include "vess/events/QuestEvent.h"

namespace vess::tutorial::ui::conversation::animated {

namespace {

// Held weakly, so remembering the popup does not keep it alive.
std::weak_ptr<TutorialAnimatedConversationPopup>& openConversation() {
    static std::weak_ptr<TutorialAnimatedConversationPopup> open;
    return open;
}

} // namespace

// The base is initialised before `_stepsVO`, so `stepAsksOverUI` reads the parameter before it is
// moved away.
TutorialAnimatedConversationPopup::TutorialAnimatedConversationPopup(
    const std::shared_ptr<vess::ui::popups::VessPopup>& proxyPopup, MacroQuest macroQuestVO,
    std::function<void()> onCloseCallback, bool isIntro, std::vector<std::string> category,
    datatypes::StepsVO stepsVO, bool showOverUI)
    : AnimatedConversationPopup(proxyPopup, std::move(macroQuestVO), std::move(onCloseCallback), isIntro,
                                std::move(category), showOverUI || stepAsksOverUI(stepsVO)),
      _stepsVO(std::move(stepsVO)) {}

bool TutorialAnimatedConversationPopup::stepAsksOverUI(const datatypes::StepsVO& step) {
    const auto found = step.action_data.find(SHOW_OVER_UI);
    return found != step.action_data.end() && found->second == "1";
}

std::string TutorialAnimatedConversationPopup::dialogueTextOf(const datatypes::StepsVO& step) {
    const std::string key = step.data(DIALOGUE);
    std::string text = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, TEXT_GROUP);
    // The marker counts anywhere in the text. For the key "intro" the result is "meta_davave_01:
    // intro doesnt exist", which is parsed like an ordinary dialogue.
    if (text.find(TEXT_ERROR) != std::string::npos) {
        text = std::string(FALLBACK_CHARACTER) + ": " + key + " doesnt exist";
    }
    return text;
}

void TutorialAnimatedConversationPopup::setUpDialogs() {
    parseDialogs(dialogueTextOf(_stepsVO));
}

void TutorialAnimatedConversationPopup::init() {
    // Done here because `shared_from_this` does not work in a constructor. A later conversation
    // replaces an earlier one.
    openConversation() = std::static_pointer_cast<TutorialAnimatedConversationPopup>(shared_from_this());
    AnimatedConversationPopup::init();
}

std::shared_ptr<TutorialAnimatedConversationPopup> TutorialAnimatedConversationPopup::open() {
    auto conversation = openConversation().lock();
    // A popup that has ended may still be held by someone, so being alive is not enough.
    if (!conversation || conversation->isEnded()) {
        return nullptr;
    }
    return conversation;
}

bool TutorialAnimatedConversationPopup::advanceLine() {
    if (isEnded() || !isStarted()) {
        return false;
    }
    // What the dialog box's Next button does.
    dispatchEvent(platform::Event(vess::events::QuestEvent::SHOW_NEXT_DIALOG));
    return true;
}

} // namespace vess::tutorial::ui::conversation::animated
