#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/StructureVO.h"
#include "backend/seams/IStructureEntity.h"
#include "vess/managers/structures/IStructureEntityFactory.h"

namespace backend::VO {
class StructureTypeVO;
}

namespace vess::managers::structures {

// The player's buildings as records and map entities: by id, kind, base key and island. Every
// island the world map holds gets an entity per building; where the player owns none there, the
// island gets placeholders at each building's first level. Entities count towards readiness once
// each: their ready listener goes after the first report.
class StructureManager {
public:
    using Record = std::shared_ptr<backend::VO::StructureVO>;
    using RecordList = std::vector<Record>;
    using Entity = std::shared_ptr<backend::seams::IStructureEntity>;
    // Base key to entity.
    using EntityMap = std::map<std::string, Entity>;

    virtual ~StructureManager() = default;

    // What makes the buildings' map entities; without it a building has its record and no entity.
    // The game root hands in the world engine's at start-up and takes it back before it goes, so
    // it outlives every use; a reset keeps it.
    void setEntityFactory(IStructureEntityFactory* factory) { entityFactory_ = factory; }

    // Adds each record and creates its entity (no duplicate test), then the ready check.
    void addNewStructures(const RecordList& records);
    void updateLocksForKingdom(const std::string& islandKey);
    [[nodiscard]] Entity getNextStructureToUnlockForKingdom(const std::string& islandKey) const;
    [[nodiscard]] Record getStructureById(std::uint32_t id) const;
    [[nodiscard]] Entity getStructureEntityById(std::uint32_t id) const;
    [[nodiscard]] Entity getStructureByBaseId(const std::string& baseKey) const;
    // The level record of the player's building of that base key; null without one.
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& baseKey) const;
    [[nodiscard]] Entity getStructureEntityByKey(const std::string& typeKey) const;
    [[nodiscard]] Entity getStructureEntityByNextUpgrade(const std::string& typeKey) const;
    // Owned entities and placeholders; null when the island has none (with `create`, a new empty
    // map). An empty island key throws "islandKey argument must be valid".
    EntityMap* getStructureEntitiesOnIsland(const std::string& islandKey, bool create = false);
    [[nodiscard]] const EntityMap* getStructureEntitiesOnIsland(const std::string& islandKey) const;
    [[nodiscard]] RecordList getAllStructureVOsGivenBaseKey(const std::string& baseKey) const;
    void destroyStructureOnCity(const Record& record);

protected:
    void addToClassData(const Record& record);
    // Null when nothing was created (a duplicate, or a record without type or base type).
    Entity createStructure(const Record& record, bool duplicateTest);
    void populateStructures(const std::vector<std::string>& islandKeysInDataOrder);
    [[nodiscard]] bool isDuplicate(const Record& record) const;
    // Every entity destroyed (listeners dropped first) and every table emptied.
    void clearTables();
    // Runs when every entity created so far has reported once.
    virtual void onAllEntitiesReady() {}
    void checkReady();
    [[nodiscard]] int outstanding() const { return outstanding_; }

    std::map<std::uint32_t, Record> recordsById_;
    RecordList records_;
    std::map<std::string, RecordList> recordsByKind_;
    std::map<std::string, RecordList> recordsByBaseKey_;
    std::map<std::uint32_t, Entity> entitiesById_;
    std::map<std::string, EntityMap> entitiesByIsland_;

private:
    Entity makeEntity(const Record& record);
    [[nodiscard]] std::string baseKeyOf(const Record& record) const;

    int outstanding_ = 0;
    IStructureEntityFactory* entityFactory_ = nullptr;
};

} // namespace vess::managers::structures
