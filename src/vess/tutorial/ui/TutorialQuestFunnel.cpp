/*
 * Finds the quest in a small constant table by exact key and sends the matching line through the
 * tutorial manager; the search stops at the first match.
 */
#include "vess/tutorial/ui/TutorialQuestFunnel.h"

#include <array>

#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::ui {

namespace {
struct Row {
    const char* macroQuest;
    const char* onShowMe;
    const char* onClose;
    const char* context;
};
// As the funnel has always read them: the basket quest's show-me counts as its close.
constexpr std::array<Row, 3> ROWS = {{
    {"qel_kingdom_quest_1", "quest_cottage_showme", "quest_cottage_close", "22"},
    {"qel_kingdom_quest_2", "quest_basket_close", "quest_basket_close", "28"},
    {"qel_kingdom_quest_3", "quest_unlock-village", "quest_unlock-village", "34"},
}};
} // namespace

bool TutorialQuestFunnel::track(const std::string& macroQuestTypeKey, Moment moment) {
    for (const auto& row : ROWS) {
        if (macroQuestTypeKey == row.macroQuest) {
            // For "qel_kingdom_quest_1", showMe sends "quest_cottage_showme" with "22", and close
            // sends "quest_cottage_close" with the same "22".
            TutorialManager::instance().trackStepWithPlatform(
                moment == Moment::showMe ? row.onShowMe : row.onClose, row.context);
            return true;
        }
    }
    return false;
}

} // namespace vess::tutorial::ui
