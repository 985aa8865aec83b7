#pragma once

#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class VessMacroQuestTypeVO;
}

namespace backend::seams {

// The quest manager's progress, the quest lines of a kingdom, the reward flight and the quest-flow
// controller's dialogues, as islands and buildings ask for them.
class IQuestProgress {
public:
    using MacroQuest = std::shared_ptr<const VO::VessMacroQuestTypeVO>;

    virtual ~IQuestProgress() = default;
    [[nodiscard]] virtual bool isReady() const = 0;
    [[nodiscard]] virtual MacroQuest
    getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const = 0;
    [[nodiscard]] virtual MacroQuest
    getActiveStoryQuestForKingdom(const std::string& kingdom,
                                  const std::vector<std::string>& types) const = 0;
    // Progress of a category ("tapped", ...) with a key.
    virtual void checkAnyQuestToUpdate(const std::string& category, const std::string& key) = 0;
    // Flies one reward doober; "QUEST_DOOBER_FINISHED" on the global bus when it lands.
    virtual void showDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                             std::pair<double, double> to) = 0;
    // The flow controller drops its pending quest dialogues.
    virtual void disposeDialogues() = 0;
    // The player's active macro quests of a kingdom, the first the one its island shows. There is
    // none until the quest manager is built, which is why this has its body here.
    [[nodiscard]] virtual std::vector<MacroQuest>
    getActiveUserMacroQuestsForKingdom(const std::string& kingdom) const {
        static_cast<void>(kingdom);
        return {};
    }
    // The quest line with an active task of that category and data; none until the quests are built.
    [[nodiscard]] virtual MacroQuest getMacroQuestByCategoryDataIfActive(const std::string& category,
                                                                         const std::string& data) const {
        static_cast<void>(category);
        static_cast<void>(data);
        return nullptr;
    }
};

} // namespace backend::seams
