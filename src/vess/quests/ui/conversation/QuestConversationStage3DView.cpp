/*
 * Makes the view in two steps: the constructor stores the arguments, and start() then builds and
 * loads the parts.
 */
#include "vess/quests/ui/conversation/QuestConversationStage3DView.h"

#include <utility>

namespace vess::quests::ui::conversation {

std::shared_ptr<QuestConversationStage3DView>
QuestConversationStage3DView::create(std::vector<std::string> charNames, platform::EventDispatcher* parent,
                                     std::function<void()> onViewRdyCB, bool showOverUI,
                                     bool useUITransparency) {
    auto view =
        std::make_shared<QuestConversationStage3DView>(ConstructionKey{}, std::move(charNames), parent,
                                                       std::move(onViewRdyCB), showOverUI, useUITransparency);
    // Must follow make_shared: start() uses weak_from_this(), which is empty until a shared
    // pointer owns the view.
    view->start();
    return view;
}

} // namespace vess::quests::ui::conversation
