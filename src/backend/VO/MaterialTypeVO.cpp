/*
 * Holds the field table of a material and the parts of its behaviour that need text lookup, asset
 * paths or price rounding. The table links wire names to members and is built once, on the first
 * call. The special-material filter goes from a list entry through isSpecial to isFormSpecial, so
 * the set of special forms is kept in one place.
 */
#include "backend/VO/MaterialTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<MaterialTypeVO>& MaterialTypeVO::fields() {
    static const platform::amf::RecordFields<MaterialTypeVO> table = [] {
        platform::amf::RecordFields<MaterialTypeVO> t;
        t.add("key", &MaterialTypeVO::key);
        t.add("image_path", &MaterialTypeVO::image_path);
        t.add("item_type", &MaterialTypeVO::item_type);
        t.add("inventory_sort", &MaterialTypeVO::inventory_sort);
        t.add("is_viral", &MaterialTypeVO::is_viral);
        t.add("is_gift", &MaterialTypeVO::is_gift);
        t.add("soft_currency_sale_value", &MaterialTypeVO::soft_currency_sale_value);
        t.add("hide_from_inventory", &MaterialTypeVO::hide_from_inventory);
        t.add("is_consumable", &MaterialTypeVO::is_consumable);
        t.add("inventory_category", &MaterialTypeVO::inventory_category);
        t.add("inventory_subcategory", &MaterialTypeVO::inventory_subcategory);
        t.add("sort", &MaterialTypeVO::sort);
        t.add("giftable_item_key", &MaterialTypeVO::giftable_item_key);
        t.add("ingame_cash_cost", &MaterialTypeVO::ingame_cash_cost);
        t.add("color_value", &MaterialTypeVO::color_value);
        t.add("real_cash_cost", &MaterialTypeVO::real_cash_cost);
        t.add("max_limit", &MaterialTypeVO::max_limit);
        return t;
    }();
    return table;
}

bool MaterialTypeVO::isFormSpecial(const Text& form) {
    // The bucket, base and general subcategories are not special; a new special form has to be
    // added to this test.
    return form == DYECUT_SUBCATEGORY || form == PAPER_SUBCATEGORY || form == LANTERN_SUBCATEGORY;
}

bool MaterialTypeVO::filterSpecialMaterials(const std::shared_ptr<MaterialTypeVO>& m, std::size_t /*index*/,
                                            const MaterialList& /*list*/) {
    // A null entry is dropped before isSpecial is called on it.
    return m && m->isSpecial();
}

std::string MaterialTypeVO::text_title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), "material");
}

std::string MaterialTypeVO::imagePath() const {
    return assetPath("$CATALOG$/img/materials/$UISCALE$/", image_path, ".jxr", NAME, "imagePath");
}

std::int32_t MaterialTypeVO::real_cash_cost_int() const {
    std::int32_t cost = ceilOfText(real_cash_cost);
    // The floor applies after rounding, so a result of 0 or -3 becomes 1, while 7 stays 7.
    return cost < 1 ? 1 : cost;
}

} // namespace backend::VO
