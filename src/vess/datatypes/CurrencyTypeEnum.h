/*
 * Spells the currency type strings; SILVER_COINS and SILVER are two different map keys.
 */
#pragma once

namespace vess::datatypes {

struct CurrencyTypeEnum {
    static constexpr const char* SILVER_COINS = "SILVER_COINS";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* SILVER = "silver";
};

} // namespace vess::datatypes
