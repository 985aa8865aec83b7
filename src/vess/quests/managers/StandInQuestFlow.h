#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/seams/IQuestFlow.h"
#include "platform/core/EventDispatcher.h"

namespace backend::VO {
class VessMacroQuestTypeVO;
}

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::quests::managers {

// The quest flow until its conversations are built: a redeemed quest on the map has no outro to
// show, so its rewards fly from its HUD icon at once (the quest is redeemed, its store entry goes),
// and the first "QUEST_DOOBER_FINISHED" of its flight runs the post-outro refresh; quests redeemed
// together fly one after the other. What plays elsewhere, or for another kingdom, is parked in the
// completed-quests store as the flow parks it. The level-up stays with the flow replaced.
class StandInQuestFlow final : public backend::seams::IQuestFlow {
public:
    // Flies a quest's rewards with its complete banner; "QUEST_DOOBER_FINISHED" follows, at once
    // when nothing flies.
    using RewardDoobers = std::function<void(const backend::VO::VessMacroQuestTypeVO&)>;

    // Plays the progress banner on the quest's HUD icon.
    using ProgressBanner = std::function<void(const std::string& macroQuestKey)>;

    // The HUD must outlive the stand-in (the game root holds both and takes the row back first).
    // Without reward doobers the refresh runs at once; without a banner none shows.
    StandInQuestFlow(vess::managers::WorldHudAccess* hud, std::shared_ptr<backend::seams::IQuestFlow> earlier,
                     RewardDoobers rewardDoobers = nullptr, ProgressBanner progressBanner = nullptr);

    void setShowLevelup() override { earlier_->setShowLevelup(); }
    void performRedeemQuestActions(const std::vector<std::string>& redeemedMacroQuestTypeKeyList,
                                   MacroMap& userMacroQuestsByKey) override;
    // In a map view, the banner of each updated quest that is active and no world quest.
    void checkQuestProgressFlow(const std::vector<std::string>& updatedMacroQuestKeys,
                                const MacroMap& userMacroQuestsByKey) override;
    void onQuestDooberComplete() override;
    void cleanUp() override;
    void setWaitingAnimation(bool waiting) override { isWaitingAnimation_ = waiting; }
    [[nodiscard]] bool isWaitingAnimation() const override { return isWaitingAnimation_; }

private:
    void playNextRewards();

    vess::managers::WorldHudAccess* hud_;
    std::shared_ptr<backend::seams::IQuestFlow> earlier_;
    RewardDoobers rewardDoobers_;
    ProgressBanner progressBanner_;
    // Quests taken in the dialogue view, played at the next map view.
    std::vector<std::string> waiting_;
    // Quests taken whose rewards have not flown yet; the first flies while `dooberFinished_` listens.
    std::deque<std::string> toReward_;
    platform::ScopedListener dooberFinished_;
    bool isWaitingAnimation_ = false;
};

} // namespace vess::quests::managers
