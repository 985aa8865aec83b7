#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gantry/engine/core/IGTObject.h"
#include "gantry/engine/entity/IPropertyBag.h"
#include "platform/codec/XmlNode.h"

namespace gantry {

class IEntityComponent;

// A framework object made of named components.
class IEntity : public IPropertyBag, public virtual IGTObject {
public:
    [[nodiscard]] virtual bool deferring() const = 0;
    virtual void setDeferring(bool value) = 0;
    virtual bool addComponent(const std::shared_ptr<IEntityComponent>& component,
                              const std::string& name) = 0;
    virtual void removeComponent(const std::shared_ptr<IEntityComponent>& component) = 0;
    virtual void serialize(platform::XmlNode& xml) = 0;
    virtual void deserialize(const platform::XmlNode& xml, bool registerComponents = true) = 0;
    // The first component that is an instance of the named class or interface, in the entity's order.
    [[nodiscard]] virtual std::shared_ptr<IEntityComponent>
    lookupComponentByType(const std::string& type) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<IEntityComponent>>
    lookupComponentsByType(const std::string& type) const = 0;
    [[nodiscard]] virtual std::shared_ptr<IEntityComponent>
    lookupComponentByName(const std::string& name) const = 0;
};

} // namespace gantry
