#pragma once

#include <cstdint>
#include <string>

namespace vess::datatypes {

// One upgrade tile of the hub house page.
struct DavaveStructureUpgradeData {
    // The building's index in the hub's display order; -1 for a key outside it.
    std::int32_t rank = -1;
    std::string structureKey;
    std::int32_t stuctureScore = 0;
    std::string structureURL;
    std::string stuctureName;
};

} // namespace vess::datatypes
