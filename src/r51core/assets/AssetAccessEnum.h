/*
 * Gives the symbol lookup modes as bit flags on top of AssetEnum's subset tests. The constants are
 * defined below the class because its type is incomplete inside its own body.
 */
#pragma once

#include "r51core/assets/AssetEnum.h"

namespace r51core::assets {

// How the content manager finds a descriptor's symbol inside its file.
class AssetAccessEnum : public AssetEnum {
public:
    constexpr explicit AssetAccessEnum(std::uint32_t v = 0) : AssetEnum(v) {}

    static const AssetAccessEnum AUTO;
    static const AssetAccessEnum EXPORTED_CLASS;
    static const AssetAccessEnum FRAME_LABEL;
    static const AssetAccessEnum INSTANCE_NAME;
    static const AssetAccessEnum MANUAL;
    static const AssetAccessEnum GPU;
};

inline constexpr AssetAccessEnum AssetAccessEnum::AUTO{0};
inline constexpr AssetAccessEnum AssetAccessEnum::EXPORTED_CLASS{1};
inline constexpr AssetAccessEnum AssetAccessEnum::FRAME_LABEL{2};
inline constexpr AssetAccessEnum AssetAccessEnum::INSTANCE_NAME{4};
inline constexpr AssetAccessEnum AssetAccessEnum::MANUAL{8};
// 24 is 8 + 16, so a GPU value also passes isSet for MANUAL, but MANUAL does not pass for GPU.
inline constexpr AssetAccessEnum AssetAccessEnum::GPU{24};

} // namespace r51core::assets
