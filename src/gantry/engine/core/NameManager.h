#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gantry {

class GTObject;
class IEntityComponent;

// The registry of framework objects by name and by alias. A later entry under a key replaces the
// earlier one; removing an object deletes only the entries that still lead to it. It does not own
// what it finds: groups do.
class NameManager {
public:
    // Warns when another object already has the name; always writes a debug line of the
    // registration.
    void add(const std::shared_ptr<GTObject>& object);
    void remove(const GTObject& object);
    [[nodiscard]] std::shared_ptr<GTObject> lookup(const std::string& name) const;
    // The name when free, else the first free of name1, name2, ...
    [[nodiscard]] std::string validateName(const std::string& name) const;
    // The entity entered under `name` asked for its components; nothing when no entity has the name.
    [[nodiscard]] std::shared_ptr<IEntityComponent> lookupComponentByType(const std::string& name,
                                                                          const std::string& type) const;
    [[nodiscard]] std::vector<std::shared_ptr<IEntityComponent>>
    lookupComponentsByType(const std::string& name, const std::string& type) const;
    [[nodiscard]] std::shared_ptr<IEntityComponent>
    lookupComponentByName(const std::string& name, const std::string& componentName) const;
    [[nodiscard]] const std::map<std::string, std::weak_ptr<GTObject>>& objectList() const {
        return objectList_;
    }

private:
    std::map<std::string, std::weak_ptr<GTObject>> objectList_;
};

} // namespace gantry
