#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/entity/PendingComponent.h"
#include "gantry/engine/entity/PropertyInfo.h"

namespace gantry {

class IEntityComponent;

// A framework object holding named components. Internal to the framework: take entities from the
// entity pool or the template manager. Components added while it defers (during assembly, and
// before `initialize`) are registered, in the order added, when deferring ends; every change of
// the registered components is followed by one pass of resets.
//
// A destroyed entity goes back to the pool and may come back as a different entity: whoever holds
// one drops it on "EntityDestroyed".
//
// Property calls share one PropertyInfo and are not reentrant on one entity.
class Entity : public GTObject, public IEntity {
public:
    static constexpr const char* ENTITY_DESTROYED = "EntityDestroyed";

    Entity();
    ~Entity() override;

    void initialize(const std::string& name = {}, const std::string& alias = {}) override;
    void destroy() override;
    void reclaim() override;

    [[nodiscard]] bool deferring() const override { return deferring_; }
    void setDeferring(bool value) override;
    bool addComponent(const std::shared_ptr<IEntityComponent>& component, const std::string& name) override;
    void removeComponent(const std::shared_ptr<IEntityComponent>& component) override;
    void serialize(platform::XmlNode& xml) override;
    void deserialize(const platform::XmlNode& xml, bool registerComponents = true) override;
    [[nodiscard]] std::shared_ptr<IEntityComponent>
    lookupComponentByType(const std::string& type) const override;
    [[nodiscard]] std::vector<std::shared_ptr<IEntityComponent>>
    lookupComponentsByType(const std::string& type) const override;
    [[nodiscard]] std::shared_ptr<IEntityComponent>
    lookupComponentByName(const std::string& name) const override;
    template <class T> [[nodiscard]] std::shared_ptr<T> lookupComponentByType() const {
        for (const auto& entry : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(entry.second)) {
                return typed;
            }
        }
        return nullptr;
    }

    [[nodiscard]] platform::EventDispatcher& eventDispatcher() override;
    [[nodiscard]] bool doesPropertyExist(const PropertyReference& reference) override;
    [[nodiscard]] korvex::injection::FieldValue
    getProperty(const PropertyReference& reference,
                const korvex::injection::FieldValue& defaultValue = {}) override;
    void setProperty(const PropertyReference& reference, const korvex::injection::FieldValue& value) override;

    [[nodiscard]] std::size_t pendingCount() const { return deferredComponents_.size(); }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    using ComponentMap = std::vector<std::pair<std::string, std::shared_ptr<IEntityComponent>>>;

    void resetComponents();
    bool findProperty(const PropertyReference& reference, bool willSet, PropertyInfo& out,
                      bool suppressErrors);
    [[nodiscard]] std::string label() const;

    bool deferring_ = true;
    std::unique_ptr<platform::EventDispatcher> eventDispatcher_; // made on first access
    ComponentMap components_;                                    // in the order they were added
    PropertyInfo tempPropertyInfo_;
    std::deque<PendingComponent> deferredComponents_;
};

} // namespace gantry
