#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vess::datatypes {

// Inventory item types and their numeric codes; there is no code 13.
class InventoryItemTypeEnum {
public:
    static constexpr const char* STRUCTURE = "structure";
    static constexpr const char* MATERIAL = "material";
    static constexpr const char* CONSUMABLE = "consumable";
    static constexpr const char* UNLOCK_ITEM = "unlock_item";
    static constexpr std::int32_t STRUCTURE_ENUM = 10;
    static constexpr std::int32_t MATERIAL_ENUM = 11;
    static constexpr std::int32_t CONSUMABLE_ENUM = 12;
    static constexpr std::int32_t UNLOCK_ITEM_ENUM = 14;

    // Throw "Invalid itemTypeEnum <code>" / "Invalid item type: <name>".
    [[nodiscard]] static std::string getItemTypeFromItemTypeEnum(std::int32_t code);
    [[nodiscard]] static std::int32_t getItemTypeEnumFromItemType(const std::string& name);
    [[nodiscard]] static std::vector<std::string> getAllItemTypes() {
        return {STRUCTURE, MATERIAL, CONSUMABLE, UNLOCK_ITEM};
    }
};

} // namespace vess::datatypes
