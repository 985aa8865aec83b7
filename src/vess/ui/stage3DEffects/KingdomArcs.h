#pragma once

#include <functional>
#include <string>

namespace vess::ui::stage3DEffects {

// The kingdom effects a conversation's action tags start: the unlock animation, the revisit's
// candle and story picture, and the revisit's completion through the revisits manager, which
// brings the daylight back before its banner. Each runs `onEnd` exactly once, when its effect has
// ended (the story picture as soon as it is shown).
class KingdomArcs final {
public:
    using OnEnd = std::function<void()>;

    KingdomArcs() = delete;

    // "kingdom_unlock_effect"; a tier-4 quest's caller wraps `onEnd` so that the tier-4 kingdom
    // hears of the end first.
    static void playKingdomUnlockEffect(OnEnd onEnd);
    // "kingdom_revisit_effect": the candle effect of the island's revisit.
    static void playRevisitQovEffect(const std::string& islandKey, OnEnd onEnd);
    // "kingdom_revisit_childhood_history_effect": the story picture, which hides itself at the
    // conversation's end.
    static void playRevisitChildhoodHistoryEffect(const std::string& islandKey, OnEnd onEnd);
    // "kingdom_revisit_day_effect": the revisit's completion effect.
    static void playRevisitDayEffect(const std::string& islandKey, OnEnd onEnd);
};

} // namespace vess::ui::stage3DEffects
