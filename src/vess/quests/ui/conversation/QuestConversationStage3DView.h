#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/quests/ui/conversation/QuestConversationStage3DViewShared.h"

namespace vess::quests::ui::conversation {

// The animated conversation view the dialogue player makes; the tutorial's views extend the shared
// base instead.
class QuestConversationStage3DView : public QuestConversationStage3DViewShared {
public:
    // The way to make one: the loads start once the object is whole and held by a shared pointer.
    // `parent` is not owned and must outlive the view (the player disposes its views before it goes).
    [[nodiscard]] static std::shared_ptr<QuestConversationStage3DView>
    create(std::vector<std::string> charNames, platform::EventDispatcher* parent,
           std::function<void()> onViewRdyCB, bool showOverUI = false, bool useUITransparency = false);

    QuestConversationStage3DView(ConstructionKey key, std::vector<std::string> charNames,
                                 platform::EventDispatcher* parent, std::function<void()> onViewRdyCB,
                                 bool showOverUI = false, bool useUITransparency = false)
        : QuestConversationStage3DViewShared(key, std::move(charNames), parent, std::move(onViewRdyCB),
                                             showOverUI, useUITransparency) {}
};

} // namespace vess::quests::ui::conversation
