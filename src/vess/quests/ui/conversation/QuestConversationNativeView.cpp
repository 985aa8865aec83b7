/*
 * Registers the class under its qualified name during static initialisation and hands creation to
 * the toolkit's factory; the parts, the layout and the ready report come from the shared base.
 */
#include "vess/quests/ui/conversation/QuestConversationNativeView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"

namespace vess::quests::ui::conversation {

namespace {
// Evaluated for its side effect: the bool only gives the lambda a variable to initialise.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<QuestConversationNativeView>(
        QuestConversationNativeView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

std::shared_ptr<QuestConversationNativeView>
QuestConversationNativeView::create(std::vector<std::string> charNames, platform::EventDispatcher* parent,
                                    std::function<void()> onViewRdyCB) {
    return UIComponent::create<QuestConversationNativeView>(std::move(charNames), parent,
                                                            std::move(onViewRdyCB));
}

} // namespace vess::quests::ui::conversation
