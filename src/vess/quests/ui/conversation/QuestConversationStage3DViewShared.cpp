// stub: the view's body follows; until then it reports ready and shows nothing.
#include "vess/quests/ui/conversation/QuestConversationStage3DViewShared.h"

#include <utility>

namespace vess::quests::ui::conversation {

QuestConversationStage3DViewShared::QuestConversationStage3DViewShared(
    ConstructionKey, std::vector<std::string> charNames, platform::EventDispatcher* parent,
    std::function<void()> onViewRdyCB, bool showOverUI, bool useUITransparency)
    : charNames_(std::move(charNames)), parent_(parent), onViewRdyCB_(std::move(onViewRdyCB)),
      showOverUI_(showOverUI), useUITransparency_(useUITransparency) {}

QuestConversationStage3DViewShared::~QuestConversationStage3DViewShared() = default;

void QuestConversationStage3DViewShared::start() {
    constructing_ = false;
    partReady();
}

void QuestConversationStage3DViewShared::partReady() {
    ready_ = true;
    if (onViewRdyCB_) {
        onViewRdyCB_();
    }
}

void QuestConversationStage3DViewShared::onBundleLoaded() {}
void QuestConversationStage3DViewShared::showDialog(const std::string&, const std::string&) {}
void QuestConversationStage3DViewShared::showView() {}
void QuestConversationStage3DViewShared::hideView() {}
void QuestConversationStage3DViewShared::disposeUI() {
    disposedUI_ = true;
}
void QuestConversationStage3DViewShared::setVisible(bool) {}
platform::Rectangle QuestConversationStage3DViewShared::getDialogBoxBounds() const {
    return {};
}
void QuestConversationStage3DViewShared::layout() {}
bool QuestConversationStage3DViewShared::isDefaultCharacter(const std::string&) {
    return false;
}

} // namespace vess::quests::ui::conversation
