/*
 * Keeps the player's inventory records in memory, grouped by item type and then by item key, and
 * answers counts from them. The start-up records come in through onP1Inventory(), later server
 * lists reach addInventory() through the handlers set in initialize(), and
 * refreshCompleteInventory() swaps in a full list on request. Records are filed by their own type
 * and key once usable() has found both present. One key may hold several records, so a count is
 * their sum. generation_ ties delayed work to the session that began it: reset() raises it, and a
 * retry or refresh reply carrying an older number does nothing.
 */
#include "vess/managers/UserInventoryManager.h"

#include <algorithm>

#include "backend/VessDataManager.h"
#include "gantry/engine/Gantry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/InventoryItemTypeEnum.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vess::managers {

using backend::VO::InventoryVO;
using r51core::backend::VO::TransportVOPtr;

// The lists are emptied before the request is made, because giveMe() answers at once when P1 is
// already in; clearing afterwards would throw that data away.
void UserInventoryManager::initialize() {
    inventory_.clear();
    isInited_ = false;
    p1Request_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_INVENTORY,
        [this](const platform::amf::Value& data) { onP1Inventory(data); });
    // One handler serves both registries, so a modified list is merged the same way whichever of
    // the two delivers it.
    auto handler = [this](const platform::amf::Value& list) { addInventory(list); };
    backend::VessDataManager::instance().registerCommonPayloadHandlers(MODIFIED_INVENTORY_KEY, handler);
    r51core::backend::NetController::instance().registerCommonDataHandler(MODIFIED_INVENTORY_KEY, handler);
}

void UserInventoryManager::reset() {
    ++generation_;
    inventory_.clear();
    isInited_ = false;
    // Zero stands for no registration held, which works because UserInitialDataManager numbers its
    // ids from 1.
    if (p1Request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_INVENTORY, p1Request_);
        p1Request_ = 0;
    }
}

// Keeps the order of the list; with five entries of which one does not decode, the result holds
// the other four.
UserInventoryManager::RecordList UserInventoryManager::toRecords(const platform::amf::Value& list) {
    RecordList out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto record = InventoryVO::from(list.at(i))) {
            out.push_back(record);
        } else {
            platform::trace("UserInventoryManager: an inventory entry is not a record; skipped");
        }
    }
    return out;
}

// Must pass before a record is filed, since filing dereferences its type and key, and either may
// be absent.
bool UserInventoryManager::usable(const Record& record) {
    if (!record) {
        return false;
    }
    // One bad record must not cost the player the rest of the list.
    if (!record->item_type) {
        platform::trace("inventoryVO.itemType is null in UserInventoryManager->buildInventoryDictionay");
        return false;
    }
    if (!record->item_type_key) {
        platform::trace("inventoryVO.itemTypeKey is null in UserInventoryManager->buildInventoryDictionay");
        return false;
    }
    return true;
}

// Appends and never clears, so a caller that means to replace lists has to empty them first;
// otherwise the old and new amounts add up. Missing type or key entries are created on the way.
void UserInventoryManager::addRecords(const RecordList& list) {
    for (const auto& record : list) {
        if (usable(record)) {
            inventory_[*record->item_type][*record->item_type_key].push_back(record);
        }
    }
}

void UserInventoryManager::onP1Inventory(const platform::amf::Value& data) {
    addRecords(toRecords(data.get("inventory")));
    // The registration would be called again at every later hand-out, and addRecords() would then
    // append the same stock a second time. Dropping it from inside the callback is allowed, as a
    // change to the registrations does not alter the running pass.
    if (p1Request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_INVENTORY, p1Request_);
        p1Request_ = 0;
    }
    // Set before the event goes out, so that a listener asking isInited() already gets true.
    isInited_ = true;
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(INVENTORY_DATA_RECEIVED));
}

// Sums over the key's records in 64 bits; an unknown type or key counts as 0.
std::int64_t UserInventoryManager::getCountInInventory(const std::string& type,
                                                       const std::string& key) const {
    const auto* list = getInventoryByTypeAndItemType(type, key);
    std::int64_t count = 0;
    if (list) {
        for (const auto& record : *list) {
            count += record->amount;
        }
    }
    return count;
}

