/*
 * Holds one trade as text columns and offers one derived value, the sale title, which needs `key`
 * to be filled.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One trade of the trading post (static data).
class TradingRecipeVO : public platform::amf::AmfRecordBase<TradingRecipeVO> {
public:
    static constexpr std::string_view NAME = "TradingRecipeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.TradingRecipeVO";

    Text key;
    Text category;
    // Kept as the unparsed text of the row, like `trade_output`; this record offers no split form.
    Text ingredients_list;
    Text trade_output;
    Text sale_type;
    Text sale_text;

    [[nodiscard]] std::string sale_text_title() const;

    [[nodiscard]] static const platform::amf::RecordFields<TradingRecipeVO>& fields();
};

} // namespace backend::VO
