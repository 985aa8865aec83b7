#pragma once

#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"

namespace vess::HOG::UIEventHandlers {

// The input handler of every scene kind but "std": the base as it is.
class NormalHogUIEventHandler : public HogBaseUIEventHandler {
public:
    using HogBaseUIEventHandler::HogBaseUIEventHandler;
};

} // namespace vess::HOG::UIEventHandlers
