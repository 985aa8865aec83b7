#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/seams/IQuestFlow.h"

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::quests::managers {

// The quest flow until its screens are built: every redeemed quest has nothing to show, so its
// sequence ends as soon as it starts on the map (the quest is redeemed, its store entry goes, the
// post-outro refresh runs). What plays elsewhere, or for another kingdom, is parked in the
// completed-quests store as the flow parks it. The level-up stays with the flow replaced.
class StandInQuestFlow final : public backend::seams::IQuestFlow {
public:
    // The HUD must outlive the stand-in (the game root holds both and takes the row back first).
    StandInQuestFlow(vess::managers::WorldHudAccess* hud,
                     std::shared_ptr<backend::seams::IQuestFlow> earlier);

    void setShowLevelup() override { earlier_->setShowLevelup(); }
    void performRedeemQuestActions(const std::vector<std::string>& redeemedMacroQuestTypeKeyList,
                                   MacroMap& userMacroQuestsByKey) override;
    // The progress banners sit on the HUD quest icons, which are not built.
    void checkQuestProgressFlow(const std::vector<std::string>&, const MacroMap&) override {}
    void onQuestDooberComplete() override;
    void cleanUp() override { waiting_.clear(); }

private:
    vess::managers::WorldHudAccess* hud_;
    std::shared_ptr<backend::seams::IQuestFlow> earlier_;
    // Quests taken in the dialogue view, played at the next map view.
    std::vector<std::string> waiting_;
};

} // namespace vess::quests::managers
