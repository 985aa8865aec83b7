#pragma once

#include <array>
#include <string>
#include <string_view>

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace vess::crafts::datatypes {

// The craft types: the four that have recipe tables and the headings of the workshop.
class CraftTypeEnum {
public:
    static constexpr std::string_view GENERAL = "general";
    static constexpr std::string_view ISLAND_UNLOCK = "kingdom_unlock";
    static constexpr std::string_view LOCATION_UNLOCK = "location_unlock";
    static constexpr std::string_view STRUCTURE_UNLOCK = "structure_upgrade";
    static constexpr std::string_view CHARACTER_UNLOCK = "character_unlock";
    static constexpr std::string_view STRUCTURE_UPGRADE = "upgrade";
    static constexpr std::string_view CRAFTING = "craft";

    // The types with recipe tables, in the order a recipe key's type is searched.
    static constexpr std::array<std::string_view, 4> CRAFT_TYPE_LIST{LOCATION_UNLOCK, ISLAND_UNLOCK,
                                                                     CHARACTER_UNLOCK, GENERAL};

    // The blank in "location unlock" is the folder's own name.
    static constexpr std::string_view UNLOCK_BUILDING_PREVIEW_FOLDER =
        "$CATALOG$/img/location unlock/$UISCALE$/";
    static constexpr std::string_view CRAFT_THUMBS_FOLDER = "$CATALOG$/img/kingdom/craftingThumbs/$UISCALE$/";

    // The text group of the headings.
    static constexpr std::string_view GROUP = "crafting";

    // The localised heading of a craft type; any type but the seven gives the workshop's heading.
    [[nodiscard]] static std::string getTitleByCraftType(std::string_view craftType);
    // The text key of that heading.
    [[nodiscard]] static std::string_view getTitleKeyByCraftType(std::string_view craftType);
    // The display title of a recipe: a character's short building title, a kingdom's title, else the
    // title of the first output's item. A look-up that fails gives the empty text (traced).
    [[nodiscard]] static std::string
    getCraftRecipeTitleByVOAndCraftType(const backend::VO::CraftingRecipeBaseVO& craftRecipeVO,
                                        std::string_view craftType);
    // Kingdom and character recipes are crafted once; location and general ones again and again.
    [[nodiscard]] static bool isOneTimeCraftItem(std::string_view craftingTypeEnumKey);
};

} // namespace vess::crafts::datatypes
