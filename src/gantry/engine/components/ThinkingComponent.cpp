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

ThinkingComponent::ThinkingComponent() : processManager_(Gantry::processManager()) {}

std::int64_t ThinkingComponent::virtualTime() const {
    return processManager_ ? processManager_->virtualTime() : 0;
}

void ThinkingComponent::think(std::function<void()> nextCallback, std::int64_t timeTillThink) {
    if (processManager_ == nullptr) {
        throw platform::Error(
            "ThinkingComponent.think: the framework was not started when this component was made.");
    }
    nextThinkTime_ = processManager_->virtualTime() + timeTillThink;
    nextThinkCallback_ = std::move(nextCallback);
    processManager_->queueObject(std::dynamic_pointer_cast<ThinkingComponent>(shared_from_this()));
}

void ThinkingComponent::setPriority(std::int64_t) {
    throw platform::Error("Unimplemented.");
}

void ThinkingComponent::onRemove() {
    EntityComponent::onRemove();
    nextThinkCallback_ = nullptr;
    if (processManager_ != nullptr) {
        processManager_->dequeueObject(this);
    }
}

} // namespace gantry