std::int64_t UserInventoryManager::getMaterialCountInInventory(const std::string& materialKey) const {
    return getCountInInventory(datatypes::InventoryItemTypeEnum::MATERIAL, materialKey);
}

bool UserInventoryManager::hasRoomForItem(const std::string& materialKey) const {
    if (materialKey.empty()) {
        return true;
    }
    const auto material = MaterialManager::instance().getMaterialTypeVOByKey(materialKey);
    // A material that is unknown or hidden from the inventory is not held to a limit, so it has
    // room whatever the count.
    if (!material || material->hide_from_inventory == 1) {
        return true;
    }
    // Asks about room for one more unit, not for a given amount: with a limit of 50, a count of 49
    // has room and 50 has none.
    return getMaterialCountInInventory(materialKey) < material->max_limit_int();
}

// The pointer leads into inventory_ itself and dies when the whole map is cleared, as a reset or a
// full refresh does, so it should be used at once and not stored. Null means the type has no
// entry; a type that was emptied gives an empty map instead.
const UserInventoryManager::TypeMap* UserInventoryManager::getInventoryByType(const std::string& type) const {
    auto it = inventory_.find(type);
    return it == inventory_.end() ? nullptr : &it->second;
}

const UserInventoryManager::RecordList*
UserInventoryManager::getInventoryByTypeAndItemType(const std::string& type,
                                                    const std::string& itemType) const {
    const auto* byType = getInventoryByType(type);
    if (!byType) {
        return nullptr;
    }
    auto it = byType->find(itemType);
    return it == byType->end() ? nullptr : &it->second;
}

UserInventoryManager::Categorized UserInventoryManager::getCategorizedUserInventory() const {
    Categorized out;
    for (const auto& [type, keys] : inventory_) {
        for (const auto& [key, list] : keys) {
            // Keys without a material definition have no category to be filed under and are left
            // out, as are keys whose list has been emptied.
            const auto material = MaterialManager::instance().getMaterialTypeVOByKey(key);
            if (!material || list.empty()) {
                continue;
            }
            // The page shows one entry per key: it carries the key's total, not one record's amount.
            auto entry = std::make_shared<InventoryVO>(*list.back());
            // The copy still carries the last record's amounts, so both start again from zero:
            // records of 3 and 4 give 7, where keeping the copied 4 would give 11. Working on a
            // copy leaves the stored records untouched.
            entry->amount = 0;
            entry->unviewed_amount = 0;
            for (const auto& record : list) {
                entry->amount += record->amount;
                entry->unviewed_amount += record->unviewed_amount;
            }
            out[backend::VO::textOf(material->inventory_category)]
               [backend::VO::textOf(material->inventory_subcategory)][key] = entry;
        }
    }
    return out;
}

void UserInventoryManager::addInventory(const platform::amf::Value& inventoryList) {
    if (inventoryList.isNullish()) {
        return;
    }
    addInventory(toRecords(inventoryList));
}

// Lists of keys that are not named here stay as they are. The records are stored as shared
// pointers, so the caller and the inventory hold the same objects.
void UserInventoryManager::addInventory(const RecordList& inventoryList) {
    RecordList usableRecords;
    for (const auto& record : inventoryList) {
        if (usable(record)) {
            usableRecords.push_back(record);
        }
    }
    // All named lists are emptied before any record is added, because a key may appear more than
    // once. With records of 5 and 2 for one key the total becomes 7; clearing and adding in a
    // single loop would leave only 2.
    for (const auto& record : usableRecords) {
        inventory_[*record->item_type][*record->item_type_key].clear();
    }
    for (const auto& record : usableRecords) {
        inventory_[*record->item_type][*record->item_type_key].push_back(record);
        // Sent straight after each record is filed, so with two records for one key a listener
        // sees a partial total first and the full one at the second event.
        r51core::managers::GlobalEventManager::instance().dispatchEvent(events::InventoryUpdateEvent(
            events::InventoryUpdateEvent::INVENTORY_UPDATE, *record->item_type, *record->item_type_key));
    }
}

