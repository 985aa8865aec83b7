/*
 * Gives the photo sizes 0 to 3 their names and closes the table with MAX.
 */
#include "vxk/VXKUserPhotoThumbnailSize.h"

namespace vxk {

VXKUserPhotoThumbnailSize::VXKUserPhotoThumbnailSize(std::int32_t value)
    : VXKEnum("VXKUserPhotoThumbnailSize", false, value,
              {{0, "SMALL"}, {1, "NORMAL"}, {2, "LARGE"}, {3, "SQUARE"}, {4, "MAX"}}) {}

} // namespace vxk
