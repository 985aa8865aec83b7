/*
 * Keeps named things, each an XML description, an entity callback or a group callback in one
 * shared name space, and builds entities and groups from them. An entity gets its template
 * ancestors' XML first and its own last; a group is expanded depth first, and its object
 * references go through instantiateEntity. A failed entity is logged and answered with null, while
 * a failed group expansion destroys what it had made and answers with no list. inGroup_ links the
 * two paths: while it is set, the check for missing references is left to the end of the group.
 */
#include "gantry/engine/core/TemplateManager.h"

#include "gantry/engine/core/TemplateEvent.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/serialization/Serializer.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "platform/core/Error.h"

namespace gantry {

namespace {
const char* const kReporter = "[object TemplateManager]";

// Only a platform::Error carries a stack trace, so other exceptions give their message alone even
// when the stack is asked for.
std::string describeError(const std::exception& e, bool withStack) {
    std::string text = e.what();
    if (const auto* error = dynamic_cast<const platform::Error*>(&e);
        error && withStack && !error->stackTrace().empty()) {
        text += "\n" + error->stackTrace();
    }
    return text;
}

// A list can hold nulls, left by object references that could not be made.
void destroyAll(const TemplateManager::EntityList& list) {
    for (const auto& entity : list) {
        if (entity) {
            entity->destroy();
        }
    }
}

// Sets the flag for the length of a block and clears it on the way out, also when an exception
// leaves the block.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};
} // namespace

// The first thing under a name wins: a second one is logged and dropped, also when the name
// belongs to a callback. The callback registrations throw in the same case.
void TemplateManager::addXML(const platform::XmlNode& xml, const std::string& identifier, int version) {
    const std::string name = xml.attribute("name");
    if (name.empty()) {
        Logger::warn(kReporter, "addXML", "XML object description added without a 'name' attribute.");
        return;
    }
    if (things_.count(name) != 0) {
        Logger::warn(kReporter, "addXML",
                     "An XML object description with name " + name + " has already been added.");
        return;
    }
    ThingReference thing;
    thing.xmlData = xml;
    thing.identifier = identifier;
    thing.version = version;
    things_.emplace(name, std::move(thing));
}

// Several things may share one identifier, and all of them go. erase returns the next iterator, so
// the loop steps on by itself only past an entry it keeps.
void TemplateManager::removeXML(const std::string& identifier) {
    for (auto it = things_.begin(); it != things_.end();) {
        it = it->second.identifier == identifier ? things_.erase(it) : std::next(it);
    }
}

// Answers null for an unknown name, for a callback and for XML whose tag is neither of the given
// types; with an empty xmlType1 the tag is not checked at all. The pointer leads into the stored
// entry, so it must not be used after that entry is removed.
platform::XmlNode* TemplateManager::getXML(const std::string& name, const std::string& xmlType1,
                                           const std::string& xmlType2) {
    auto it = things_.find(name);
    if (it == things_.end() || !it->second.xmlData) {
        return nullptr;
    }
    platform::XmlNode& xml = *it->second.xmlData;
    if (!xmlType1.empty() && xml.name() != xmlType1 && (xmlType2.empty() || xml.name() != xmlType2)) {
        return nullptr;
    }
    return &xml;
}

void TemplateManager::registerEntityCallback(const std::string& name, EntityCallback callback) {
    if (!callback) {
        throw platform::Error("Must pass a callback function!");
    }
    if (things_.count(name) != 0) {
        throw platform::Error("Already have a thing registered under '" + name + "'!");
    }
    ThingReference thing;
    thing.entityCallback = std::move(callback);
    things_.emplace(name, std::move(thing));
}

void TemplateManager::registerGroupCallback(const std::string& name, GroupCallback callback) {
    if (!callback) {
        throw platform::Error("Must pass a callback function!");
    }
    if (things_.count(name) != 0) {
        throw platform::Error("Already have a thing registered under '" + name + "'!");
    }
    ThingReference thing;
    thing.groupCallback = std::move(callback);
    things_.emplace(name, std::move(thing));
}

// An unknown name is only logged here, whereas unregisterGroupCallback throws for it. Both throw
// when the name belongs to another kind of thing, which stays registered.
void TemplateManager::unregisterEntityCallback(const std::string& name) {
    auto it = things_.find(name);
    if (it == things_.end()) {
        Logger::warn(kReporter, "unregisterEntityCallback", "No such template '" + name + "'!");
        return;
    }
    if (!it->second.entityCallback) {
        throw platform::Error("Thing '" + name + "' is not an entity callback!");
    }
    things_.erase(it);
}

void TemplateManager::unregisterGroupCallback(const std::string& name) {
    auto it = things_.find(name);
    if (it == things_.end()) {
        throw platform::Error("No such thing '" + name + "'!");
    }
    if (!it->second.groupCallback) {
        throw platform::Error("Thing '" + name + "' is not a group callback!");
    }
    things_.erase(it);
}

// Without a configured type the entity comes from EntityPool. A configured type that does not
// yield an IEntity throws, which instantiateEntityFromXML turns into a logged null.
std::shared_ptr<IEntity> TemplateManager::makeEntity() {
    if (entityType_.empty()) {
        return EntityPool::allocateEntity();
    }
    auto entity = std::dynamic_pointer_cast<IEntity>(TypeUtility::instantiate(entityType_).object());
    if (!entity) {
        throw platform::TypeError("The entity type " + entityType_ + " does not make entities.");
    }
    return entity;
}

// Looks for an entity callback first and for XML second. Standard exceptions, including those from
// the callback and the group callback error below, are logged and become null, so callers have to
// check the result.
std::shared_ptr<IEntity> TemplateManager::instantiateEntity(const std::string& name) {
    try {
        auto it = things_.find(name);
        if (it != things_.end() && it->second.entityCallback) {
            return it->second.entityCallback();
        }
        if (it != things_.end() && it->second.groupCallback) {
            throw platform::Error("Thing '" + name + "' is a group callback!");
        }
        const platform::XmlNode* xml = getXML(name, "template", "entity");
        if (xml == nullptr) {
            Logger::warn(kReporter, "instantiateEntity",
                         "Unable to find a template or entity with the name " + name + ".");
            return nullptr;
        }
        // A copy: what the entity's components do may write into the stored XML.
        const platform::XmlNode description = *xml;
        return instantiateEntityFromXML(description);
    } catch (const std::exception& e) {
        Logger::error(kReporter, "instantiateEntity",
                      "Failed instantiating '" + name + "' due to: " + describeError(e, true));
        return nullptr;
    }
}

// Finds the whole template chain before applying any of it, so a missing or cyclical template is
// noticed while the entity has nothing deserialized into it yet. Each failure path destroys the
// entity and returns null.
std::shared_ptr<IEntity> TemplateManager::instantiateEntityFromXML(const platform::XmlNode& xml) {
    // An entity built straight from a template gets no name; only its alias is passed on.
    const std::string name = xml.name() == "template" ? std::string() : xml.attribute("name");
    std::shared_ptr<IEntity> entity;
    try {
        entity = makeEntity();
        entity->initialize(name, xml.attribute("alias"));
        // Stays on while the templates and the entity's own XML are applied, and is switched off
        // only after the last of them.
        entity->setDeferring(true);

        std::vector<platform::XmlNode> chain; // direct parent first
        std::set<std::string> seen;
        for (std::string parent = xml.attribute("template"); !parent.empty();) {
            // Stops a chain that would never end. If A names B and B names A, the third step meets
            // A again and the entity is given up.
            if (!seen.insert(parent).second) {
                Logger::warn(kReporter, "instantiateEntityFromXML",
                             "Cyclical template detected. " + parent + " has already been instantiated.");
                chain.clear();
                entity->destroy();
                return nullptr;
            }
            const platform::XmlNode* templateXml = getXML(parent, "template");
            if (templateXml == nullptr) {
                Logger::warn(kReporter, "instantiateEntityFromXML",
                             "Unable to find the template " + parent + ".");
                entity->destroy();
                return nullptr;
            }
            chain.push_back(*templateXml);
            parent = templateXml->attribute("template");
        }
        // The chain was gathered from the nearest parent outwards, so it is walked backwards. For
        // an entity with template B, where B has template A, the chain is B, A and the order
        // applied is A, B, then the entity's own XML.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            entity->deserialize(*it, false);
        }

        Serializer& serializer = Serializer::instance();
        (void)serializer.deserialize(korvex::injection::FieldValue(entity), xml);
        serializer.clearCurrentEntity();
        entity->setDeferring(false);
        // Inside a group a reference may point to an entity that is made later, so reporting now
        // could name references that are about to be filled. expandGroup reports after its last
        // child instead.
        if (!inGroup_) {
            serializer.reportMissingReferences();
        }
        return entity;
    } catch (const std::exception& e) {
        Logger::error(kReporter, "instantiateEntityFromXML",
                      "Failed instantiating '" + name + "' due to: " + describeError(e, true));
        // Half made: taken apart rather than left in the current group.
        if (entity) {
            entity->destroy();
        }
        return nullptr;
    }
}

