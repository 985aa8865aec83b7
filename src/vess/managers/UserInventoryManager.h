#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/InventoryVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace vess::managers {

// What the player owns, as the server's inventory records by item type and item key. Filled from
// the P1 key "userInventory" and kept current by every "modifiedInventoryVOList".
class UserInventoryManager : public platform::Singleton<UserInventoryManager> {
    friend Singleton;

public:
    using Record = std::shared_ptr<backend::VO::InventoryVO>;
    using RecordList = std::vector<Record>;
    using TypeMap = std::map<std::string, RecordList>;
    using Inventory = std::map<std::string, TypeMap>;
    // category -> subcategory -> material key -> the key's total in one record
    using Categorized = std::map<std::string, std::map<std::string, std::map<std::string, Record>>>;

    static constexpr const char* INVENTORY_DATA_RECEIVED = "inventory_data_received";
    static constexpr const char* MODIFIED_INVENTORY_KEY = "modifiedInventoryVOList";

    void initialize();
    void reset();
    [[nodiscard]] bool isInited() const { return isInited_; }

    [[nodiscard]] std::int64_t getCountInInventory(const std::string& type, const std::string& key) const;
    [[nodiscard]] std::int64_t getMaterialCountInInventory(const std::string& materialKey) const;
    [[nodiscard]] bool hasRoomForItem(const std::string& materialKey) const;
    [[nodiscard]] const Inventory& getInventory() const { return inventory_; }
    [[nodiscard]] const TypeMap* getInventoryByType(const std::string& type) const;
    [[nodiscard]] const RecordList* getInventoryByTypeAndItemType(const std::string& type,
                                                                  const std::string& itemType) const;
    [[nodiscard]] Categorized getCategorizedUserInventory() const;

    // Replaces, whole, the lists of the keys the list names; one "inventory_update" per record.
    // Records without a type or key are skipped and reported.
    void addInventory(const RecordList& inventoryList);
    void addInventory(const platform::amf::Value& inventoryList);
    // Lowers material counts locally (material key -> amount), across the key's records.
    void deductInventoryByDict(const std::map<std::string, double>& materialToDeductDict);
    void updateInventory(const std::string& inventoryLevel, const std::string& inventoryItemTypeToUpdate,
                         const RecordList& updatedInventoryVOList);
    void refreshCompleteInventory();
    void removeItemFromInventory(
        const std::string& itemKey,
        std::function<void(const r51core::backend::VO::TransportVOPtr&)> sucessCallBack = nullptr,
        std::function<void(const r51core::backend::VO::TransportVOPtr&)> failureCallBack = nullptr,
        const std::string& itemType = {}, double amount = 1,
        const platform::amf::Value& origin = platform::amf::Value::null());

    // Decodes a list of records; entries that are no record are skipped.
    [[nodiscard]] static RecordList toRecords(const platform::amf::Value& list);

    UserInventoryManager(const UserInventoryManager&) = delete;
    UserInventoryManager& operator=(const UserInventoryManager&) = delete;

private:
public:
    explicit UserInventoryManager(Token) {}

private:
    void onP1Inventory(const platform::amf::Value& data);
    void addRecords(const RecordList& list);
    [[nodiscard]] static bool usable(const Record& record);

    Inventory inventory_;
    bool isInited_ = false;
    std::uint64_t p1Request_ = 0;
    std::uint64_t generation_ = 0;
    bool handlersRegistered_ = false;
};

} // namespace vess::managers
