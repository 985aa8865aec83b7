/*
 * Names the changed item by two strings, with no amount or item record.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// One inventory item changed through a server list.
class InventoryUpdateEvent : public platform::EventBase<InventoryUpdateEvent> {
public:
    static constexpr const char* INVENTORY_UPDATE = "inventory_update";

    // All three arguments are strings, so a swapped order still compiles; the event type comes
    // first and has no default.
    InventoryUpdateEvent(std::string type, std::string itemType, std::string itemTypeKey)
        : EventBase(std::move(type)), inventoryItemType(std::move(itemType)),
          inventoryItemTypeKey(std::move(itemTypeKey)) {}

    std::string inventoryItemType;
    std::string inventoryItemTypeKey;
};

} // namespace vess::events
