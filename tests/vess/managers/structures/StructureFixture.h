/*
 * Builds rows for buildings and their levels, and brings up the managers that read them. A test
 * joins the rows with concat, hands them to load as tables, and then queries `structures`. The
 * managers are singletons that outlive a test, so TearDown has to reset them before the next one
 * loads its own tables.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::testing {

// Numbers in a row go in as doubles, so the order is converted.
inline Value baseType(const std::string& key, const std::string& island, const std::string& type = "normal",
                      int order = 1) {
    return row("StructureBaseTypeVO", {{"key", Value(key)},
                                       {"island_key", Value(island)},
                                       {"type", Value(type)},
                                       {"order", Value(static_cast<double>(order))}});
}

// One level: "<base>_<level>", upgrading to the next unless it is `top`.
inline Value level(const std::string& base, int lvl, int top = 4, const std::string& cost = "",
                   const std::string& rewards = "") {
    // With top 4, level 3 of "mill" upgrades to "mill_4" and level 4 gets an empty key, which ends
    // the chain.
    const std::string next = lvl < top ? base + "_" + std::to_string(lvl + 1) : "";
    return row("StructureTypeVO", {{"key", Value(base + "_" + std::to_string(lvl))},
                                   {"base_structure", Value(base)},
                                   {"level", Value(static_cast<double>(lvl))},
                                   {"upgrade_to", Value(next)},
                                   {"upgrade_requirements", Value(cost)},
                                   {"upgrade_rewards", Value(rewards)}});
}

// A building's levels 0 to `top`.
inline std::vector<Value> levels(const std::string& base, int top = 4) {
    // Top is inclusive: 4 gives five rows, without costs or rewards.
    std::vector<Value> out;
    for (int l = 0; l <= top; ++l) {
        out.push_back(level(base, l, top));
    }
    return out;
}

inline std::vector<Value> concat(std::initializer_list<std::vector<Value>> parts) {
    std::vector<Value> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Static data served as one file, then the rules, transaction items, materials and the structure
// static data started as the start-up does.
class StructureFixture : public StaticDataFixture {
protected:
    managers::structures::StructureStaticDataManager& structures =
        managers::structures::StructureStaticDataManager::instance();

    // The managers started by load go first, the base fixture's own state last.
    void TearDown() override {
        structures.reset();
        managers::PromotionalEventDataManager::instance().reset();
        managers::MaterialManager::instance().reset();
        managers::ItemTransactionManager::instance().reset();
        resetAll();
        StaticDataFixture::TearDown();
    }

    // The file is served before the start that reads it, and the managers follow once the data is
    // ready. A failed ASSERT leaves only this function, so a caller that must stop wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void load(std::initializer_list<std::pair<const char*, std::vector<Value>>> tables) {
        serveMeta("world.binary");
        serve("world.binary", dataFile(tables));
        start();
        settle();
        ASSERT_EQ(1, readyCount);
        managers::RuleManager::instance().initialize();
        managers::ItemTransactionManager::instance().initialize();
        managers::MaterialManager::instance().initialize();
        managers::PromotionalEventDataManager::instance().initialize();
        structures.initialize();
    }

    // Gives a list as one comparable string in list order, such as "amber*2;bone*1;", or an empty
    // one for no items. Amounts lose their fraction: 2.5 reads as 2.
    static std::string keysOf(const vess::util::common::ItemAmount::List& list) {
        std::string out;
        for (const auto& item : list) {
            out += item->itemKey + "*" + std::to_string(static_cast<int>(item->amount)) + ";";
        }
        return out;
    }
};

} // namespace vess::testing
