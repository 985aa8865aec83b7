#pragma once

#include "backend/seams/IDebugOverlay.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

// The overlay behind the seam the staged download and the image loader report through.
class VIZDebugOverlaySeam final : public backend::seams::IDebugOverlay {
public:
    void logError(std::int32_t errorID, const std::string& errorText) override {
        VIZManager::instance().logError(errorID, nullptr, errorText);
    }
};

} // namespace vess::viz
