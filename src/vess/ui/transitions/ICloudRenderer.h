#pragma once

#include <functional>
#include <string>

namespace vess::ui::transitions {

// The animated cloud clip on top of the GPU stage (the world engine's renderer of the cloud
// bundle). It reports by event type: "clouds_ready" when the bundle is built, "idle_started" at
// the end of an intro, "outro_complete" at the end of an outro, and "clouds_failed" when the
// bundle cannot be loaded.
class ICloudRenderer {
public:
    virtual ~ICloudRenderer() = default;
    // The renderer calls a copy, so the listener may replace or clear itself.
    virtual void setListener(std::function<void(const std::string& type)> listener) = 0;
    virtual void playZoomInStart() = 0;
    virtual void playZoomOutStart() = 0;
    virtual void playZoomInComplete() = 0;
    virtual void playZoomOutComplete() = 0;
    virtual void dispose() = 0;
};

} // namespace vess::ui::transitions
