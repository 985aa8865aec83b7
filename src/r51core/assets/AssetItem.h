#pragma once

#include <cstdint>
#include <string>

namespace r51core::assets {

// One catalogue row: the revision as written and the size in kilobytes.
struct AssetItem {
    std::string revision;
    std::int32_t sizeOfAsset = 0;
};

} // namespace r51core::assets
