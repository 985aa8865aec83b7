#pragma once

#include <functional>
#include <string>

namespace backend::seams {

// The kingdom effects a conversation's action tags hand the screen to: the kingdom unlock effect and
// the three revisit effects. Each runs `onEnd` exactly once, when its effect has ended (the story
// picture as soon as it is shown). The conversations sit below the effects, so the game root
// installs them; without them each ends at once, so a conversation goes on.
class IKingdomArcs {
public:
    using OnEnd = std::function<void()>;

    virtual ~IKingdomArcs() = default;
    // "kingdom_unlock_effect"; a tier-4 quest's unlock also tells the tier-4 kingdom it has ended.
    virtual void playKingdomUnlockEffect(const std::string& macroQuestKey, bool isT4Quest, OnEnd onEnd) = 0;
    // "kingdom_revisit_effect": the candle effect of the island's revisit.
    virtual void playRevisitQovEffect(const std::string& islandKey, OnEnd onEnd) = 0;
    // "kingdom_revisit_childhood_history_effect": the story picture, which hides itself at the
    // conversation's end.
    virtual void playRevisitChildhoodHistoryEffect(const std::string& islandKey, OnEnd onEnd) = 0;
    // "kingdom_revisit_day_effect": the revisit's completion effect.
    virtual void playRevisitDayEffect(const std::string& islandKey, OnEnd onEnd) = 0;
};

} // namespace backend::seams
