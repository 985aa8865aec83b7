#pragma once

#include <memory>

#include "vess/quests/ui/components/QuestPopupBanner.h"

namespace vess::tutorial::ui {

// The quest banner of the tutorial's quest description, as the game shows it.
class TutorialQuestPopupBanner : public vess::quests::ui::components::QuestPopupBanner {
public:
    TutorialQuestPopupBanner(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite,
                             Macro macroQuestTypeVO = nullptr);
};

} // namespace vess::tutorial::ui
