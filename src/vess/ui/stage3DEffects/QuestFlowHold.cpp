/*
 * Looks the quest flow controller up afresh on each call and keeps no count, so callers must pair
 * hold and release themselves.
 */
#include "vess/ui/stage3DEffects/QuestFlowHold.h"

#include "vess/quests/managers/QuestManager.h"

namespace vess::ui::stage3DEffects {

void QuestFlowHold::hold() {
    if (auto* flow = quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->holdQuestDialogues();
    }
}

void QuestFlowHold::release() {
    if (auto* flow = quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->callNextFunction();
    }
}

} // namespace vess::ui::stage3DEffects
