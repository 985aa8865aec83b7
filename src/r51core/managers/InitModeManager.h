#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Singleton.h"

namespace r51core::managers {

// The minimal-init mode, in which start-up calls and asset downloads wait for a later flush. The
// game starts it switched off, so every call runs at once.
class InitModeManager : public platform::Singleton<InitModeManager> {
    friend Singleton;

public:
    using Descriptor = std::shared_ptr<void>;
    // Hands the deferred descriptors to the asset loader and starts it, with `onComplete` as its
    // completion. The start-up installs the asset loader manager here.
    using DescriptorLoader =
        std::function<void(const std::vector<Descriptor>&, std::function<void()> onComplete)>;

    // Throws "InitManager has already been initialized." when initialised.
    void initialize(bool minimalInitMode);
    // Back to the just-created state (the loader and the debug switch too).
    void reset();
    // Dropped before initialize, queued in minimal mode, run at once otherwise.
    void call(std::function<void()> fn);
    void addToStreamList(std::vector<Descriptor>& list, const std::vector<Descriptor>& descriptors);
    bool flushInitQueue(std::function<void()> completion = nullptr);
    void callDelayedInitFunctions();
    [[nodiscard]] bool hasQueueToFlush() const;
    [[nodiscard]] bool minimalInitMode() const { return minimal_; }
    [[nodiscard]] bool allowQueueFlush() const { return flushAllowed_; }
    // Writing any value turns the permission on.
    void setAllowQueueFlush(bool) { flushAllowed_ = true; }
    void setDescriptorLoader(DescriptorLoader loader) { loader_ = std::move(loader); }
    [[nodiscard]] bool isInitialized() const { return initialized_; }

    bool blockDelayedCallsForDebug = false;

private:
    InitModeManager() = default;
    bool initialized_ = false;
    bool minimal_ = false;
    std::optional<std::deque<std::function<void()>>> calls_;
    std::optional<std::vector<Descriptor>> descriptors_;
    std::function<void()> completion_;
    bool flushAllowed_ = false;
    DescriptorLoader loader_;
};

} // namespace r51core::managers
