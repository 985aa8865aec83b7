#pragma once

#include "r51core/assets/AssetEnum.h"

namespace r51core::assets {

// Which steps the catalogue applies when it builds an asset's address.
class AssetLocationEnum : public AssetEnum {
public:
    constexpr explicit AssetLocationEnum(std::uint32_t v = 0) : AssetEnum(v) {}

    static const AssetLocationEnum AUTO;
    static const AssetLocationEnum CDN;
    static const AssetLocationEnum LOCAL_CACHE;
    static const AssetLocationEnum IGNORE_MACROS;
    static const AssetLocationEnum IGNORE_VERSION;
    static const AssetLocationEnum IGNORE_SHARD;
    static const AssetLocationEnum USE_FIRST_CDN_SHARD;
    // Bit 64 sets files of the application package apart from the plain union of the two ignores.
    static const AssetLocationEnum EMBEDDED;
    static const AssetLocationEnum IGNORE_TRANSFORM;
};

inline constexpr AssetLocationEnum AssetLocationEnum::AUTO{0};
inline constexpr AssetLocationEnum AssetLocationEnum::CDN{2};
inline constexpr AssetLocationEnum AssetLocationEnum::LOCAL_CACHE{4};
inline constexpr AssetLocationEnum AssetLocationEnum::IGNORE_MACROS{8};
inline constexpr AssetLocationEnum AssetLocationEnum::IGNORE_VERSION{16};
inline constexpr AssetLocationEnum AssetLocationEnum::IGNORE_SHARD{32};
inline constexpr AssetLocationEnum AssetLocationEnum::USE_FIRST_CDN_SHARD{128};
inline constexpr AssetLocationEnum AssetLocationEnum::EMBEDDED{112};
inline constexpr AssetLocationEnum AssetLocationEnum::IGNORE_TRANSFORM{56};

} // namespace r51core::assets
