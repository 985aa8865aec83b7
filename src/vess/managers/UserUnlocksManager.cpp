/*
 * Keeps the player's unlocks in a two-level map, type id first and key text second, so that a
 * lookup needs no scan. `initialize` asks the initial data manager for the first list. When it
 * arrives, `onP1List` stores it, subscribes to later additions and only then reports ready. Both
 * sources pass through the two `addUnlocks` overloads, the first turning raw values into records
 * and the second filing them.
 */
#include "vess/managers/UserUnlocksManager.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "r51core/backend/NetController.h"
#include "vess/datatypes/UnlockedItemTypeEnum.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vess::managers {

void UserUnlocksManager::initialize() {
    unlocks_.clear();
    isReady_ = false;
    request_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_UNLOCKS, [this](const platform::amf::Value& data) { onP1List(data); });
    initialized_ = true;
}

void UserUnlocksManager::reset() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    isReady_ = false;
    unlocks_.clear();
    // The pending callback captures `this` and would refill the map just emptied, so it is
    // withdrawn here.
    if (request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_UNLOCKS, request_);
        request_ = 0;
    }
}

void UserUnlocksManager::onP1List(const platform::amf::Value& data) {
    addUnlocks(data.get("unlockedItems"));
    // The full list is taken once; later growth comes through the handler registered below.
    if (request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_UNLOCKS, request_);
        request_ = 0;
    }
    r51core::backend::NetController::instance().registerCommonDataHandler(
        "newUnlockedList", [this](const platform::amf::Value& list) { addUnlocks(list); });
    isReady_ = true;
}

void UserUnlocksManager::addUnlocks(const platform::amf::Value& unlockedItems) {
    std::vector<Record> records;
    for (std::size_t i = 0; i < unlockedItems.size(); ++i) {
        // An entry that gives no record is skipped alone; the rest of the list still counts.
        if (auto record = backend::VO::UnlockedItemVO::from(unlockedItems.at(i))) {
            records.push_back(record);
        } else {
            platform::trace("UserUnlocksManager: an unlock entry is not a record; skipped");
        }
    }
    addUnlocks(records);
}

void UserUnlocksManager::addUnlocks(const std::vector<Record>& unlockedItems) {
    for (const auto& record : unlockedItems) {
        if (record) {
            // A record with the same type and key replaces the earlier one, so a repeated delivery
            // adds no duplicate.
            unlocks_[record->item_type_enum_id][backend::VO::textOf(record->item_type_key)] = record;
        }
    }
}

bool UserUnlocksManager::isUnlocked(std::int32_t type, const std::string& key) const {
    auto byType = unlocks_.find(type);
    return byType != unlocks_.end() && byType->second.count(key) != 0;
}

UserUnlocksManager::KeyMap UserUnlocksManager::getUserUnlockedItemsByType(std::int32_t type) const {
    auto byType = unlocks_.find(type);
    return byType == unlocks_.end() ? KeyMap{} : byType->second;
}

std::vector<UserUnlocksManager::Record> UserUnlocksManager::getSortedUserUnlockedIslands() const {
    std::vector<Record> islands;
    // The loop walks a copy of the type's map, in text order of the keys. The stable sort keeps
    // that order for equal ids.
    for (const auto& [key, record] :
         getUserUnlockedItemsByType(datatypes::UnlockedItemTypeEnum::ISLAND_ENUM)) {
        islands.push_back(record);
    }
    // Ids are numbers: as text, 10 would sort before 9.
    std::stable_sort(islands.begin(), islands.end(), [](const Record& a, const Record& b) {
        return a->item_type_key_id < b->item_type_key_id;
    });
    return islands;
}

} // namespace vess::managers