// No value means failure, while an empty list is a group that made nothing. A group callback's
// answer is returned as it is, without the loaded event, and its errors reach the caller, as does
// the error for an entity callback's name.
std::optional<TemplateManager::EntityList> TemplateManager::instantiateGroup(const std::string& name) {
    auto it = things_.find(name);
    if (it != things_.end() && it->second.entityCallback) {
        throw platform::Error("Thing '" + name + "' is an entity callback!");
    }
    if (it != things_.end() && it->second.groupCallback) {
        return it->second.groupCallback();
    }
    EntityList list;
    std::set<std::string> visited;
    try {
        // A false answer has already been logged by expandGroup, so only the clean-up is left.
        if (!expandGroup(name, list, visited)) {
            destroyAll(list);
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        Logger::error(kReporter, "instantiateGroup",
                      "Failed to instantiate group '" + name + "' due to: " + describeError(e, false));
        // Decided here: what the expansion had made goes, as it does for a failure answer.
        destroyAll(list);
        return std::nullopt;
    }
    if (hasEventListener(TemplateEvent::GROUP_LOADED)) {
        dispatchEvent(TemplateEvent(TemplateEvent::GROUP_LOADED, name));
    }
    return list;
}

// Appends to out in document order, nested groups in place of their reference. Failure has two
// forms: a group's own errors are thrown, and the level that referenced it logs them and answers
// false. If A references B and B references an unknown C, the call for C throws, B's level logs it
// and returns false, and A's level passes the false on without logging again. Whatever was made
// stays in out for instantiateGroup to destroy.
bool TemplateManager::expandGroup(const std::string& name, EntityList& out, std::set<std::string>& visited) {
    const platform::XmlNode* stored = getXML(name, "group");
    if (stored == nullptr) {
        throw platform::Error("Could not find group '" + name + "'");
    }
    // Copied because making the children can run callbacks that change the stored things while
    // this loop is still walking the group.
    const platform::XmlNode group = *stored;
    for (const platform::XmlNode& child : group.children()) {
        if (!child.isElement()) {
            continue;
        }
        if (child.name() == "groupReference") {
            const std::string reference = child.attribute("name");
            if (visited.count(reference) != 0) {
                throw platform::Error("Cyclical group detected. " + reference +
                                      " has already been instantiated.");
            }
            // Entered before the recursion, so a group is expanded through a reference at most
            // once in one expansion and the recursion has to end.
            visited.insert(reference);
            bool expanded = false;
            try {
                expanded = expandGroup(reference, out, visited);
            } catch (const std::exception& e) {
                Logger::error(kReporter, "expandGroup",
                              "Failed to instantiate group '" + reference + "' from groupReference in '" +
                                  name + "' due to: " + describeError(e, false));
                return false;
            }
            if (!expanded) {
                return false;
            }
        } else if (child.name() == "objectReference") {
            std::shared_ptr<IEntity> made;
            {
                // Covers the making of this one entity only, so the flag is clear again before the
                // next child is handled.
                FlagScope scope(inGroup_);
                made = instantiateEntity(child.attribute("name"));
            }
            // May be null: an entity that could not be made leaves an empty place in the list and
            // does not fail the group.
            out.push_back(made);
        } else {
            // An unknown tag is skipped, and the rest of the group is still made.
            Logger::warn(kReporter, "expandGroup", "Encountered unknown tag " + child.name() + " in group.");
        }
    }
    Serializer::instance().reportMissingReferences();
    return true;
}

} // namespace gantry
