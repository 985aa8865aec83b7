/*
 * Tracks a component's owner, name and registered state, and runs the onAdd and onRemove hooks as
 * it enters and leaves an entity. The owner is a plain pointer paired with a weak reference, and
 * reads go through owner(), which tests that reference first.
 */
#include "gantry/engine/entity/EntityComponent.h"

#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/entity/IEntity.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Error.h"

namespace gantry {

const korvex::injection::TypeDescription& EntityComponent::describeStatic() {
    using korvex::injection::Metadata;
    static const Metadata ignore{"EditorData", {{"ignore", "true"}}};
    return korvex::injection::describe<EntityComponent>("com.gantry.entity::EntityComponent", [](auto& d) {
        korvex::injection::declareType<IEntityComponent>("com.gantry.entity::IEntityComponent");
        korvex::injection::declareType<IEntity>("com.gantry.entity::IEntity");
        d.property(
            "owner", "com.gantry.entity::IEntity",
            [](const EntityComponent& c) {
                auto* object = dynamic_cast<GTObject*>(c.owner());
                return object ? object->shared_from_this() : std::shared_ptr<GTObject>();
            },
            [](EntityComponent& c, const std::shared_ptr<GTObject>& o) {
                // Null, or an object that is not an IEntity, clears the owner.
                c.setOwner(dynamic_cast<IEntity*>(o.get()));
            },
            {ignore});
        d.readOnly("name", "String", [](const EntityComponent& c) { return c.name(); }, {ignore});
        d.readOnly("isRegistered", "Boolean", [](const EntityComponent& c) { return c.isRegistered(); },
                   {ignore});
    });
}

IEntity* EntityComponent::owner() const {
    return ownerLife_.expired() ? nullptr : owner_;
}

void EntityComponent::setOwner(IEntity* owner) {
    owner_ = owner;
    auto* object = dynamic_cast<GTObject*>(owner);
    // An owner that is no GTObject, or is not held by a shared_ptr, leaves this empty, and owner()
    // then returns null.
    ownerLife_ = object ? object->weak_from_this() : std::weak_ptr<GTObject>();
}

void EntityComponent::registerComponent(IEntity* owner, const std::string& name) {
    if (isRegistered_) {
        throw platform::Error("Trying to register an already-registered component!");
    }
    name_ = name;
    setOwner(owner);
    onAdd();
    // Set last, so a throwing onAdd leaves the component unregistered.
    isRegistered_ = true;
}

void EntityComponent::unregister() {
    if (!isRegistered_) {
        throw platform::Error("Trying to unregister an unregistered component!");
    }
    // Cleared before the hook, so an unregister call from inside onRemove throws instead of
    // recursing.
    isRegistered_ = false;
    onRemove();
    // Releasing the owner lets addComponent accept the component again.
    setOwner(nullptr);
    name_.clear();
}

} // namespace gantry
