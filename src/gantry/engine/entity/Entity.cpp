/*
 * Keeps an entity's named components, registers and unregisters them, moves them to and from XML,
 * and resolves property paths to the object or XML element that holds a value. While the entity
 * defers, added components are listed and queued but not registered; ending the deferral registers
 * the queue and, if it held anything, resets the registered components. Loading defers while it
 * runs, so new components get their fields before they are registered. The property calls go
 * through one path resolver and share one scratch record, which they clear before returning.
 */
#include "gantry/engine/entity/Entity.h"

#include <algorithm>
#include <cctype>

#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTSet.h"
#include "gantry/engine/core/NameManager.h"
#include "gantry/engine/core/TemplateManager.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/IEntityComponent.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "gantry/engine/serialization/Serializer.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "korvex/injection/ClassDescriptor.h"
#include "korvex/injection/ClassFacts.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

using korvex::injection::FieldValue;

namespace {
const char* const kReporter = "[object Entity]";

// Gives at least one part, as the text after the last separator is added even when empty: "a,,b"
// gives "a", "" and "b", and an empty text gives one empty part. Callers may read parts[0] without
// a size check.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// Ignores case, so "Component" passes. The characters go to tolower as unsigned, because negative
// values other than EOF are undefined there.
bool isComponentTag(const std::string& tag) {
    std::string lower = tag;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "component";
}

bool instanceOf(const std::shared_ptr<IEntityComponent>& component, const std::string& type) {
    return TypeUtility::isInstanceOf(FieldValue(component), type);
}
} // namespace

const korvex::injection::TypeDescription& Entity::describeStatic() {
    return korvex::injection::describe<Entity>("com.gantry.entity::Entity",
                                               [](auto& d) { d.template extends<GTObject>(); });
}

Entity::Entity() = default;
Entity::~Entity() = default;

std::string Entity::label() const {
    return name();
}

void Entity::initialize(const std::string& name, const std::string& alias) {
    GTObject::initialize(name, alias);
    // Ends the deferral a new or reclaimed entity starts with. It follows the base call so that
    // onAdd hooks run on an entity that has already been given its name.
    setDeferring(false);
}

void Entity::setDeferring(bool value) {
    // Only the change from true to false does work; other calls just store the flag.
    if (!(deferring_ && !value)) {
        deferring_ = value;
        return;
    }
    bool registered = false;
    // A component's onAdd may add more: the entity still defers then, so they queue behind.
    while (!deferredComponents_.empty()) {
        // The entry leaves the queue before its component is registered, so an onAdd hook that
        // ends the deferral itself goes on with the next entry and does not register this one
        // twice.
        PendingComponent pending = std::move(deferredComponents_.front());
        deferredComponents_.pop_front();
        pending.item->registerComponent(this, pending.name);
        registered = true;
    }
    deferring_ = false;
    if (registered) {
        resetComponents();
    }
}

void Entity::resetComponents() {
    // Components added by a reset hook wait in the queue. The closing setDeferring(false)
    // registers them and starts another pass, so passes repeat until one adds nothing.
    setDeferring(true);
    // The copy keeps the loop valid and the components alive when a hook changes the list.
    // Components that are still queued, or were unregistered earlier in the pass, are skipped.
    const ComponentMap snapshot = components_;
    for (const auto& entry : snapshot) {
        if (entry.second->isRegistered()) {
            entry.second->reset();
        }
    }
    setDeferring(false);
}

bool Entity::addComponent(const std::shared_ptr<IEntityComponent>& component, const std::string& name) {
    // An empty name only warns. The first unnamed component is stored under the empty name, and a
    // second one then fails the duplicate test below.
    if (name.empty()) {
        Logger::warn(kReporter, "addComponent",
                     "A component name was not specified. This might cause problems later.");
    }
    if (component->owner() != nullptr) {
        Logger::warn(kReporter, "addComponent",
                     "The component " + name + " already has an owner. (" + label() + ")");
        return false;
    }
    if (lookupComponentByName(name) != nullptr) {
        Logger::warn(kReporter, "addComponent",
                     "A component with name " + name + " already exists on this entity (" + label() + ").");
        return false;
    }
    // Owner and entry are set before registration, so lookups find the component while it is
    // queued and from inside its own onAdd, and its name is taken at once.
    component->setOwner(this);
    components_.emplace_back(name, component);
    if (deferring_) {
        deferredComponents_.push_back(PendingComponent{component, name});
        return true;
    }
    component->registerComponent(this, name);
    resetComponents();
    return true;
}

