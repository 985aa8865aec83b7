#pragma once

#include "vess/HOG/controllers/HogBaseGamePlayController.h"

namespace vess::HOG::controllers {

// The gameplay controller of "inkling" scenes: the base as it is.
class InklingGamePlayController : public HogBaseGamePlayController {
public:
    using HogBaseGamePlayController::HogBaseGamePlayController;
};

} // namespace vess::HOG::controllers
