#pragma once

namespace vess::quests::ui::icons {

// The words of a HUD quest icon's status label, shown as they stand: they are no text keys.
struct QuestArrowStatusEnum {
    // Complete, waiting to be redeemed.
    static constexpr const char* COMPLETED = "Completed";
    // Among the quests whose progress the last update changed.
    static constexpr const char* UPDATED = "Progress";
    // Among the quests the last update unlocked.
    static constexpr const char* UNLOCKED = "Unlocked";
};

} // namespace vess::quests::ui::icons
