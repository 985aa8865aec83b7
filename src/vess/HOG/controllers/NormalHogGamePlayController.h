#pragma once

#include "vess/HOG/controllers/HogBaseGamePlayController.h"

namespace vess::HOG::controllers {

// The gameplay controller of "regular" and "std" scenes: the base as it is.
class NormalHogGamePlayController : public HogBaseGamePlayController {
public:
    using HogBaseGamePlayController::HogBaseGamePlayController;
};

} // namespace vess::HOG::controllers
