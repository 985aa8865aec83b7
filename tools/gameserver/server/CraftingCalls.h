#pragma once
// The local server's crafting: the "crafting.*" calls and the slots a gold building upgrade finishes,
// each ruled on the server's own clock from the recipes and rules the generator wrote into
// server/world.json ("crafting").

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"
#include "ContentIndex.h"
#include "PlayerStore.h"

namespace gameserver {

// A refused call: the gateway answers it with an error record of this code.
struct CraftingRefusal {
    int code;
    std::string message;
};

struct CraftingRecipeRow {
    std::string key;
    std::string type;             // "general", "location_unlock", "kingdom_unlock", "character_unlock"
    std::string ingredients_list; // item notation
    std::string crafting_output;  // item notation; the first entry is what the craft makes
    double crafting_time = 0;     // seconds
    std::string character;        // a character recipe's level-0 building type
};

// What crafting needs of the generated world; empty (every call refused) without a "crafting" entry.
class CraftingContent {
public:
    explicit CraftingContent(const std::filesystem::path& contentDir);

    [[nodiscard]] const CraftingRecipeRow* recipe(const std::string& type, const std::string& key) const;
    [[nodiscard]] const std::vector<CraftingRecipeRow>& recipes() const { return recipes_; }
    // The gold that finishes a craft with that many seconds left, as the client prices it.
    [[nodiscard]] double speedupCost(double secondsLeft) const;
    // The price of the slot at that index; negative when the rule names none.
    [[nodiscard]] double slotCost(std::size_t index) const;
    [[nodiscard]] const std::string& freeSpeedupQuest() const { return freeSpeedupQuest_; }

private:
    std::vector<CraftingRecipeRow> recipes_;
    double zeroCostBarrier_ = 0; // minutes
    double conversionRate_ = 0;  // minutes per gold
    std::vector<double> slotCosts_;
    std::string freeSpeedupQuest_;
};

// What a call may touch of the player and of its batch reply, handed in by the gateway.
class CraftingHost {
public:
    virtual ~CraftingHost() = default;
    [[nodiscard]] virtual std::int64_t userId() const = 0;
    [[nodiscard]] virtual PlayerStore& store() = 0;
    [[nodiscard]] virtual const ContentIndex& content() const = 0;
    [[nodiscard]] virtual const CraftingContent& crafting() const = 0;
    [[nodiscard]] virtual double now() const = 0; // seconds with a fraction
    // A changed inventory record and the player's stats go into the batch's common keys.
    virtual void inventoryChanged(const InventoryItem& item) = 0;
    virtual void statsChanged() = 0;
    // Every active "craft_item" task naming the item counts the amount.
    virtual void itemCrafted(const std::string& itemKey, double amount) = 0;
    // Every active "upgrade_location" task naming the level counts it.
    virtual void structureUpgraded(const std::string& typeKey) = 0;
    [[nodiscard]] virtual toolamf::Value structureRecord(const Structure& structure) = 0;
    [[nodiscard]] virtual toolamf::Value slotRecords() = 0;
};

// "crafting.startCraft", "crafting.startCraftWithGold", "crafting.collectCraft",
// "crafting.speedupAndCollect", "crafting.purchaseSlot", "crafting.cancelCraft". Throws
// CraftingRefusal; nothing is changed by a refused call.
void craftingCall(CraftingHost& host, toolamf::Value& payload, const std::string& command,
                  const std::vector<toolamf::Value>& args);

// The slots a gold building upgrade names in its meta (an `intermediateCraftVOList`): each is
// finished and collected, its price charged to `gold`; the records go into the reply's list.
void finishIntermediateCrafts(CraftingHost& host, const toolamf::Value* meta, double& gold,
                              toolamf::Value& completedCraftSlotVOList);

// A slot record of the wire.
[[nodiscard]] toolamf::Value craftingSlotVO(const CraftingSlot& slot);

} // namespace gameserver
