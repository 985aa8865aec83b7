/*
 * Keeps the order key, prerequisite and picture of one quest or island icon in step with the two
 * records it holds. Both setters store their record and then ask for a new picture, which is built
 * from the keys as they stand at that moment. The quest's setter takes the priority from the
 * static quest data, and the island's setter overrides it when the island is tier 2.
 */
#include "vess/quests/ui/icons/QuestIcon.h"

#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/QuestIconImage.h"
#include "vess/quests/ui/icons/T2QuestIconImage.h"

namespace vess::quests::ui::icons {

using backend::VO::textOf;

// The quest goes in first because its setter clears the island once a static record is found; in
// the other order the given island would be lost. While `constructed_` is false the setters
// replace no picture.
QuestIcon::QuestIcon(ConstructionKey key, MacroQuest macroQuest, Island island) : BaseIcon(key) {
    if (macroQuest) {
        setMacroQuestVO(std::move(macroQuest));
    }
    setIslandTypeVO(std::move(island));
    constructed_ = true;
}

void QuestIcon::setMacroQuestVO(MacroQuest quest) {
    macroQuestVO_ = std::move(quest);
    replacePicture();
    prereqQuest_.reset();
    if (!macroQuestVO_) {
        return;
    }
    if (const auto record = managers::QuestManager::instance().getStaticQuestData(*macroQuestVO_)) {
        setPriority(record->sort);
        if (record->quest_prereq_keys) {
            prereqQuest_ = *record->quest_prereq_keys;
        }
        islandTypeVO_.reset();
    }
}

void QuestIcon::setIslandTypeVO(Island island) {
    islandTypeVO_ = std::move(island);
    replacePicture();
    if (!islandTypeVO_ && !macroQuestVO_) {
        setPriority(0);
        return;
    }
    // With a quest whose sort is 40 and a tier-2 island ending at 5000, the priority becomes 5000;
    // a plain island leaves it at 40.
    if (isTier2Island()) {
        const auto info = vess::managers::islands::UserIslandManager::instance().getIslandInfo(islandKey());
        setPriority(static_cast<std::uint32_t>(info->endTime));
    }
}

std::string QuestIcon::macroQuestKey() const {
    return macroQuestVO_ ? textOf(macroQuestVO_->macro_quest_type_key) : std::string();
}

std::string QuestIcon::islandKey() const {
    if (!islandTypeVO_ || !islandTypeVO_->key || islandTypeVO_->key->empty()) {
        return "world";
    }
    return *islandTypeVO_->key;
}

// The quest's key wins, so an icon with neither record answers "world".
std::string QuestIcon::getUniqueKey() const {
    if (auto key = macroQuestKey(); !key.empty()) {
        return key;
    }
    return islandKey();
}

bool QuestIcon::isTier2Island() const {
    const auto info = vess::managers::islands::UserIslandManager::instance().getIslandInfo(islandKey());
    return info && info->isTier2();
}

std::shared_ptr<vess::ui::BaseIconImage> QuestIcon::createIcon() {
    const std::string quest = macroQuestKey();
    const std::string island = islandKey();
    if (isTier2Island()) {
        return create<T2QuestIconImage>(quest, island);
    }
    if (!quest.empty() || !island.empty()) {
        return create<QuestIconImage>(quest, island);
    }
    return nullptr;
}

void QuestIcon::replacePicture() {
    if (constructed_) {
        setIcon(createIcon());
    }
}

} // namespace vess::quests::ui::icons
