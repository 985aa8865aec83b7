#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class UserMacroQuestVO;
}

namespace backend::seams {

// The quest flow's user-interface controller: the sequence of screens after progress and redeems.
class IQuestFlow {
public:
    // The quest manager's own macro quest table, which the flow writes into.
    using MacroMap = std::map<std::string, std::shared_ptr<VO::UserMacroQuestVO>>;

    virtual ~IQuestFlow() = default;
    // Sets its level-up flag: the level-up popup opens at once when no quest dialogue is active,
    // else at the end of the current flow.
    virtual void setShowLevelup() = 0;
    // Takes the redeemed quests (and the completed-quests store's of the island shown) into the
    // flow, or parks them in the store for their kingdom; starts the flow on a map view.
    virtual void performRedeemQuestActions(const std::vector<std::string>& redeemedMacroQuestTypeKeyList,
                                           MacroMap& userMacroQuestsByKey) = 0;
    // The progress banners of the quests a progress record changed.
    virtual void checkQuestProgressFlow(const std::vector<std::string>& updatedMacroQuestKeys,
                                        const MacroMap& userMacroQuestsByKey) = 0;
    // The step after a quest's rewards: the post-outro refresh, then what follows it.
    virtual void onQuestDooberComplete() = 0;
    // Drops what the flow waits for (the quest manager's reset).
    virtual void cleanUp() = 0;
    // Reward items are flying: the flow's next steps wait for "QUEST_DOOBER_FINISHED". Set when a
    // flight starts and cleared before each landing is announced, so a waiting step goes on then.
    virtual void setWaitingAnimation(bool waiting) = 0;
    [[nodiscard]] virtual bool isWaitingAnimation() const = 0;
    // A quest's description popup is up: the flow's next intro waits for its first "SHOW_ME_COMPLETE"
    // or "POPUP_CLOSE_BUTTON_CLICKED". Until the conversations are built there is no intro to follow.
    virtual void waitForQuestDescription() {}
};

} // namespace backend::seams
