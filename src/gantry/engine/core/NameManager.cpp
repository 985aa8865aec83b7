/*
 * Maps names and aliases to objects in one shared key space, holding them weakly so that
 * registration never prolongs a life. GTObject::initialize adds entries and GTObject::destroy
 * removes them. The component lookups resolve the object first and then pass the question on to it
 * if it is an entity.
 */
#include "gantry/engine/core/NameManager.h"

#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/entity/IEntityComponent.h"

namespace gantry {

namespace {
const char* const kReporter = "[object NameManager]";
}

void NameManager::add(const std::shared_ptr<GTObject>& object) {
    const std::string& name = object->name();
    const std::string& alias = object->alias();
    if (!name.empty()) {
        // An expired entry counts as free, and registering the same object again gives no warning.
        // Only the name is checked; an alias replaces an existing entry without one.
        auto existing = lookup(name);
        if (existing && existing != object) {
            Logger::warn(kReporter, "add",
                         "A GTObject with the name " + name +
                             " already exists. Future lookups by this name will return the newest object. "
                             "Did you mean to make an entity a template?");
        }
    }
    Logger::debug(kReporter, "add", "Registering GTObject '" + name + "', alias '" + alias + "'");
    if (!name.empty()) {
        objectList_[name] = object;
    }
    if (!alias.empty()) {
        objectList_[alias] = object;
    }
}

void NameManager::remove(const GTObject& object) {
    // The entry may belong to a newer object by now. If A and then B register as "door", removing
    // A leaves B's entry alone; removing B deletes the key, and A is not entered under it again.
    // Expired entries met on the way are dropped too.
    for (const std::string* key : {&object.alias(), &object.name()}) {
        if (key->empty()) {
            continue;
        }
        auto it = objectList_.find(*key);
        if (it != objectList_.end()) {
            auto held = it->second.lock();
            if (held.get() == &object || it->second.expired()) {
                objectList_.erase(it);
            }
        }
    }
}

std::shared_ptr<GTObject> NameManager::lookup(const std::string& name) const {
    auto it = objectList_.find(name);
    return it == objectList_.end() ? nullptr : it->second.lock();
}

// Aliases count as taken as well. With "door" and "door1" in use the result is "door2". Nothing is
// reserved: the name stays free until an object is added under it.
std::string NameManager::validateName(const std::string& name) const {
    if (lookup(name) == nullptr) {
        return name;
    }
    for (int i = 1;; ++i) {
        std::string candidate = name + std::to_string(i);
        if (lookup(candidate) == nullptr) {
            return candidate;
        }
    }
}

std::shared_ptr<IEntityComponent> NameManager::lookupComponentByType(const std::string& name,
                                                                     const std::string& type) const {
    // The cast yields null both for an unknown name and for an object that is not an entity, so
    // the two cases look alike to the caller.
    auto entity = std::dynamic_pointer_cast<IEntity>(lookup(name));
    return entity ? entity->lookupComponentByType(type) : nullptr;
}

std::vector<std::shared_ptr<IEntityComponent>>
NameManager::lookupComponentsByType(const std::string& name, const std::string& type) const {
    auto entity = std::dynamic_pointer_cast<IEntity>(lookup(name));
    return entity ? entity->lookupComponentsByType(type) : std::vector<std::shared_ptr<IEntityComponent>>{};
}

std::shared_ptr<IEntityComponent> NameManager::lookupComponentByName(const std::string& name,
                                                                     const std::string& componentName) const {
    auto entity = std::dynamic_pointer_cast<IEntity>(lookup(name));
    return entity ? entity->lookupComponentByName(componentName) : nullptr;
}

} // namespace gantry
