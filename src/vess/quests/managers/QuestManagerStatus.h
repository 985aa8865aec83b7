/*
 * Declares the adapter through which code that knows only the quest status interface reaches the
 * quest manager.
 */
#pragma once

#include "vess/managers/QuestStatus.h"

namespace vess::quests::managers {

// The quests' status as the managers below ask it, answered by the quest manager and its flow of
// the moment. It holds nothing, so one lives as long as the installation that needs it.
class QuestManagerStatus final : public vess::managers::IQuestStatus {
public:
    // The queries are const because the adapter itself has nothing to change; the state they read
    // belongs to the quest manager.
    [[nodiscard]] bool isReady() const override;
    [[nodiscard]] Macro getMacroQuestTypeVOByKey(const std::string& key) const override;
    // Null means that there are no tables or no list for the kingdom. An empty list is a different
    // answer: the kingdom is known but has no such quests. Check for null before reading.
    [[nodiscard]] const MacroList* getNormalMacroQuestsByKingdom(const std::string& kingdom) const override;
    [[nodiscard]] const MacroList* getT4MacroQuestsByKingdom(const std::string& kingdom) const override;
    // Empty if there are no tables or the name cannot be made into a picture path.
    [[nodiscard]] std::optional<std::string>
    getQuestOverlayIcon(const std::string& imageBaseName) const override;
    [[nodiscard]] std::optional<std::string> getIconUrlForMacroQuest(const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> getIconUrlForQuestTask(const std::string& key) const override;
    [[nodiscard]] Macro getStaticQuestData(const backend::VO::UserMacroQuestVO& quest) const override;
    [[nodiscard]] KingdomTable getActiveUserMacroQuestsKeysByKingdom() const override;
    [[nodiscard]] UserMacroQuestList
    getActiveUserMacroQuestsForKingdom(const std::optional<std::string>& kingdomKey) const override;
    [[nodiscard]] Macro
    getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const override;
    [[nodiscard]] Macro
    getActiveStoryQuestForKingdom(const std::string& kingdom,
                                  const std::vector<std::string>& questTypes) const override;
    [[nodiscard]] bool isAnyKingdomQuestActive(const std::string& kingdomKey) const override;
    [[nodiscard]] bool doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string& kingdom) const override;
    // Not const, as it may send a report to the server.
    void checkAnyQuestToUpdate(const std::string& questcategory,
                               const std::string& questcategoryData) override;
    // This and the next call act on the flow controller of the moment and do nothing if there is
    // none.
    void showLevelupInFlow() override;
    void disposeFlowDialogues() override;
};

} // namespace vess::quests::managers
