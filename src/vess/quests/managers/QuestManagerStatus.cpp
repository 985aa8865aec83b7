/*
 * Answers other managers' questions about quests by passing each call to the quest manager.
 * Lookups of records and pictures go to its static tables, questions about the player's quests to
 * the manager itself, and the two dialogue calls to its flow controller. Tables and controller may
 * be absent, and both are fetched anew on each call and tested for null. No call keeps a pointer
 * to them between calls.
 */
#include "vess/quests/managers/QuestManagerStatus.h"

#include "vess/quests/managers/QuestManager.h"

namespace vess::quests::managers {

namespace {

// Looked up at each use instead of being kept in a member, so the class has no state to refresh.
QuestManager& quests() {
    return QuestManager::instance();
}

} // namespace

bool QuestManagerStatus::isReady() const {
    return quests().isReady();
}

QuestManagerStatus::Macro QuestManagerStatus::getMacroQuestTypeVOByKey(const std::string& key) const {
    const auto* tables = quests().questStaticData();
    // Null stands both for missing tables and for an unknown key. Callers who need to tell them
    // apart have to ask something else.
    return tables != nullptr ? tables->getMacroQuestTypeVOByKey(key) : nullptr;
}

// The pointer leads into the static tables' own map and dangles once they are reset, so use it at
// once and do not store it.
const QuestManagerStatus::MacroList*
QuestManagerStatus::getNormalMacroQuestsByKingdom(const std::string& kingdom) const {
    const auto* tables = quests().questStaticData();
    return tables != nullptr ? tables->getNormalMacroQuestsByKingdom(kingdom) : nullptr;
}

const QuestManagerStatus::MacroList*
QuestManagerStatus::getT4MacroQuestsByKingdom(const std::string& kingdom) const {
    const auto* tables = quests().questStaticData();
    return tables != nullptr ? tables->getT4MacroQuestsByKingdom(kingdom) : nullptr;
}

std::optional<std::string> QuestManagerStatus::getQuestOverlayIcon(const std::string& imageBaseName) const {
    // No tables gives the same empty answer as a name that is refused, so a caller just shows no
    // picture.
    const auto* tables = quests().questStaticData();
    return tables != nullptr ? tables->getQuestOverlayIcon(imageBaseName) : std::nullopt;
}

std::optional<std::string> QuestManagerStatus::getIconUrlForMacroQuest(const std::string& key) const {
    const auto* tables = quests().questStaticData();
    return tables != nullptr ? tables->getIconUrlForMacroQuest(key) : std::nullopt;
}

std::optional<std::string> QuestManagerStatus::getIconUrlForQuestTask(const std::string& key) const {
    const auto* tables = quests().questStaticData();
    return tables != nullptr ? tables->getIconUrlForQuestTask(key) : std::nullopt;
}

QuestManagerStatus::Macro
QuestManagerStatus::getStaticQuestData(const backend::VO::UserMacroQuestVO& quest) const {
    return quests().getStaticQuestData(quest);
}

QuestManagerStatus::KingdomTable QuestManagerStatus::getActiveUserMacroQuestsKeysByKingdom() const {
    return quests().getActiveUserMacroQuestsKeysByKingdom();
}

QuestManagerStatus::UserMacroQuestList
QuestManagerStatus::getActiveUserMacroQuestsForKingdom(const std::optional<std::string>& kingdomKey) const {
    return quests().getActiveUserMacroQuestsForKingdom(kingdomKey);
}

QuestManagerStatus::Macro
QuestManagerStatus::getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const {
    return quests().getNextSceneOrLocationUnlockQuestForKingdom(kingdom);
}

QuestManagerStatus::Macro
QuestManagerStatus::getActiveStoryQuestForKingdom(const std::string& kingdom,
                                                  const std::vector<std::string>& questTypes) const {
    return quests().getActiveStoryQuestForKingdom(kingdom, questTypes);
}

bool QuestManagerStatus::isAnyKingdomQuestActive(const std::string& kingdomKey) const {
    return quests().isAnyKingdomQuestActive(kingdomKey);
}

bool QuestManagerStatus::doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string& kingdom) const {
    return quests().doesCurrentWorldQuestTriggerAnyKingdomQuest(kingdom);
}

void QuestManagerStatus::checkAnyQuestToUpdate(const std::string& questcategory,
                                               const std::string& questcategoryData) {
    // Passes no callback, so the caller does not learn whether a report was sent or how it ended.
    quests().checkAnyQuestToUpdate(questcategory, questcategoryData);
}

void QuestManagerStatus::showLevelupInFlow() {
    // Without a flow controller the request is dropped, not remembered: a controller created later
    // does not show the level-up because of it.
    if (auto* flow = quests().questFlowUIController()) {
        flow->setShowLevelup(true);
    }
}

void QuestManagerStatus::disposeFlowDialogues() {
    if (auto* flow = quests().questFlowUIController()) {
        flow->disposeDialogues();
    }
}

} // namespace vess::quests::managers
