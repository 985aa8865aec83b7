#pragma once

namespace vess::ui::stage3DEffects {

// The quest flow that the kingdom effects hold while they play and let go on at their end; there
// is none outside the quest manager's life, and then both do nothing.
class QuestFlowHold {
public:
    static void hold();
    static void release();
};

} // namespace vess::ui::stage3DEffects
