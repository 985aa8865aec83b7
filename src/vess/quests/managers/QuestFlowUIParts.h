#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO
namespace r51core::popups {
class Popup;
}

namespace vess::quests::managers {

// What the quest flow shows, made above it: the flow sits with the quest manager, below the popups,
// the HUD and the reward flights, so the game root hands these in (tests hand doubles the same way).
// A part left empty shows nothing: the flow goes on as if it had been shown and closed at once, so a
// missing part can never hold the sequence.
struct QuestFlowUIParts {
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using PopupPtr = std::shared_ptr<r51core::popups::Popup>;

    // The invisible host of a quest conversation (the popup proxy), not shown yet; `onClose` runs
    // once, after the conversation has closed.
    std::function<PopupPtr(Macro macroQuest, std::function<void()> onClose, bool isIntro,
                           std::vector<std::string> categories, bool showOverUI, bool useUITransparency)>
        makeConversationPopup;
    // The complete banner on the quest's HUD icon and one flying item per reward;
    // "QUEST_DOOBER_FINISHED" follows, at once when nothing flies.
    std::function<void(const backend::VO::VessMacroQuestTypeVO&)> showQuestRewardDoobers;
    // The complete banner alone.
    std::function<void(const backend::VO::VessMacroQuestTypeVO&)> showQuestCompleteBannerAnimation;
    // The "PROGRESS" banner on the quest's HUD icon.
    std::function<void(const std::string& macroQuestKey)> showQuestProgressBannerAnimation;
    // Whether the HUD quest column has an icon for the macro quest key.
    std::function<bool(const std::string& macroQuestKey)> isContainQuest;
    // Adds an icon for the player's macro quest to the HUD quest column.
    std::function<void(const UserMacroQuest& quest)> addMacroQuestIcon;
    // Opens the description popup that follows an intro (the tier-4 or revisit one where it applies)
    // with its sound; its close sends "POPUP_CLOSE_BUTTON_CLICKED", a task's Show me "SHOW_ME_COMPLETE".
    std::function<void(const UserMacroQuest& quest)> showQuestDescription;
};

} // namespace vess::quests::managers
