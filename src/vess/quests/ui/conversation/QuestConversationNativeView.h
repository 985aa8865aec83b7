#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/quests/ui/conversation/QuestConversationNativeViewShared.h"

namespace vess::quests::ui::conversation {

// The still-picture conversation view the dialogue player makes; the tutorial's views extend the
// shared base instead.
class QuestConversationNativeView : public QuestConversationNativeViewShared {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.quests.ui.conversation::QuestConversationNativeView";

    // The way to make one: the toolkit's factory, which starts the loads once the object is whole.
    // `parent` is not owned and must outlive the view (the player disposes its views before it goes).
    [[nodiscard]] static std::shared_ptr<QuestConversationNativeView>
    create(std::vector<std::string> charNames, platform::EventDispatcher* parent,
           std::function<void()> onViewRdyCB);

    QuestConversationNativeView(ConstructionKey key, std::vector<std::string> charNames,
                                platform::EventDispatcher* parent, std::function<void()> onViewRdyCB)
        : QuestConversationNativeViewShared(key, std::move(charNames), parent, std::move(onViewRdyCB)) {}
};

} // namespace vess::quests::ui::conversation
