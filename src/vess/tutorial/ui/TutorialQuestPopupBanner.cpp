/*
 * Passes its arguments straight on to the game's quest banner and adds no behaviour, which gives
 * the tutorial's banner a type of its own.
 */
#include "vess/tutorial/ui/TutorialQuestPopupBanner.h"

#include <utility>

namespace vess::tutorial::ui {

TutorialQuestPopupBanner::TutorialQuestPopupBanner(ConstructionKey key,
                                                   std::shared_ptr<platform::DisplayObject> sprite,
                                                   Macro macroQuestTypeVO)
    : QuestPopupBanner(key, std::move(sprite), std::move(macroQuestTypeVO)) {}

} // namespace vess::tutorial::ui
