/*
 * Keeps the building records and their map entities in step and tells a subclass when all entities
 * have loaded. Records are filed by id, by kind, by base key and in one list; entities are filed
 * by id and by island, where each base key has one place. addToClassData() files a record,
 * createStructure() makes and files its entity, and `outstanding_` counts the entities that
 * haven't reported yet. When it is 0, checkReady() calls onAllEntitiesReady(). Placeholders for
 * buildings the player doesn't own appear only in the island tables, so searches by id, base key
 * or type key pass them by.
 */
#include "vess/managers/structures/StructureManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/structures/EntityStateEnum.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::structures {

using backend::seams::SeamRegistry;
using backend::VO::textOf;

namespace {

StructureStaticDataManager& staticData() {
    return StructureStaticDataManager::instance();
}

// Compares pointers, not contents: only this very object is removed, and a list that doesn't hold
// it stays as it is.
void removeRecord(StructureManager::RecordList& list, const StructureManager::Record& record) {
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

} // namespace

// Needs a record that isn't null. Gives an empty string when the static data doesn't know the
// record's level.
std::string StructureManager::baseKeyOf(const Record& record) const {
    const auto base = staticData().getStructureBaseTypeByStructureTypeKey(textOf(record->structure_type_key));
    return base ? textOf(base->key) : std::string();
}

// Skips the duplicate test, so a building given here takes its place on the island even if an
// entity already stands there. The closing checkReady() covers the case that no entity was made
// and so none will ever report.
void StructureManager::addNewStructures(const RecordList& records) {
    for (const auto& record : records) {
        if (!record) {
            continue;
        }
        addToClassData(record);
        (void)createStructure(record, false);
    }
    checkReady();
}

// Files as far as the static data allows. An unknown level is still found by id and in the full
// list; a known level without a base type is also found by base key, but not by kind, and gets no
// island table.
void StructureManager::addToClassData(const Record& record) {
    recordsById_[record->structure_id] = record;
    records_.push_back(record);
    const auto type = staticData().getStructureTypeByKey(textOf(record->structure_type_key));
    if (!type) {
        platform::trace(
            "User has got some stale crafting happening in the craft slots. Please reset the game.");
        return;
    }
    const std::string baseKey = textOf(type->base_structure);
    const auto base = staticData().getStructureBaseTypeByKey(baseKey);
    recordsByBaseKey_[baseKey].push_back(record);
    if (!base) {
        platform::trace(
            "User has got some stale crafting happening in the craft slots. Please reset the game.");
        return;
    }
    // The next step opens the island's table, still without entities. populateStructures() takes
    // its presence to mean that the player owns something there and adds no placeholders.
    recordsByKind_[textOf(base->type)].push_back(record);
    (void)getStructureEntitiesOnIsland(textOf(base->island_key), true);
}

// Two ways to be a duplicate: a real id that already has an entity, or the same level of the same
// building already standing on the island. Id 0 is left out of the first test because placeholders
// have no id of their own, so only the second can catch them.
bool StructureManager::isDuplicate(const Record& record) const {
    if (record->structure_id != 0 && entitiesById_.count(record->structure_id) != 0) {
        return true;
    }
    const auto base = staticData().getStructureBaseTypeByStructureTypeKey(textOf(record->structure_type_key));
    if (!base) {
        return false;
    }
    const auto* island = getStructureEntitiesOnIsland(textOf(base->island_key));
    if (island == nullptr) {
        return false;
    }
    // Compares the level's key, not just the base key. If level 1 of a building stands here and
    // the record is for level 2, the keys differ and it doesn't count as a duplicate.
    const auto it = island->find(textOf(base->key));
    return it != island->end() && it->second && it->second->structureVO() &&
           textOf(it->second->structureVO()->structure_type_key) == textOf(record->structure_type_key);
}

// Returns null without a factory, or when the factory makes nothing; such a record isn't counted
// and can't hold up readiness.
StructureManager::Entity StructureManager::makeEntity(const Record& record) {
    auto entity = entityFactory_ != nullptr ? entityFactory_->createStructureEntity(record) : nullptr;
    if (!entity) {
        return nullptr;
    }
    // Counted before the listener is set, so that an entity reporting at once finds itself in the
    // count.
    ++outstanding_;
    // Counted once: the flag outlives a listener that the entity keeps after its first report.
    auto reported = std::make_shared<bool>(false);
    // The entity holds the listener, so a shared pointer captured in it would make the entity keep
    // itself alive. The weak one avoids that circle.
    std::weak_ptr<backend::seams::IStructureEntity> weak = entity;
    entity->setEntityReadyListener([this, reported, weak] {
        if (*reported) {
            return;
        }
        *reported = true;
        --outstanding_;
        if (auto e = weak.lock()) {
            e->setEntityReadyListener(nullptr);
        }
        checkReady();
    });
    return entity;
}

// Null means that no entity was filed: a duplicate when `duplicateTest` is set, a level or base
// type unknown to the static data, or no entity from the factory. The record itself stays in the
// tables in each of these cases.
StructureManager::Entity StructureManager::createStructure(const Record& record, bool duplicateTest) {
    if (duplicateTest && isDuplicate(record)) {
        viz::VIZManager::instance().logEntry(
            "WARNING: Duplicate structure entities found. structure_type_key: " +
                textOf(record->structure_type_key) + " id: " + std::to_string(record->structure_id),
            8);
        return nullptr;
    }
    const auto type = staticData().getStructureTypeByKey(textOf(record->structure_type_key));
    const auto base = type ? staticData().getStructureBaseTypeByKey(textOf(type->base_structure)) : nullptr;
    if (!base) {
        return nullptr;
    }
    auto* island = getStructureEntitiesOnIsland(textOf(base->island_key), true);
    auto entity = makeEntity(record);
    if (!entity) {
        return nullptr;
    }
    // Owned entities go into both tables: by id for the lookups, and by base key on the island,
    // where a newer entity takes over the place of an older one.
    entitiesById_[record->structure_id] = entity;
    (*island)[textOf(base->key)] = entity;
    const std::string sound = base->audio_url();
    if (!sound.empty()) {
        audio::AudioManager::instance().CreateAudio(sound);
    }
    return entity;
}

// Needs all owned records filed by addToClassData() beforehand. The first pass makes their
// entities; the second goes through the islands in the given order and fills those without a table
// with placeholders. Locks are updated for each island either way.
void StructureManager::populateStructures(const std::vector<std::string>& islandKeysInDataOrder) {
    for (const auto& record : records_) {
        (void)createStructure(record, true);
    }
    for (const auto& islandKey : islandKeysInDataOrder) {
        // The test for an empty key has to come first, because the table lookup throws on one.
        if (islandKey.empty() || getStructureEntitiesOnIsland(islandKey) != nullptr) {
            updateLocksForKingdom(islandKey);
            continue;
        }
        // The player owns nothing here: one placeholder a building, at its locked level.
        auto* island = getStructureEntitiesOnIsland(islandKey, true);
        for (const auto& baseKey : staticData().getStructureBaseKeyListByIslandKey(islandKey)) {
            const auto* levels = staticData().getStructureTypeListByBaseKey(baseKey);
            if (levels == nullptr || levels->empty()) {
                viz::VIZManager::instance().logEntry(
                    "ERROR: StructureStaticDataManager.instance.getStructureTypeListByBaseKey(" + baseKey +
                        ") returned a list of 0 items",
                    1);
                continue;
            }
            auto placeholder = std::make_shared<backend::VO::StructureVO>();
            // Relies on the level list starting with the locked level. The placeholder gets no id
            // and is never filed as a record.
            placeholder->structure_type_key = levels->front()->key;
            if (isDuplicate(placeholder)) {
                viz::VIZManager::instance().logEntry(
                    "WARNING: Duplicate structure entities found. structure_type_key: " +
                        textOf(placeholder->structure_type_key) + " id: 0",
                    8);
                continue;
            }
            // Filed on the island only. Filing it by id as well would make placeholders collide
            // with each other and appear as owned buildings in the searches.
            if (auto entity = makeEntity(placeholder)) {
                (*island)[baseKey] = entity;
            }
        }
        updateLocksForKingdom(islandKey);
    }
    checkReady();
}

// Called after each entity report and after each batch, so a start with no entities at all still
// becomes ready. The hook can therefore run more than once, and an override has to bear that.
void StructureManager::checkReady() {
    if (outstanding_ == 0) {
        onAllEntitiesReady();
    }
}

// Follows the island's next unlock quest to the level its upgrade task names, then to the building
// that reaches this level with its next upgrade. If the quest names level 2 of a building that
// stands at level 1, that building shows the lock. It does nothing for the one island excluded by
// key or before the quests are ready.
void StructureManager::updateLocksForKingdom(const std::string& islandKey) {
    const auto& quests = vess::managers::QuestStatus::get();
    if (islandKey == "davave" || !quests.isReady()) {
        return;
    }
    const auto quest = quests.getNextSceneOrLocationUnlockQuestForKingdom(islandKey);
    if (!quest) {
        return;
    }
    const auto task = quest->getUpgradeLocationQuest();
    const std::string target = task ? textOf(task->category_specific_data) : std::string();
    // A quest without an upgrade task gives no target. The search is skipped then, as an empty key
    // could match a building that has no next level.
    const auto entity = target.empty() ? nullptr : getStructureEntityByNextUpgrade(target);
    if (!entity) {
        platform::trace("PlayerStructureManager.updateLocksForKingdom(" + islandKey +
                        "): no building upgrades to \"" + target + "\"; no lock shown");
        return;
    }
    entity->showLock();
    // The hint appears only when the unlock quest is also the active story quest. The two are
    // compared by key, since they may be separate objects.
    const auto story = quests.getActiveStoryQuestForKingdom(islandKey, {"normal"});
    if (story && textOf(story->key) == textOf(quest->key)) {
        entity->showUnlockHint();
    }
}

// Gives the first locked building of the island in the static data's order, looking at normal
// buildings only. Null means that the island has no table or that none of them is locked; an empty
// key throws.
StructureManager::Entity
StructureManager::getNextStructureToUnlockForKingdom(const std::string& islandKey) const {
    const auto* island = getStructureEntitiesOnIsland(islandKey);
    if (island == nullptr) {
        return nullptr;
    }
    std::vector<std::pair<std::int32_t, Entity>> normal;
    for (const auto& [baseKey, entity] : *island) {
        const auto base = staticData().getStructureBaseTypeByKey(baseKey);
        if (entity && base && textOf(base->type) == datatypes::structures::StructureTypeEnum::NORMAL) {
            normal.emplace_back(base->order, entity);
        }
    }
    // The table is keyed by base key, so its order says nothing about the unlock order. With
    // orders 30, 10 and 20, where only 10 is unlocked, sorting gives 10, 20, 30 and the building
    // with 20 is returned. Equal orders keep the table's sequence.
    std::stable_sort(normal.begin(), normal.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, entity] : normal) {
        if (entity->currentState() == datatypes::structures::EntityStateEnum::LOCKED) {
            return entity;
        }
    }
    return nullptr;
}

