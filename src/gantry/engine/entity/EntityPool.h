#pragma once

#include <cstddef>
#include <memory>

namespace gantry {

class Entity;

// Destroyed entities kept for reuse, at most 1024; the last one discarded comes back first.
class EntityPool {
public:
    static constexpr std::size_t CAPACITY = 1024;

    EntityPool() = delete;

    // A held entity, reclaimed, or a new one.
    [[nodiscard]] static std::shared_ptr<Entity> allocateEntity();
    static void discard(const std::shared_ptr<Entity>& entity);
    [[nodiscard]] static std::size_t heldCount();
    // Drops every held entity.
    static void reset();
};

} // namespace gantry
