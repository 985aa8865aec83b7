/*
 * Ties a component to the process manager's think queue. A think is stored in the component
 * itself, as a time and a callback, and the component is then queued; the IQueuedObject getters
 * give both back. The manager is held weakly and locked for each use, so the clock reads 0 once it
 * is gone.
 */
#include "gantry/engine/components/ThinkingComponent.h"

#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Error.h"

namespace gantry {

const korvex::injection::TypeDescription& ThinkingComponent::describeStatic() {
    return korvex::injection::describe<ThinkingComponent>(
        "com.gantry.components::ThinkingComponent", [](auto& d) { d.template extends<EntityComponent>(); });
}

ThinkingComponent::ThinkingComponent() : processManager_(Gantry::processManagerHandle()) {}

std::int64_t ThinkingComponent::virtualTime() const {
    const auto manager = processManager_.lock();
    return manager ? manager->virtualTime() : 0;
}

void ThinkingComponent::think(std::function<void()> nextCallback, std::int64_t timeTillThink) {
    const auto manager = processManager_.lock();
    if (!manager) {
        throw platform::Error(
            "ThinkingComponent.think: the framework was not started when this component was made.");
    }
    // Time and callback are set before queueing, so the queue sees the new think: at virtual time
    // 2000 a delay of 300 gives 2300.
    nextThinkTime_ = manager->virtualTime() + timeTillThink;
    nextThinkCallback_ = std::move(nextCallback);
    // Needs a shared_ptr that owns the component already; without one, shared_from_this throws.
    manager->queueObject(std::dynamic_pointer_cast<ThinkingComponent>(shared_from_this()));
}

void ThinkingComponent::setPriority(std::int64_t) {
    throw platform::Error("Unimplemented.");
}

void ThinkingComponent::onRemove() {
    EntityComponent::onRemove();
    // Cleared even when the manager is gone, which also frees what the callback captured.
    nextThinkCallback_ = nullptr;
    if (const auto manager = processManager_.lock()) {
        manager->dequeueObject(this);
    }
}

} // namespace gantry
