#pragma once

#include <string>

#include "backend/seams/IKingdomArcs.h"

namespace vess::ui::stage3DEffects {

// The kingdom effects a conversation's action tags start: the unlock animation, the revisit's
// candle and story picture, and the revisit's completion through the revisits manager, which
// brings the daylight back before its banner.
class KingdomArcs final : public backend::seams::IKingdomArcs {
public:
    void playKingdomUnlockEffect(const std::string& macroQuestKey, bool isT4Quest, OnEnd onEnd) override;
    void playRevisitQovEffect(const std::string& islandKey, OnEnd onEnd) override;
    void playRevisitChildhoodHistoryEffect(const std::string& islandKey, OnEnd onEnd) override;
    void playRevisitDayEffect(const std::string& islandKey, OnEnd onEnd) override;
};

} // namespace vess::ui::stage3DEffects
