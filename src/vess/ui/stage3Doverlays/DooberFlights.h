#pragma once

#include <memory>

#include "backend/seams/IQuestProgress.h"

namespace vess::ui::stage3Doverlays {

// The one place that flies reward doobers, as the quest subsystem's reward routine does it: the
// input blocker up for each doober, its sound, and at each landing the blocker down and
// "QUEST_DOOBER_FINISHED" on the global bus. Until the quest flow is built it stands in front of the
// quest-progress seam and hands the flow's dialogues to the implementation it replaced.
class DooberFlights final : public backend::seams::IQuestProgress {
public:
    static constexpr const char* QUEST_DOOBER_FINISHED = "QUEST_DOOBER_FINISHED";
    static constexpr const char* SOUND = "$CATALOG$/sounds/SFX/BV_SFX_CoinXpReward.mp3";

    explicit DooberFlights(std::shared_ptr<backend::seams::IQuestProgress> earlier);

    void disposeDialogues() override { earlier_->disposeDialogues(); }
    // The destination is the HUD's point for the item key when both coordinates are 0.
    void showDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                     std::pair<double, double> to) override;

private:
    std::shared_ptr<backend::seams::IQuestProgress> earlier_;
};

} // namespace vess::ui::stage3Doverlays