StructureManager::Record StructureManager::getStructureById(std::uint32_t id) const {
    const auto it = recordsById_.find(id);
    return it == recordsById_.end() ? nullptr : it->second;
}

StructureManager::Entity StructureManager::getStructureEntityById(std::uint32_t id) const {
    const auto it = entitiesById_.find(id);
    return it == entitiesById_.end() ? nullptr : it->second;
}

// Walks all owned entities and resolves each one's base key through the static data, so it costs
// more than a lookup by id. The level doesn't matter here: the building is found before and after
// an upgrade.
StructureManager::Entity StructureManager::getStructureByBaseId(const std::string& baseKey) const {
    for (const auto& [id, entity] : entitiesById_) {
        if (entity && entity->structureVO() && baseKeyOf(entity->structureVO()) == baseKey) {
            return entity;
        }
    }
    return nullptr;
}

// Gives the level the owned building has now, not its base type; null when the player doesn't own
// it.
std::shared_ptr<backend::VO::StructureTypeVO>
StructureManager::getStructureTypeByBaseKey(const std::string& baseKey) const {
    const auto entity = getStructureByBaseId(baseKey);
    return entity && entity->structureVO()
               ? staticData().getStructureTypeByKey(textOf(entity->structureVO()->structure_type_key))
               : nullptr;
}

