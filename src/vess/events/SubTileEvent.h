#pragma once

#include <string>
#include <utility>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"

namespace vess::events {

// A trading post tile's purchase, sent bubbling from the tile: `item` the recipe key, `data` the
// tile's data ({id, VO}).
class SubTileEvent : public platform::EventBase<SubTileEvent> {
public:
    static constexpr const char* ENERGY_PURCHASE_SUCCESS = "energyPurchaseSuccess";
    static constexpr const char* ENERGY_PURCHASE_FAIL = "energyPurchaseFail";
    static constexpr const char* HINTS_PURCHASE_SUCCESS = "hintsPurchaseSuccess";
    static constexpr const char* HINTS_PURCHASE_FAIL = "hintsPurchaseFail";

    SubTileEvent(std::string type, std::string item_, platform::amf::Value data_, bool bubbles = true)
        : EventBase(std::move(type), bubbles), item(std::move(item_)), data(std::move(data_)) {}
    std::string item;
    platform::amf::Value data;
};

} // namespace vess::events
