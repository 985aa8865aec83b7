#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "gantry/engine/core/IQueuedObject.h"
#include "gantry/engine/entity/EntityComponent.h"

namespace gantry {

class ProcessManager;

// A component that thinks on virtual time: one pending think at most, queued in the process
// manager's think queue. It takes the process manager from the facade when it is made, so the
// framework must be started first; once a framework reset has freed that manager, the component
// thinks no more and its removal touches nothing. The queue keeps the component alive while its
// think is pending.
class ThinkingComponent : public EntityComponent, public IQueuedObject {
public:
    ThinkingComponent();

    [[nodiscard]] std::int64_t nextThinkTime() const override { return nextThinkTime_; }
    [[nodiscard]] std::function<void()> nextThinkCallback() const override { return nextThinkCallback_; }

    // Thinks `timeTillThink` ms from now, replacing a pending think. A negative delay is refused
    // by the process manager ("Tried to queue something into the past, ...").
    void think(std::function<void()> nextCallback, std::int64_t timeTillThink);
    // Minus the think time; writing it throws "Unimplemented.".
    [[nodiscard]] std::int64_t priority() const { return -nextThinkTime_; }
    void setPriority(std::int64_t);

    // Null once the framework has been reset.
    [[nodiscard]] ProcessManager* processManager() const { return processManager_.lock().get(); }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    // Drops the pending think.
    void onRemove() override;
    [[nodiscard]] std::int64_t virtualTime() const;

private:
    std::int64_t nextThinkTime_ = 0;
    std::function<void()> nextThinkCallback_;
    std::weak_ptr<ProcessManager> processManager_; // the facade's, until a framework reset
};

} // namespace gantry
