/*
 * Finds an entry by a linear scan and returns the list's own shared object, so changes to it show
 * there.
 */
#include "vess/util/common/ItemAmount.h"

namespace vess::util::common {

std::shared_ptr<ItemAmount> ItemAmount::getItemWithKey(const std::string* key, const List& list) {
    if (key == nullptr) {
        return nullptr;
    }
    for (const auto& item : list) {
        if (item && item->itemKey == *key) {
            return item;
        }
    }
    return nullptr;
}

} // namespace vess::util::common
