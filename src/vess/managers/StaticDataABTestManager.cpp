/*
 * Loads the A/B test rows and then the rows that map tests to static data, and groups the mappings
 * by test key for the code that rewrites the data. The two requests run in sequence, `initialize`
 * to `onTests` to `onMappings`, because mappings are matched against the tests already stored.
 * Each path ends in the start-up callback, including those where the player has no tests or a data
 * type never arrives. `reset` must come before a second initialization.
 */
#include "vess/managers/StaticDataABTestManager.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/ABTestManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

namespace {

using Registry = VessXmlStaticDataManager;

// A type the start-up is waiting for that no data file carried: loading is over, so the registry will
// never answer. The player then plays without the rewrite instead of waiting for ever.
bool neverArrives(std::string_view typeKey, Registry::CallbackId id) {
    auto& registry = Registry::instance();
    // An id of 0 is treated as no pending request, and while loading goes on the rows may still
    // come, so neither case gives up.
    if (id == 0 || !registry.isLoadingComplete()) {
        return false;
    }
    // Withdraws the request, so that its callback does not stay registered once the start-up has
    // moved on.
    registry.removeMe(typeKey, id);
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "StaticDataABTestManager",
                               "No " + std::string(typeKey) +
                                   " rows in the static data: A/B rewrite skipped");
    return true;
}

} // namespace

bool StaticDataABTestManager::isABTestEnabled() const {
    const auto& shards = r51core::managers::ABTestManager::instance().abTestShardList();
    return shards.isObject() && shards.propertyCount() > 0;
}

StaticDataABTestManager::PlayerValues StaticDataABTestManager::playerValues() {
    PlayerValues out;
    const auto& shards = r51core::managers::ABTestManager::instance().abTestShardList();
    if (shards.isObject()) {
        for (auto& [key, value] : shards.properties()) {
            out.emplace(key, value);
        }
    }
    return out;
}

void StaticDataABTestManager::initialize(std::function<void()> callback) {
    abTestEntities_.clear();
    if (isInited_) {
        throw platform::Error("StaticDataABTestManager is already initialized!!!");
    }
    initCallBack_ = std::move(callback);
    // Without tests for this player nothing is requested and `isInited_` stays false, so
    // `staticVOsToUpdateMap` answers null.
    if (!isABTestEnabled()) {
        auto cb = initCallBack_;
        if (cb) {
            cb();
        }
        return;
    }
    auto id = Registry::instance().giveMe(
        datatypes::VOEnum::AB_TESTS, [this](const Registry::RecordListPtr& records) { onTests(*records); });
    if (neverArrives(datatypes::VOEnum::AB_TESTS, id)) {
        // Without test rows no mapping could match, so the second request is skipped.
        finish();
    }
}

void StaticDataABTestManager::onTests(const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records) {
    for (const auto& record : records) {
        auto test = std::dynamic_pointer_cast<backend::VO::ABTestsVO>(record);
        // Rows of another type or without a key are dropped; of two rows with the same key, the
        // later one wins.
        if (test && test->key) {
            abTestEntities_[*test->key] = test;
        }
    }
    askForMappings();
}

void StaticDataABTestManager::askForMappings() {
    auto id =
        Registry::instance().giveMe(datatypes::VOEnum::STATIC_DATA_ABTEST_MAPPING,
                                    [this](const Registry::RecordListPtr& records) { onMappings(*records); });
    if (neverArrives(datatypes::VOEnum::STATIC_DATA_ABTEST_MAPPING, id)) {
        // Leaves an empty map rather than a null one: the manager counts as initialized, with
        // nothing to rewrite.
        updateStaticVOMap_.clear();
        finish();
    }
}

void StaticDataABTestManager::onMappings(
    const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records) {
    updateStaticVOMap_.clear();
    for (const auto& record : records) {
        auto mapping = std::dynamic_pointer_cast<backend::VO::StaticDataABTestMappingVO>(record);
        if (!mapping || !mapping->ab_tests_key) {
            continue;
        }
        auto test = abTestEntities_.find(*mapping->ab_tests_key);
        // A mapping whose test has no row is ignored.
        if (test == abTestEntities_.end()) {
            continue;
        }
        // A test may have several mappings, and they keep the order of the data rows.
        updateStaticVOMap_[*test->second->key].push_back(mapping);
    }
    finish();
}

void StaticDataABTestManager::finish() {
    // Set before the callback, which can then already read the map.
    isInited_ = true;
    // A copy is called, so the running function survives if the callback calls `reset` and clears
    // the member.
    auto cb = initCallBack_;
    if (cb) {
        cb();
    }
}

void StaticDataABTestManager::reset() {
    isInited_ = false;
    abTestEntities_.clear();
    updateStaticVOMap_.clear();
    initCallBack_ = nullptr;
}

std::shared_ptr<backend::VO::ABTestsVO> StaticDataABTestManager::getABTestVO(std::string_view key) const {
    auto it = abTestEntities_.find(key);
    return it == abTestEntities_.end() ? nullptr : it->second;
}

// Null means not initialized, while an empty map means there is nothing to update. The pointer
// refers to the member itself, whose contents `reset` clears.
const StaticDataABTestManager::GroupedMappings* StaticDataABTestManager::staticVOsToUpdateMap() const {
    if (!isInited_) {
        platform::trace("StaticDataABTestManager is not initialized!!");
        return nullptr;
    }
    return &updateStaticVOMap_;
}

} // namespace vess::managers
