#include "vess/datatypes/InventoryItemTypeEnum.h"

#include "platform/core/Error.h"

namespace vess::datatypes {

std::string InventoryItemTypeEnum::getItemTypeFromItemTypeEnum(std::int32_t code) {
    switch (code) {
    case STRUCTURE_ENUM:
        return STRUCTURE;
    case MATERIAL_ENUM:
        return MATERIAL;
    case CONSUMABLE_ENUM:
        return CONSUMABLE;
    case UNLOCK_ITEM_ENUM:
        return UNLOCK_ITEM;
    default:
        throw platform::Error("Invalid itemTypeEnum " + std::to_string(code));
    }
}

std::int32_t InventoryItemTypeEnum::getItemTypeEnumFromItemType(const std::string& name) {
    if (name == STRUCTURE) {
        return STRUCTURE_ENUM;
    }
    if (name == MATERIAL) {
        return MATERIAL_ENUM;
    }
    if (name == CONSUMABLE) {
        return CONSUMABLE_ENUM;
    }
    if (name == UNLOCK_ITEM) {
        return UNLOCK_ITEM_ENUM;
    }
    throw platform::Error("Invalid item type: " + name);
}

} // namespace vess::datatypes
