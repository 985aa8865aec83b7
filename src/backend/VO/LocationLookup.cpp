/*
 * Keeps one program-wide provider and forwards location queries to it, answering null while none
 * is installed.
 */
#include "backend/VO/LocationLookup.h"

#include <utility>

namespace backend::VO {

namespace {
// Being local to the function, it is constructed on first use, whatever the order of static
// initialisation.
LocationLookup::Provider& provider() {
    static LocationLookup::Provider p;
    return p;
}
} // namespace

LocationLookup::Provider LocationLookup::setProvider(Provider p) {
    return std::exchange(provider(), std::move(p));
}

const LocationLookup::LocationList*
LocationLookup::getLocationVOFromBuildings(const std::string& structureBaseKey) {
    return provider() ? provider()(structureBaseKey) : nullptr;
}

} // namespace backend::VO
