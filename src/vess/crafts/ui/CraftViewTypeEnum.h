/*
 * Names the workshop's views as string constants and sorts them with two compile-time checks. The
 * strings serve as the identifiers themselves, so a view arrives as plain text, from a console
 * command for instance, and is matched by content. hasPage builds on isTutorialView, so a view
 * added to the tutorial group counts as having a page as well.
 */
#pragma once

#include <string_view>

namespace vess::crafts::ui {

// The workshop's page kinds, as every road into the workshop names them.
struct CraftViewTypeEnum {
    static constexpr const char* CRAFT_KINGDOM_PAGE_VIEW = "craft_kingdom_page_view";
    static constexpr const char* CRAFT_KINGDOM_ITEMS_VIEW = "craft_kingdom_items_view";
    static constexpr const char* CRAFT_GENERAL_ITEMS_VIEW = "craft_general_items_view";
    static constexpr const char* CRAFT_DETAILS_PAGE_VIEW = "details_page_view";
    static constexpr const char* UPGRADE_DETAILS_PAGE_VIEW = "upgrade_details_view";
    static constexpr const char* CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW = "crafted_everything_details_view";
    static constexpr const char* CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL = "craft_kingdom_items_view_tutorial";
    static constexpr const char* CRAFT_DETAILS_PAGE_VIEW_TUTORIAL = "details_page_view_tutorial";
    static constexpr const char* CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL =
        "character_details_page_view_tutorial";
    static constexpr const char* CRAFT_LIST_PAGE_VIEW = "list_page_view";
    static constexpr const char* COLLECTION_LIST_PAGE_VIEW = "collection_page_view";
    static constexpr const char* COLLECTION_DETAILS_PAGE_VIEW = "collecton_details_view";

    // The three that the manager builds itself and whose pages a tutorial step waits for.
    [[nodiscard]] static constexpr bool isTutorialView(std::string_view viewType) {
        // The string_view operand makes these comparisons go by characters; two const char*
        // operands would compare addresses instead.
        return viewType == CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL ||
               viewType == CRAFT_DETAILS_PAGE_VIEW_TUTORIAL ||
               viewType == CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL;
    }
    // The nine that have a workshop page.
    [[nodiscard]] static constexpr bool hasPage(std::string_view viewType) {
        // The list page and the two collection views are absent here, so they answer false
        // although they have constants. A new view needs an entry here before openWorkshopCommand
        // accepts it.
        return isTutorialView(viewType) || viewType == CRAFT_KINGDOM_PAGE_VIEW ||
               viewType == CRAFT_KINGDOM_ITEMS_VIEW || viewType == CRAFT_GENERAL_ITEMS_VIEW ||
               viewType == CRAFT_DETAILS_PAGE_VIEW || viewType == UPGRADE_DETAILS_PAGE_VIEW ||
               viewType == CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW;
    }
};

} // namespace vess::crafts::ui
