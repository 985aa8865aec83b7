/*
 * Maps activity keys to dictionary entries by their native string; keys without a name share the
 * entry "null".
 */
#include "vxk/VXKActivity.h"

namespace vxk {

VXKStatus VXKActivity::setValueByKey(const VXKActivityKey& key, const std::optional<std::string>& text) {
    return setValue(key.toNativeString().value_or("null"), text);
}

std::optional<std::string> VXKActivity::getValueByKey(const VXKActivityKey& key) const {
    return getValue(key.toNativeString().value_or("null"));
}

} // namespace vxk
