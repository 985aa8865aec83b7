#pragma once

// The player's building at a scene location, as a returning player's start leaves it, for screens
// whose figures depend on the building's level and that run without the server around them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/LocationVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace structuretest {

class NoStaticFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// Owns the player's buildings for a test: their entities come from a fake world engine handed in
// where the game root hands the real one, taken back before the fixture goes.
class OwnedBuildings {
public:
    OwnedBuildings() = default;
    OwnedBuildings(const OwnedBuildings&) = delete;
    OwnedBuildings& operator=(const OwnedBuildings&) = delete;
    ~OwnedBuildings() {
        vess::managers::structures::PlayerStructureManager::instance().setEntityFactory(nullptr);
    }

    // The location's row names a building base of its own; the player owns that building at
    // `level`, or none when `level` is 0. A later call replaces what an earlier one owned.
    void ownAt(const std::string& location, std::uint32_t level) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        if (registry.staticData() == nullptr) {
            registry.setLoader(std::make_shared<NoStaticFiles>());
            registry.initialize([] {});
        }
        const std::string baseKey = location + "_building";
        auto row = std::make_shared<backend::VO::LocationVO>();
        row->name = location;
        row->base_structure_key = baseKey;
        auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        base->key = baseKey;
        base->island_key = "qel";
        auto type = std::make_shared<backend::VO::StructureTypeVO>();
        type->key = baseKey + "_" + std::to_string(level);
        type->base_structure = baseKey;
        type->level = level;
        put(registry, "LocationVO", std::vector{row});
        put(registry, "StructureBaseTypeVO", std::vector{base});
        put(registry, "StructureTypeVO", std::vector{type});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        vess::managers::structures::StructureStaticDataManager::instance().initialize();
        auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
        buildings.reset();
        buildings.setEntityFactory(&world_);
        if (level > 0) {
            auto record = std::make_shared<backend::VO::StructureVO>();
            record->structure_id = ++nextId_;
            record->structure_type_key = type->key;
            buildings.addNewStructures({record});
        }
    }

private:
    template <class T>
    static void put(vess::managers::VessXmlStaticDataManager& registry, std::string_view typeKey,
                    const std::vector<std::shared_ptr<T>>& rows) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[std::string(typeKey)] = list;
        registry.callListeners(typeKey);
    }

    islandtest::FakeWorld world_;
    std::uint32_t nextId_ = 0;
};

} // namespace structuretest
