#pragma once

#include <vector>

#include "r51core/popups/PopupCategory.h"

namespace vess::datatypes {

// The game's popup categories; the framework's three are reached through this table too. A category
// that can show later keeps its popups while it is suppressed and queues them again on release.
struct VessPopupCategoryEnum : r51core::popups::PopupCategoriesEnum {
    using PopupCategory = r51core::popups::PopupCategory;
    using CategoryList = std::vector<const PopupCategory*>;

    static const PopupCategory NORMAL_CATEGORY;         // "NORMAL", can show later
    static const PopupCategory SCENE_TYPE_CATEGORY;     // "SCENE"
    static const PopupCategory TUTORIAL_TYPE_CATEGORY;  // "TUTORIAL", can show later
    static const PopupCategory NET_STATUS_CATEGORY;     // "NetStatusPopups"
    static const PopupCategory LOADER_CATEGORY;         // "Loader"
    static const PopupCategory LEVEL_UP_CATEGORY;       // "LEVELUP", can show later
    static const PopupCategory STATUS_OVERLAY_CATEGORY; // "StatusOverlay"
    static const PopupCategory VERY_IMPORTANT_CATEGORY; // "VeryImportant"

    static const CategoryList DEFAULT_CATEGORIES; // [NORMAL_CATEGORY]
    static const CategoryList LEVEL_CATEGORIES;   // [LEVEL_UP_CATEGORY]
};

} // namespace vess::datatypes
