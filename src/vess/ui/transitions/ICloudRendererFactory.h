#pragma once

#include <memory>

#include "vess/ui/transitions/ICloudRenderer.h"

namespace vess::ui::transitions {

// Makes the cloud clip of a transition: the world engine draws it, above the UI, so the game root
// hands the factory in. Without it a transition runs without clouds.
class ICloudRendererFactory {
public:
    virtual ~ICloudRendererFactory() = default;
    // A new cloud renderer; it starts loading the cloud bundle (kept in the cache for later ones).
    [[nodiscard]] virtual std::shared_ptr<ICloudRenderer> createCloudRenderer() = 0;
};

} // namespace vess::ui::transitions