// Works on the local records only: nothing is sent to the server and no update event is
// dispatched. Materials that are unknown or not held are passed over.
void UserInventoryManager::deductInventoryByDict(const std::map<std::string, double>& materialToDeductDict) {
    for (const auto& [key, amountValue] : materialToDeductDict) {
        if (!MaterialManager::instance().getMaterialTypeVOByKey(key)) {
            continue;
        }
        auto byType = inventory_.find(datatypes::InventoryItemTypeEnum::MATERIAL);
        if (byType == inventory_.end()) {
            continue;
        }
        auto list = byType->second.find(key);
        if (list == byType->second.end()) {
            continue;
        }
        std::int64_t left = platform::amf::Value(amountValue).asInt();
        std::int64_t unviewedLeft = left;
        // The count is the sum over the key's records, so the deduction runs across them.
        for (const auto& record : list->second) {
            // Each record gives at most what it has. Deducting 5 from records of 3 and 4 takes 3,
            // then 2, leaving 0 and 2; anything beyond the total is dropped, so no unsigned amount
            // wraps below zero. A negative request is held at 0 and adds nothing.
            const std::int64_t take = std::min<std::int64_t>(std::max<std::int64_t>(left, 0), record->amount);
            record->amount = static_cast<std::uint32_t>(record->amount - take);
            left -= take;
            // The unviewed amounts run down by the same request but with their own remainder,
            // since a record may have fewer unviewed units than units.
            const std::int64_t takeUnviewed =
                std::min<std::int64_t>(std::max<std::int64_t>(unviewedLeft, 0), record->unviewed_amount);
            record->unviewed_amount = static_cast<std::uint32_t>(record->unviewed_amount - takeUnviewed);
            unviewedLeft -= takeUnviewed;
        }
    }
}

// Empties the whole inventory, one type or one key, then files the new records. They are appended
// under their own type and key, so the list should hold only records from the scope that was
// emptied. No update event is sent.
void UserInventoryManager::updateInventory(const std::string& inventoryLevel,
                                           const std::string& inventoryItemTypeToUpdate,
                                           const RecordList& updatedInventoryVOList) {
    if (inventoryLevel == "all") {
        inventory_.clear();
    } else if (inventoryItemTypeToUpdate == "all") {
        // Indexing creates the type when it is absent, so a later lookup finds an empty map rather
        // than null.
        inventory_[inventoryLevel].clear();
    } else {
        inventory_[inventoryLevel][inventoryItemTypeToUpdate].clear();
    }
    addRecords(updatedInventoryVOList);
}

void UserInventoryManager::refreshCompleteInventory() {
    if (!isInited_) {
        // The number is captured now and compared when the call runs, so a reset in between ends
        // the chain of retries.
        const auto generation = generation_;
        // Tried again on the framework's next advance, until the start-up inventory is in.
        gantry::Gantry::callLater([this, generation] {
            if (generation == generation_) {
                refreshCompleteInventory();
            }
        });
        return;
    }
    const auto generation = generation_;
    // Serves success and failure alike, so the payload decides: without an "inventory_list" the
    // current records stay.
    auto handler = [this, generation](const TransportVOPtr& reply) {
        if (generation != generation_ || !reply || !reply->payload.isObject()) {
            return;
        }
        const auto list = reply->payload.get("inventory_list");
        if (list.isNullish()) {
            return;
        }
        // Cleared only once a new list is in hand, so a failed refresh never leaves the player
        // with an empty inventory.
        inventory_.clear();
        addRecords(toRecords(list));
    };
    backend::VessDataManager::instance().send("inventory.getInventory", handler, handler, {});
}

// Only sends the request; the local counts do not change here. An empty itemType means a material,
// and the server call takes the type before the key, the reverse of this method's order.
void UserInventoryManager::removeItemFromInventory(const std::string& itemKey,
                                                   std::function<void(const TransportVOPtr&)> sucessCallBack,
                                                   std::function<void(const TransportVOPtr&)> failureCallBack,
                                                   const std::string& itemType, double amount,
                                                   const platform::amf::Value& origin) {
    backend::VessDataManager::instance().send(
        "inventory.removeItem", std::move(sucessCallBack), std::move(failureCallBack),
        {platform::amf::Value(itemType.empty() ? std::string(datatypes::InventoryItemTypeEnum::MATERIAL)
                                               : itemType),
         platform::amf::Value(itemKey), platform::amf::Value(amount), origin});
}

} // namespace vess::managers
