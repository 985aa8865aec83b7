/*
 * Keeps one process-wide stack of entities: discarding pushes, allocating pops the newest and
 * reclaims it, and an empty stack yields a new entity. The stack registers its own clearing with
 * the process reset on first use.
 */
#include "gantry/engine/entity/EntityPool.h"

#include <vector>

#include "gantry/engine/entity/Entity.h"
#include "platform/core/ProcessReset.h"

namespace gantry {

namespace {
std::vector<std::shared_ptr<Entity>>& held() {
    static std::vector<std::shared_ptr<Entity>> entities;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "gantry::EntityPool", [] { entities.clear(); }, platform::ProcessReset::Scope::Process);
    return entities;
}
} // namespace

std::shared_ptr<Entity> EntityPool::allocateEntity() {
    auto& entities = held();
    if (entities.empty()) {
        return std::make_shared<Entity>();
    }
    std::shared_ptr<Entity> entity = std::move(entities.back());
    entities.pop_back();
    entity->reclaim();
    return entity;
}

void EntityPool::discard(const std::shared_ptr<Entity>& entity) {
    auto& entities = held();
    // At capacity the entity is simply not kept, so it lives only as long as other references hold
    // it.
    if (entities.size() < CAPACITY) {
        entities.push_back(entity);
    }
}

std::size_t EntityPool::heldCount() {
    return held().size();
}

void EntityPool::reset() {
    held().clear();
}

} // namespace gantry
