// stub: the view's body follows; until then it reports ready and shows nothing.
#include "vess/quests/ui/conversation/QuestConversationNativeViewShared.h"

#include <utility>

namespace vess::quests::ui::conversation {

QuestConversationNativeViewShared::QuestConversationNativeViewShared(ConstructionKey key,
                                                                     std::vector<std::string> charNames,
                                                                     platform::EventDispatcher* parent,
                                                                     std::function<void()> onViewRdyCB)
    : UIComponent(key), charNames_(std::move(charNames)), parent_(parent),
      onViewRdyCB_(std::move(onViewRdyCB)) {}

QuestConversationNativeViewShared::~QuestConversationNativeViewShared() = default;

void QuestConversationNativeViewShared::runConstructorSteps() {
    UIComponent::runConstructorSteps();
    constructing_ = false;
    partReady();
}

void QuestConversationNativeViewShared::partReady() {
    ready_ = true;
    if (onViewRdyCB_) {
        onViewRdyCB_();
    }
}

void QuestConversationNativeViewShared::showDialog(const std::string&, const std::string&) {}
void QuestConversationNativeViewShared::showView() {}
void QuestConversationNativeViewShared::hideView() {}
void QuestConversationNativeViewShared::disposeUI() {
    disposedUI_ = true;
}
void QuestConversationNativeViewShared::setVisible(bool) {}
platform::Rectangle QuestConversationNativeViewShared::getDialogBoxBounds() const {
    return {};
}
void QuestConversationNativeViewShared::layout() {}
void QuestConversationNativeViewShared::switchSpeaker(const std::string&) {}
void QuestConversationNativeViewShared::listenToStage(bool) {}

} // namespace vess::quests::ui::conversation