void Entity::removeComponent(const std::shared_ptr<IEntityComponent>& component) {
    if (component->owner() != this) {
        Logger::warn(kReporter, "removeComponent",
                     "The component " + component->name() + " is not owned by this entity. (" + label() +
                         ")");
        return;
    }
    auto entry = std::find_if(components_.begin(), components_.end(), [&](const auto& e) {
        return e.first == component->name() && e.second == component;
    });
    if (entry == components_.end()) {
        Logger::warn(kReporter, "removeComponent",
                     "The component " + component->name() + " was not found on this entity. (" + label() +
                         ")");
        return;
    }
    // Taken out of the list before unregister runs, so an onRemove hook can no longer look the
    // component up here and the reset pass leaves it out.
    components_.erase(entry);
    if (!component->isRegistered()) {
        auto pending = std::find_if(deferredComponents_.begin(), deferredComponents_.end(),
                                    [&](const PendingComponent& p) { return p.item == component; });
        if (pending != deferredComponents_.end()) {
            deferredComponents_.erase(pending);
        }
        return;
    }
    component->unregister();
    resetComponents();
}

// At most one entry matches, because addComponent refuses a name already present. Queued
// components are found too.
std::shared_ptr<IEntityComponent> Entity::lookupComponentByName(const std::string& name) const {
    for (const auto& entry : components_) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    return nullptr;
}

