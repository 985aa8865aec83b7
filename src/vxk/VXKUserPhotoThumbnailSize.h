#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The size of a user photo the SDK fetches.
class VXKUserPhotoThumbnailSize : public VXKEnum {
public:
    static constexpr std::int32_t SMALL = 0;
    static constexpr std::int32_t NORMAL = 1;
    static constexpr std::int32_t LARGE = 2;
    static constexpr std::int32_t SQUARE = 3;
    static constexpr std::int32_t MAX = 4;

    explicit VXKUserPhotoThumbnailSize(std::int32_t value = 0);
};

} // namespace vxk
