/*
 * Maps a trade to its wire fields and looks up its sale title, which is fetched on each call and
 * not stored.
 */
#include "backend/VO/TradingRecipeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<TradingRecipeVO>& TradingRecipeVO::fields() {
    static const platform::amf::RecordFields<TradingRecipeVO> table = [] {
        platform::amf::RecordFields<TradingRecipeVO> t;
        t.add("key", &TradingRecipeVO::key);
        t.add("category", &TradingRecipeVO::category);
        t.add("ingredients_list", &TradingRecipeVO::ingredients_list);
        t.add("trade_output", &TradingRecipeVO::trade_output);
        t.add("sale_type", &TradingRecipeVO::sale_type);
        t.add("sale_text", &TradingRecipeVO::sale_text);
        return t;
    }();
    return table;
}

std::string TradingRecipeVO::sale_text_title() const {
    // Built from `key`, not from the `sale_text` member: "wood" asks for "wood_sale_text" in the
    // group "trading_recipes".
    return TextLookup::getTextByKeyAndGroup(textOf(key) + "_sale_text", "trading_recipes");
}

} // namespace backend::VO