std::shared_ptr<IEntityComponent> Entity::lookupComponentByType(const std::string& type) const {
    for (const auto& entry : components_) {
        if (instanceOf(entry.second, type)) {
            return entry.second;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IEntityComponent>> Entity::lookupComponentsByType(const std::string& type) const {
    std::vector<std::shared_ptr<IEntityComponent>> found;
    for (const auto& entry : components_) {
        if (instanceOf(entry.second, type)) {
            found.push_back(entry.second);
        }
    }
    return found;
}

// Made on demand, which lets destroy skip the event when no dispatcher was ever asked for.
platform::EventDispatcher& Entity::eventDispatcher() {
    if (!eventDispatcher_) {
        eventDispatcher_ = std::make_unique<platform::EventDispatcher>();
    }
    return *eventDispatcher_;
}

void Entity::destroy() {
    // Holds the entity through the teardown, since a listener or hook may drop the last outside
    // reference. It is null when no shared_ptr owns the entity, and then nothing goes to the pool.
    std::shared_ptr<GTObject> keep = weak_from_this().lock();
    // Sent first, while the components are still listed, so listeners can read them.
    if (eventDispatcher_ && eventDispatcher_->hasEventListener(ENTITY_DESTROYED)) {
        eventDispatcher_->dispatchEvent(platform::Event(ENTITY_DESTROYED));
    }
    // A copy is walked because an onRemove hook may change the list. A component already
    // unregistered by such a hook is skipped, as unregistering an EntityComponent twice throws.
    const ComponentMap snapshot = components_;
    for (const auto& entry : snapshot) {
        if (entry.second->isRegistered()) {
            entry.second->unregister();
        }
    }
    components_.clear();
    GTObject::destroy();
    if (keep) {
        EntityPool::discard(std::static_pointer_cast<Entity>(keep));
    }
}

// Returns the object to its starting state. Deferring is true again, so components added before
// the next initialize are queued, and dropping the dispatcher drops the previous entity's
// listeners.
void Entity::reclaim() {
    GTObject::reclaim();
    deferring_ = true;
    components_.clear();
    tempPropertyInfo_ = PropertyInfo();
    deferredComponents_.clear();
    eventDispatcher_.reset();
}

void Entity::serialize(platform::XmlNode& xml) {
    for (const auto& [name, component] : components_) {
        std::string type = FieldValue(component).isObject()
                               ? TypeUtility::getObjectClassName(FieldValue(component))
                               : std::string();
        // The last "::" becomes a dot: "com.gantry.entity::EntityComponent" is written as
        // "com.gantry.entity.EntityComponent".
        if (auto colons = type.rfind("::"); colons != std::string::npos) {
            type.replace(colons, 2, ".");
        }
        platform::XmlNode& element = xml.appendChild(platform::XmlNode("component"));
        element.setAttribute("type", type);
        element.setAttribute("name", name);
        Serializer::instance().serialize(FieldValue(component), element);
    }
}

void Entity::deserialize(const platform::XmlNode& xml, bool) {
    Serializer& serializer = Serializer::instance();
    auto self = std::dynamic_pointer_cast<IEntity>(shared_from_this());
    serializer.setCurrentEntity(self);
    Serializer::PathScope path(serializer, xml);

    // The state at entry is restored at the end. A caller that was already deferring can apply
    // several descriptions in a row before any hook runs; otherwise the last line registers the
    // new components.
    const bool wasDeferring = deferring_;
    setDeferring(true);
    for (const platform::XmlNode& child : xml.children()) {
        if (!child.isElement()) {
            continue;
        }
        if (!isComponentTag(child.name())) {
            Logger::warn(kReporter, "deserialize",
                         "Found unexpected tag '" + child.name() +
                             "', only <component/> is valid, ignoring tag. Error in entity '" + label() +
                             "'.");
            continue;
        }
        const std::string componentName = child.attribute("name");
        const std::string type = child.attribute("type");
        std::shared_ptr<IEntityComponent> component;
        // An entry with a type makes a new component. One without a type changes the component
        // that an earlier description added under that name.
        if (!type.empty()) {
            FieldValue made = TypeUtility::instantiate(type);
            component = std::dynamic_pointer_cast<IEntityComponent>(made.object());
            if (!component) {
                Logger::warn(kReporter, "deserialize",
                             "Unable to instantiate component " + componentName + " of type " + type +
                                 " on entity '" + label() + "'.");
                continue;
            }
            // A refused component skips its fields as well, so an entry with a type and a name
            // already in use leaves the existing component as it was.
            if (!addComponent(component, componentName)) {
                continue;
            }
        } else {
            component = lookupComponentByName(componentName);
            if (!component) {
                Logger::warn(kReporter, "deserialize",
                             "No type specified for the component " + componentName +
                                 " and the component doesn't exist on a parent template for entity '" +
                                 label() + "'.");
                continue;
            }
        }
        serializer.deserialize(FieldValue(component), child);
    }

    if (xml.hasAttribute("sets")) {
        const std::vector<std::string> names = split(xml.attribute("sets"), ',');
        // Walked from the end: "a,,b" joins "b", then "a", and skips the empty name. Spaces are
        // not trimmed, so "a, b" asks for a set named " b".
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (it->empty()) {
                continue;
            }
            auto set = std::dynamic_pointer_cast<GTSet>(Gantry::lookup(*it));
            // Also null when the name belongs to an object that is not a GTSet; a new set is then
            // initialized with that same name.
            if (!set) {
                set = std::make_shared<GTSet>();
                set->initialize(*it);
                Logger::print(kReporter, "deserialize", "Auto-creating set '" + *it + "'.");
            }
            set->add(shared_from_this());
        }
    }
    setDeferring(wasDeferring);
}

// Resolves with willSet false, so asking never adds elements to a template. Only the messages of
// the cached route are suppressed; the others are still logged.
bool Entity::doesPropertyExist(const PropertyReference& reference) {
    const bool found = findProperty(reference, false, tempPropertyInfo_, true);
    tempPropertyInfo_.clear();
    return found;
}

FieldValue Entity::getProperty(const PropertyReference& reference, const FieldValue& defaultValue) {
    if (!findProperty(reference, false, tempPropertyInfo_, false)) {
        tempPropertyInfo_.clear();
        return defaultValue;
    }
    FieldValue value = tempPropertyInfo_.getValue();
    tempPropertyInfo_.clear();
    return value;
}

void Entity::setProperty(const PropertyReference& reference, const FieldValue& value) {
    if (findProperty(reference, true, tempPropertyInfo_, false)) {
        // The shared record is copied and cleared before the write, because a setter may run code
        // that makes another property call on this entity.
        PropertyInfo info = tempPropertyInfo_;
        tempPropertyInfo_.clear();
        info.setValue(value);
        return;
    }
    tempPropertyInfo_.clear();
}

// Walks a dotted path to the parent of its last name. The first character picks the root: "@" a
// component of this entity, "#" a component of a named entity, "!" a component element in stored
// XML.
bool Entity::findProperty(const PropertyReference& reference, bool willSet, PropertyInfo& out,
                          bool suppressErrors) {
    out.clear();
    const std::string& path = reference.property();
    if (path.empty()) {
        return false;
    }
    auto report = [&](bool suppressible, const std::string& message) {
        if (!(suppressible && suppressErrors)) {
            Logger::warn(kReporter, "findProperty", message);
        }
    };
    // A step from an object to its member; nothing for a missing member, none or an error.
    auto step = [](const FieldValue& from, const std::string& part) -> FieldValue {
        try {
            return TypeUtility::getMember(from, part).value_or(FieldValue());
        } catch (const std::exception&) {
            return {};
        }
    };

    // Holds names, not objects, so a component that was replaced is found anew. Only the "@" route
    // fills it.
    std::vector<std::string>& cached = reference.cachedLookup();
    if (!cached.empty()) {
        auto component = lookupComponentByName(cached[0]);
        if (!component) {
            report(true, "Could not resolve component named '" + cached[0] + "' for property '" + path +
                             "' with cached reference. ");
            return false;
        }
        FieldValue current(component);
        // The last name is not followed. With three names only index 1 is stepped into; with two
        // the component itself is the parent.
        for (std::size_t i = 1; i + 1 < cached.size(); ++i) {
            current = step(current, cached[i]);
            if (current.isNone()) {
                report(true, "Could not resolve property '" + cached[i] + "' for property reference '" +
                                 path + "' with cached reference");
                return false;
            }
        }
        out.propertyParent = current;
        if (cached.size() > 1) {
            out.propertyName = cached.back();
        }
        return true;
    }

    const std::vector<std::string> parts = split(path, '.');
    const std::string head = parts[0].substr(1);
    FieldValue current;
    platform::XmlNode* xmlCurrent = nullptr;
    std::size_t index = 1;
    switch (path[0]) {
    case '@': {
        auto component = lookupComponentByName(head);
        if (!component) {
            report(false, "Could not resolve component named '" + head + "' for property '" + path + "'");
            return false;
        }
        // Stored without the marker: "@spatial.position.x" is kept as "spatial", "position", "x".
        // This happens even if a later step fails, so the next call takes the cached route.
        cached = parts;
        cached[0] = head;
        current = FieldValue(component);
        break;
    }
    case '#': {
        auto object = Gantry::lookup(head);
        if (!object) {
            report(false, "Could not resolve named object named '" + head + "' for property '" + path + "'");
            return false;
        }
        auto entity = std::dynamic_pointer_cast<IEntity>(object);
        if (!entity) {
            return false;
        }
        const std::string componentName = parts.size() > 1 ? parts[1] : std::string();
        auto component = entity->lookupComponentByName(componentName);
        if (!component) {
            report(false, "Could not find component '" + componentName + "' on named entity '" + head +
                              "' for property '" + path + "'");
            return false;
        }
        current = FieldValue(component);
        // The second part named the component, so the walk starts at the third: in
        // "#Hero.spatial.x" index 2 is "x".
        index = 2;
        break;
    }
    case '!': {
        TemplateManager* templates = Gantry::templateManager();
        platform::XmlNode* xml = templates ? templates->getXML(head, "template", "entity") : nullptr;
        if (xml == nullptr) {
            report(false, "Could not find XML named '" + head + "' for property '" + path + "'");
            return false;
        }
        const std::string componentName = parts.size() > 1 ? parts[1] : std::string();
        for (auto& child : xml->children()) {
            if (child.isElement() && child.attribute("name") == componentName) {
                xmlCurrent = &child;
                break;
            }
        }
        // A write adds the missing element to the stored XML itself, so entities made from it
        // later are affected. The element has no type, so deserialize will look for a component of
        // that name from a parent template.
        if (xmlCurrent == nullptr && willSet) {
            xmlCurrent = &xml->appendChild(platform::XmlNode("component"));
            xmlCurrent->setAttribute("name", componentName);
        }
        if (xmlCurrent == nullptr) {
            report(false, "Could not find component '" + componentName + "' in XML template '" + head +
                              "' for property '" + path + "'");
            return false;
        }
        index = 2;
        break;
    }
    default:
        report(false, "Got a property path that doesn't start with !, #, or @. Started with '" +
                          std::string(1, path[0]) + "' for property '" + path + "'");
        return false;
    }

    std::optional<std::string> pending;
    if (index < parts.size()) {
        pending = parts[index];
    }
    // Runs while another name follows the pending one. For "@spatial.position.x" it steps into
    // "position" at index 1 and stops at index 2 with "x" pending; for "@spatial.x" it does not
    // run.
    while (index + 1 < parts.size()) {
        if (xmlCurrent != nullptr) {
            platform::XmlNode* next = nullptr;
            for (auto& child : xmlCurrent->children()) {
                if (child.isElement() && child.name() == *pending) {
                    next = &child;
                    break;
                }
            }
            // Writes also create the elements in between; reads report the gap and fail.
            if (next == nullptr && willSet) {
                next = &xmlCurrent->appendChild(platform::XmlNode(*pending));
            }
            if (next == nullptr) {
                report(false,
                       "Could not resolve property '" + *pending + "' for property reference '" + path + "'");
                return false;
            }
            xmlCurrent = next;
        } else {
            current = step(current, *pending);
            if (current.isNone()) {
                report(false,
                       "Could not resolve property '" + *pending + "' for property reference '" + path + "'");
                return false;
            }
        }
        ++index;
        pending = parts[index];
    }
    // The last name is passed on without being looked up, so true means that its parent was
    // reached.
    out.propertyParent = current;
    out.xmlParent = xmlCurrent;
    out.propertyName = pending;
    return true;
}

} // namespace gantry
