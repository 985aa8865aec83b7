#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace analytics {
class ComScoreLib;
}

namespace vess::managers::nativeExtensions {

// Starts the native services beside the game at every start and soft restart: the
// audience-measurement bridge (anew each run, the previous bridge destroyed first), the in-house
// SDK's manager (made once per process; a failed making is tried again next run) and the analytics
// library (once per process, with the application's activations relayed to it; tried again after
// a failure). Each step is guarded alone: a failure is traced and the next step still runs.
//
// Made once per process: the soft restart keeps the analytics flag, the relays and the counts.
class NativeExtensionManager
    : public platform::Singleton<NativeExtensionManager, platform::ProcessReset::Scope::Process> {
    friend platform::Singleton<NativeExtensionManager, platform::ProcessReset::Scope::Process>;

public:
    // The measurement app name is this followed directly by the launch parameter `appEnv`.
    static constexpr const char* APP_NAME = "BrindleOrvane";

    virtual void initialize();
    // The install announcement, through the vendor's extension (true) or the HTTP start-up call.
    void initializeKochava(bool useExtension = false);

    [[nodiscard]] bool analyticsReady() const { return analyticsReady_; }
    // Runs of `initialize` in this process, and how many of them started the analytics library.
    [[nodiscard]] int runs() const { return runs_; }
    [[nodiscard]] int analyticsStarts() const { return analyticsStarts_; }
    [[nodiscard]] bool hasMeasurementBridge() const { return bridge_ != nullptr; }

    // A new process: the bridge destroyed, the relays removed, the flag and the counts cleared.
    virtual void reset();

    NativeExtensionManager(const NativeExtensionManager&) = delete;
    NativeExtensionManager& operator=(const NativeExtensionManager&) = delete;
    virtual ~NativeExtensionManager();

protected:
    NativeExtensionManager();

private:
    void startMeasurement();
    static void touchSdk();
    void startAnalytics();

    bool analyticsReady_ = false;
    int runs_ = 0;
    int analyticsStarts_ = 0;
    std::unique_ptr<analytics::ComScoreLib> bridge_;
    platform::ScopedListener foreground_;
    platform::ScopedListener background_;
};

} // namespace vess::managers::nativeExtensions
