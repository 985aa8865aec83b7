/*
 * Defines the popup categories and the two lists that point at them. A category is a name plus the
 * flag that lets its popups show later, which is set for "NORMAL", "TUTORIAL" and "LEVELUP" alone.
 * The lists hold pointers to these objects and not copies.
 */
#include "vess/datatypes/VessPopupCategoryEnum.h"

namespace vess::datatypes {

const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::NORMAL_CATEGORY{"NORMAL", true};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::SCENE_TYPE_CATEGORY{"SCENE", false};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY{"TUTORIAL", true};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::NET_STATUS_CATEGORY{"NetStatusPopups",
                                                                                      false};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::LOADER_CATEGORY{"Loader", false};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::LEVEL_UP_CATEGORY{"LEVELUP", true};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::STATUS_OVERLAY_CATEGORY{"StatusOverlay",
                                                                                          false};
const VessPopupCategoryEnum::PopupCategory VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY{"VeryImportant",
                                                                                          false};

// Addresses only: safe whatever order the statics of other files are made in.
const VessPopupCategoryEnum::CategoryList VessPopupCategoryEnum::DEFAULT_CATEGORIES{&NORMAL_CATEGORY};
// The addresses are fixed from the start, but the vector holding them is filled during static
// initialisation, so another file's static initialiser must not count on reading it.
const VessPopupCategoryEnum::CategoryList VessPopupCategoryEnum::LEVEL_CATEGORIES{&LEVEL_UP_CATEGORY};

} // namespace vess::datatypes
