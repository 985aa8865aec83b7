#pragma once

#include <memory>
#include <string>

#include "gantry/engine/entity/IEntityComponent.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

class GTObject;

// The base of components. Make them with std::make_shared. The entity owns its components; the
// owner link is a plain pointer checked against the owner's life, so it reads null once the owner
// is gone. Used outside any entity (as the map's gameplay controllers are), a component is never
// registered and its hooks run only when its own code calls them.
class EntityComponent : public IEntityComponent,
                        public korvex::injection::Injectable,
                        public std::enable_shared_from_this<EntityComponent> {
public:
    EntityComponent() = default;
    ~EntityComponent() override = default;
    EntityComponent(const EntityComponent&) = delete;
    EntityComponent& operator=(const EntityComponent&) = delete;

    [[nodiscard]] IEntity* owner() const override;
    void setOwner(IEntity* owner) override;
    [[nodiscard]] const std::string& name() const override { return name_; }
    [[nodiscard]] bool isRegistered() const override { return isRegistered_; }
    // Throws "Trying to register an already-registered component!". Inside onAdd the owner and the
    // name are set and isRegistered is still false.
    void registerComponent(IEntity* owner, const std::string& name) override;
    // Throws "Trying to unregister an unregistered component!". Inside onRemove the owner and the
    // name are still set.
    void unregister() override;
    void reset() override { onReset(); }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onReset() {}

private:
    bool isRegistered_ = false;
    IEntity* owner_ = nullptr;          // not owned: the owner holds this component
    std::weak_ptr<GTObject> ownerLife_; // tells whether owner_ is still alive
    std::string name_;
};

} // namespace gantry