// Matches one exact level. An upgrade writes a new key into the shared record, so the old key
// stops finding the building from then on.
StructureManager::Entity StructureManager::getStructureEntityByKey(const std::string& typeKey) const {
    for (const auto& [id, entity] : entitiesById_) {
        if (entity && entity->structureVO() && textOf(entity->structureVO()->structure_type_key) == typeKey) {
            return entity;
        }
    }
    return nullptr;
}

// Finds the building that stands one step before the given level, by comparing its current level's
// `upgrade_to`. Only owned entities are searched.
StructureManager::Entity StructureManager::getStructureEntityByNextUpgrade(const std::string& typeKey) const {
    for (const auto& [id, entity] : entitiesById_) {
        if (!entity || !entity->structureVO()) {
            continue;
        }
        const auto type =
            staticData().getStructureTypeByKey(textOf(entity->structureVO()->structure_type_key));
        if (type && textOf(type->upgrade_to) == typeKey) {
            return entity;
        }
    }
    return nullptr;
}

// With `create` the result is never null; without it, null means that the island has no table. The
// pointer leads into the manager's own table, so it mustn't be kept past clearTables(). An empty
// key throws, so callers have to test for one.
StructureManager::EntityMap* StructureManager::getStructureEntitiesOnIsland(const std::string& islandKey,
                                                                            bool create) {
    if (islandKey.empty()) {
        throw std::invalid_argument("islandKey argument must be valid");
    }
    auto it = entitiesByIsland_.find(islandKey);
    if (it == entitiesByIsland_.end()) {
        if (!create) {
            return nullptr;
        }
        it = entitiesByIsland_.emplace(islandKey, EntityMap{}).first;
    }
    return &it->second;
}

