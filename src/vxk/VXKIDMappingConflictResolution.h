#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The answer to an id-mapping conflict the SDK reports.
class VXKIDMappingConflictResolution : public VXKEnum {
public:
    static constexpr std::int32_t CANCEL = 0;
    static constexpr std::int32_t OVERWRITE = 1;

    explicit VXKIDMappingConflictResolution(std::int32_t value = 0);
};

} // namespace vxk
