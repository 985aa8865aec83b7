#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/util/InstalledSlot.h"

namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::managers {

// What the managers and the player's state ask of the player's quests and tell them: the static
// macro quests, the quests under way by kingdom, a report of what the player did, and the two
// calls into the quest flow they make. The quests' pages sit above the managers, so the managers
// reach the quests only through this; the quests' wiring installs it.
class IQuestStatus {
public:
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using MacroList = std::vector<Macro>;
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using UserMacroQuestList = std::vector<UserMacroQuest>;
    using KingdomTable = std::map<std::string, std::shared_ptr<UserMacroQuestList>>;

    virtual ~IQuestStatus() = default;

    // The player's quests and the static tables have arrived.
    [[nodiscard]] virtual bool isReady() const = 0;

    // The static tables; null lists while they have not arrived.
    [[nodiscard]] virtual Macro getMacroQuestTypeVOByKey(const std::string& key) const = 0;
    [[nodiscard]] virtual const MacroList*
    getNormalMacroQuestsByKingdom(const std::string& kingdom) const = 0;
    [[nodiscard]] virtual const MacroList* getT4MacroQuestsByKingdom(const std::string& kingdom) const = 0;
    // The quests' pictures; none while the tables have not arrived.
    [[nodiscard]] virtual std::optional<std::string>
    getQuestOverlayIcon(const std::string& imageBaseName) const = 0;
    [[nodiscard]] virtual std::optional<std::string>
    getIconUrlForMacroQuest(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> getIconUrlForQuestTask(const std::string& key) const = 0;

    // The player's quests.
    [[nodiscard]] virtual Macro getStaticQuestData(const backend::VO::UserMacroQuestVO& quest) const = 0;
    [[nodiscard]] virtual KingdomTable getActiveUserMacroQuestsKeysByKingdom() const = 0;
    [[nodiscard]] virtual UserMacroQuestList
    getActiveUserMacroQuestsForKingdom(const std::optional<std::string>& kingdomKey) const = 0;
    [[nodiscard]] virtual Macro
    getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const = 0;
    [[nodiscard]] virtual Macro
    getActiveStoryQuestForKingdom(const std::string& kingdom,
                                  const std::vector<std::string>& questTypes) const = 0;
    [[nodiscard]] virtual bool isAnyKingdomQuestActive(const std::string& kingdomKey) const = 0;
    [[nodiscard]] virtual bool
    doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string& kingdom) const = 0;

    // What the player did, for the tasks that count it.
    virtual void checkAnyQuestToUpdate(const std::string& questcategory,
                                       const std::string& questcategoryData) = 0;
    // The quest flow shows the level-up popup in its next run.
    virtual void showLevelupInFlow() = 0;
    // The quest flow's dialogues go with the view they were opened on.
    virtual void disposeFlowDialogues() = 0;
};

// Where the quests' status is reached. With nothing installed nothing is ready, there are no
// quests and reports go nowhere. The status must outlive its installation.
class QuestStatus : public vess::util::InstalledSlot<QuestStatus, IQuestStatus> {
public:
    [[nodiscard]] static IQuestStatus& none();
};

} // namespace vess::managers