const StructureManager::EntityMap*
StructureManager::getStructureEntitiesOnIsland(const std::string& islandKey) const {
    if (islandKey.empty()) {
        throw std::invalid_argument("islandKey argument must be valid");
    }
    const auto it = entitiesByIsland_.find(islandKey);
    return it == entitiesByIsland_.end() ? nullptr : &it->second;
}

// Returns a copy, so a caller can destroy buildings while walking the list. It can include records
// that have no entity.
StructureManager::RecordList
StructureManager::getAllStructureVOsGivenBaseKey(const std::string& baseKey) const {
    const auto it = recordsByBaseKey_.find(baseKey);
    return it == recordsByBaseKey_.end() ? RecordList{} : it->second;
}

// Expects the held record itself, as getStructureById() gives it. The lists drop it by pointer, so
// a copy with the same id would be removed from the id table but stay in the lists.
void StructureManager::destroyStructureOnCity(const Record& record) {
    if (!record) {
        return;
    }
    if (auto it = entitiesById_.find(record->structure_id); it != entitiesById_.end()) {
        // Copied before the erase, because the table's pointer may be the last one and the entity
        // is still needed for the comparison and for destroy().
        const auto entity = it->second;
        entitiesById_.erase(it);
        // Searches by entity, not by base key: the building's place on the island may have been
        // taken over by another entity, which has to stay.
        for (auto& [island, map] : entitiesByIsland_) {
            for (auto e = map.begin(); e != map.end();) {
                e = e->second == entity ? map.erase(e) : std::next(e);
            }
        }
        if (entity) {
            entity->setEntityReadyListener(nullptr);
            entity->destroy();
        }
    }
    recordsById_.erase(record->structure_id);
    removeRecord(records_, record);
    for (auto& [kind, list] : recordsByKind_) {
        removeRecord(list, record);
    }
    for (auto& [base, list] : recordsByBaseKey_) {
        removeRecord(list, record);
    }
}

// Moves the entity tables into locals before destroying anything, so that code called from
// destroy() finds empty tables and can't disturb the loops below.
void StructureManager::clearTables() {
    auto islands = std::move(entitiesByIsland_);
    auto byId = std::move(entitiesById_);
    entitiesByIsland_ = {};
    entitiesById_ = {};
    // An owned entity normally stands in both tables, and this set makes sure it is destroyed
    // once. Both loops are needed, since placeholders are found only by island and an entity that
    // lost its place there only by id.
    std::set<backend::seams::IStructureEntity*> destroyed;
    auto destroy = [&destroyed](const Entity& entity) {
        if (entity && destroyed.insert(entity.get()).second) {
            entity->setEntityReadyListener(nullptr);
            entity->destroy();
        }
    };
    for (auto& [island, map] : islands) {
        for (auto& [base, entity] : map) {
            destroy(entity);
        }
    }
    for (auto& [id, entity] : byId) {
        destroy(entity);
    }
    recordsById_ = {};
    records_ = {};
    recordsByKind_ = {};
    recordsByBaseKey_ = {};
    // The listeners are off by now, so entities that were still loading won't report any more.
    // Without this the next load would wait for them.
    outstanding_ = 0;
}

} // namespace vess::managers::structures
