/*
 * Builds the built-in categories, none of which lets its queued popups be shown later.
 */
#include "r51core/popups/PopupCategory.h"

namespace r51core::popups {

const PopupCategory PopupCategoriesEnum::VIRAL{"viral"};
const PopupCategory PopupCategoriesEnum::IDLE{"idle"};
const PopupCategory PopupCategoriesEnum::CONVERSATION{"conversation"};

} // namespace r51core::popups
