#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "vess/device/ConsentChain.h"
#include "vess/device/IDeviceLifecycleHost.h"

namespace platform {
class Stage;
}

namespace vess::device {

// The application going to the background and coming back, and the runtime's invoke. In the
// background the frame rate drops to 0.01, rendering stops and audio is muted; coming back restores
// exactly the frame rate that was set before.
class DeviceLifecycle {
public:
    static constexpr double BACKGROUND_FRAME_RATE = 0.01;
    static constexpr double HIDE_PAUSE_POPUP_DELAY_MS = 500;
    static constexpr const char* INVOKED = "INVOKED";

    // `stage` and `host` must outlive the lifecycle (both live as long as the process).
    DeviceLifecycle(platform::Stage& stage, IDeviceLifecycleHost& host, DeviceOs os);

    // Subscribes to the runtime's activate, deactivate and invoke.
    void listen();

    void deactivate();
    void activate();
    void invoke();

    [[nodiscard]] double savedFrameRate() const { return currentFrameRate_; }

private:
    void restoreAudio();

    platform::Stage& stage_;
    IDeviceLifecycleHost& host_;
    DeviceOs os_;
    double currentFrameRate_ = 0;
    platform::ScopedListener activate_, deactivate_, invoke_, textureUploadStarted_;
    std::unique_ptr<platform::Timer> hidePause_;
    platform::ScopedListener hidePauseListener_;
};

} // namespace vess::device
