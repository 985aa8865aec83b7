#pragma once

#include <string>

namespace gantry {

class IEntity;

// A named part of an entity with three hooks: added, removed, reset.
class IEntityComponent {
public:
    virtual ~IEntityComponent() = default;
    // Null when unowned (and once the owner is gone).
    [[nodiscard]] virtual IEntity* owner() const = 0;
    virtual void setOwner(IEntity* owner) = 0;
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual bool isRegistered() const = 0;
    // The component's "register" (a keyword in C++).
    virtual void registerComponent(IEntity* owner, const std::string& name) = 0;
    virtual void unregister() = 0;
    virtual void reset() = 0;
};

} // namespace gantry
