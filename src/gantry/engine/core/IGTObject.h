#pragma once

#include <memory>
#include <string>

namespace gantry {

class GTGroup;

// Every framework object: a name and an alias in the registry, one owning group.
class IGTObject {
public:
    virtual ~IGTObject() = default;
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual const std::string& alias() const = 0;
    [[nodiscard]] virtual GTGroup* owningGroup() const = 0;
    virtual void setOwningGroup(const std::shared_ptr<GTGroup>& group) = 0;
    virtual void initialize(const std::string& name = {}, const std::string& alias = {}) = 0;
    virtual void destroy() = 0;
};

} // namespace gantry
