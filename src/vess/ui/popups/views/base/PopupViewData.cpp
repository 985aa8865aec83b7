/*
 * Compares popup page data by value: a record of an unrelated class is unequal, otherwise type,
 * viewType and data must all match.
 */
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::ui::popups {

bool PopupViewData::equals(const vess::ui::popups::history::PageRecord& other) const {
    const auto* o = dynamic_cast<const PopupViewData*>(&other);
    return o != nullptr && type == o->type && viewType == o->viewType &&
           vess::ui::popups::history::PageData::sameValue(data, o->data);
}

} // namespace vess::ui::popups
