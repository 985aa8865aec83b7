/*
 * Keeps the installed text provider in a function-local static and asks it again for each text.
 */
#include "backend/VO/TextLookup.h"

#include <utility>

namespace backend::VO {

namespace {
TextLookup::Provider& provider() {
    static TextLookup::Provider p;
    return p;
}
} // namespace

TextLookup::Provider TextLookup::setProvider(Provider p) {
    return std::exchange(provider(), std::move(p));
}

std::string TextLookup::getTextByKeyAndGroup(const std::string& key, const std::string& group) {
    // Calling an empty `std::function` would throw, so this case is answered first.
    if (!provider()) {
        return "Text not found: " + key;
    }
    return provider()(key, group);
}

} // namespace backend::VO
