#pragma once

#include <memory>
#include <string>

namespace backend::VO {
class QuestTypeVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO
namespace backend::seams {
class IStructureEntity;
}

namespace vess::quests::helpers {

// The "Show me" of a quest task: closes the description popup and leads the player to the task's
// target, by the task's category alone (a building with its menu, a kingdom, a recipe's workshop
// page, a hub building or the hub button). It keeps no state; the moves it starts finish on the
// maps' own schedule, and "SHOW_ME_COMPLETE" tells the quest flow the view has moved.
class QuestLinkHelper {
public:
    static constexpr const char* UPGRADE_TUTORIAL = "upgrade_btn_highlight";
    static constexpr const char* UPGRADE_TUTORIAL_BUILDING = "qel_cottage";
    static constexpr const char* USER_DAVAVE = "user_davave";

    QuestLinkHelper() = delete;

    // Null records do nothing beyond closing the popup.
    static void onShowLink(const std::shared_ptr<backend::VO::QuestTypeVO>& qTypeVO,
                           const std::shared_ptr<backend::VO::VessMacroQuestTypeVO>& macroQuestVO);
    // The player's building the task refers to; null for a category without one or for any missing
    // link of its chain (scene, location, base type, building).
    [[nodiscard]] static std::shared_ptr<backend::seams::IStructureEntity>
    getReferenceStructureEntity(const backend::VO::QuestTypeVO& qTypeVO);
    // Takes the selection effect a link put on the task's target away again.
    static void removeLinkEffects(const backend::VO::QuestTypeVO& qTypeVO);

protected:
    static void showStructureForQuest(const std::shared_ptr<backend::VO::QuestTypeVO>& quest,
                                      const backend::VO::VessMacroQuestTypeVO& macroQuest);
    static void showKingdomForQuest(const std::string& kingdom);
    static void showKingdomForWorldQuest(const backend::VO::QuestTypeVO& quest);

private:
    static void showUserDavave();
    static void dispatchShowMeComplete();
};

} // namespace vess::quests::helpers
