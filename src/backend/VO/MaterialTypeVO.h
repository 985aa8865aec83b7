/*
 * Declares the material record: raw wire fields, yes/no tests on them, and accessors that turn
 * text columns into titles, paths and numbers. The tests read three different columns: item_type
 * for the kind of item, inventory_category and inventory_subcategory for ink and special tools,
 * and hide_from_inventory for visibility. Numbers such as the price and the limit arrive as text
 * and are converted at each call.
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

// One material: the game's inventory items (static data).
class MaterialTypeVO : public platform::amf::AmfRecordBase<MaterialTypeVO> {
public:
    static constexpr std::string_view NAME = "MaterialTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.MaterialTypeVO";
    static constexpr std::string_view GENERAL_SUBCATEGORY = "general";
    static constexpr std::string_view BASE_SUBCATEGORY = "base";
    static constexpr std::string_view BUCKET_SUBCATEGORY = "bucket";
    // This and the next two subcategories are the ones isFormSpecial accepts.
    static constexpr std::string_view PAPER_SUBCATEGORY = "paper";
    static constexpr std::string_view DYECUT_SUBCATEGORY = "dyecut";
    static constexpr std::string_view LANTERN_SUBCATEGORY = "lantern";
    static constexpr std::string_view TOOL_CATEGORY = "tools";

    Text key;
    // A bare picture name; imagePath adds the folder and the ".jxr" ending.
    Text image_path;
    Text item_type;
    std::int32_t inventory_sort = 0;
    std::int32_t is_viral = 0;
    std::int32_t is_gift = 0;
    std::int32_t soft_currency_sale_value = 0;
    std::int32_t hide_from_inventory = 0;
    std::int32_t is_consumable = 0;
    Text inventory_category;
    Text inventory_subcategory;
    Text sort;
    std::uint32_t giftable_item_key = 0;
    std::uint32_t ingame_cash_cost = 0;
    Text color_value;
    // Text as received; real_cash_cost_int gives the rounded price with its floor of 1.
    Text real_cash_cost;
    Text max_limit;

    using MaterialList = std::vector<std::shared_ptr<MaterialTypeVO>>;

    // These five tests compare the whole item_type exactly, so at most one of them holds for a
    // given material.
    [[nodiscard]] static bool isLootDrop(const MaterialTypeVO& m) { return m.item_type == "drop"; }
    [[nodiscard]] static bool isCraftable(const MaterialTypeVO& m) { return m.item_type == "craft"; }
    [[nodiscard]] static bool isPalette(const MaterialTypeVO& m) { return m.item_type == "palette"; }
    [[nodiscard]] static bool isBucket(const MaterialTypeVO& m) { return m.item_type == "bucket"; }
    [[nodiscard]] static bool isBase(const MaterialTypeVO& m) { return m.item_type == "base"; }
    [[nodiscard]] static bool hideFromInventory(const MaterialTypeVO& m) {
        // Just the value 1 hides a material; 0, 2 or -1 leave it visible.
        return m.hide_from_inventory == 1;
    }
    [[nodiscard]] static bool isFormSpecial(const Text& form);
    // List filter: a material that is there and special.
    [[nodiscard]] static bool filterSpecialMaterials(const std::shared_ptr<MaterialTypeVO>& m,
                                                     std::size_t index, const MaterialList& list);

    [[nodiscard]] std::string text_title() const;
    // The picture under the materials folder; "" (and a log line) when `image_path` is not a plain name.
    [[nodiscard]] std::string imagePath() const;
    [[nodiscard]] bool isInk() const { return inventory_category == "ink"; }
    // Both columns must agree: "paper" under "tools" is special, "paper" under another category is
    // not.
    [[nodiscard]] bool isSpecial() const {
        return inventory_category == TOOL_CATEGORY && isFormSpecial(inventory_subcategory);
    }
    // Has no lower bound, unlike real_cash_cost_int, so a result of 0 reaches the caller as 0.
    [[nodiscard]] std::int32_t max_limit_int() const { return ceilOfText(max_limit); }
    // Never below 1: a material without a usable price still costs one gold.
    [[nodiscard]] std::int32_t real_cash_cost_int() const;

    // A member added above stays out of the table until fields() in the .cpp gets a row for it.
    [[nodiscard]] static const platform::amf::RecordFields<MaterialTypeVO>& fields();
};

} // namespace backend::VO
