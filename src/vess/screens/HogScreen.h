#pragma once

#include "vess/screens/HogScreenShared.h"

namespace vess::screens {

// The scene screen of the device build; it adds nothing to the shared one.
class HogScreen : public HogScreenShared {
public:
    using HogScreenShared::HogScreenShared;
};

} // namespace vess::screens
