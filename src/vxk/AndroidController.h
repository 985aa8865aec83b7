#pragma once

#include "vxk/BaseController.h"

namespace vxk {

// The Android build's bridge: the shared native bridge as it is.
class AndroidController : public BaseController {
public:
    AndroidController() : BaseController("AndroidController") {}

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace vxk
