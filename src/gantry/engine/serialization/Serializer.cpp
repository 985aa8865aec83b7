/*
 * Turns XML into object graphs and back, choosing a handler by the object's class name. Objects
 * that are ISerializable or entities handle their own XML; the others go through the handler
 * tables, whose complex and keyed readers call deserialize again for each child that is not a
 * reference. References whose target is absent wait in a shared list, which is retried after each
 * entity read here. The element path serves error messages and limits reading depth, while a
 * separate counter limits writing depth.
 */
#include "gantry/engine/serialization/Serializer.h"

#include <cctype>

#include "gantry/engine/FrameworkTypes.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/serialization/ISerializable.h"
#include "gantry/engine/serialization/TestForMetadata.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "korvex/injection/Injectable.h"
#include "platform/core/Error.h"

namespace gantry {

using korvex::injection::FieldValue;
using korvex::injection::KeyedStore;
using korvex::injection::MemberDescription;

namespace {
bool hasChildElements(const platform::XmlNode& xml) {
    for (const auto& child : xml.children()) {
        if (child.isElement()) {
            return true;
        }
    }
    return false;
}

// Platform errors carry a name besides their message, so both are shown; other exceptions give
// only what().
std::string errorText(const std::exception& e) {
    if (const auto* error = dynamic_cast<const platform::Error*>(&e)) {
        return error->name() + ": " + error->message();
    }
    return e.what();
}

// Tells whether any child name is acceptable as a field. Dynamic objects and keyed stores of the
// other kinds take arbitrary names; an object without a description does not.
bool isFree(const korvex::injection::TypeDescription* d) {
    return d != nullptr && (d->dynamic || (d->keyed && d->keyed->kind != KeyedStore::Kind::Dynamic));
}
} // namespace

Serializer::Serializer() {
    // Comes first because the probe at the end of the constructor already relies on type lookups.
    registerFrameworkTypes();
    deserializers_["::DefaultSimple"] = [this](const FieldValue& o, const platform::XmlNode& x,
                                               const std::optional<std::string>&) {
        return deserializeSimple(o, x);
    };
    deserializers_["::DefaultComplex"] = [this](const FieldValue& o, const platform::XmlNode& x,
                                                const std::optional<std::string>&) {
        return deserializeComplex(o, x);
    };
    deserializers_["Boolean"] = [](const FieldValue&, const platform::XmlNode& x,
                                   const std::optional<std::string>&) {
        // Only the exact text "true" gives true; "True", "1" and an empty element all give false.
        return FieldValue(x.text() == "true");
    };
    auto keyed = [this](const FieldValue& o, const platform::XmlNode& x,
                        const std::optional<std::string>& hint) { return deserializeKeyed(o, x, hint); };
    deserializers_["Array"] = keyed;
    deserializers_["Dictionary"] = keyed;
    deserializers_["Class"] = [](const FieldValue&, const platform::XmlNode& x,
                                 const std::optional<std::string>&) {
        return FieldValue::classRef(TypeUtility::getClassFromName(x.text()));
    };

    serializers_["::DefaultSimple"] = [](const FieldValue& o, platform::XmlNode& x) {
        x.appendChild(platform::XmlNode::text(o.toString()));
    };
    serializers_["Boolean"] = [](const FieldValue& o, platform::XmlNode& x) {
        x.appendChild(platform::XmlNode::text(o.truthy() ? "true" : "false"));
    };
    serializers_["::DefaultComplex"] = [this](const FieldValue& o, platform::XmlNode& x) {
        serializeComplex(o, x);
    };

    // Reads a known type hint as a self-test. Without hints, elements of typed containers would
    // fall back to String, so the mismatch is logged at once.
    auto probe = std::make_shared<TestForMetadata>();
    if (TypeUtility::getTypeHint(FieldValue(probe), "someArray").value_or("") != "Number") {
        Logger::error(
            "[object Serializer]", "Serializer",
            "Metadata is not included in this build of the class tables. Serialization will not work!");
    }
}

// Forgets unresolved references without reporting them, so reportMissingReferences has to run
// earlier if its warnings are wanted.
void Serializer::reset() {
    deferredReferences_.clear();
    resources_.clear();
    currentEntity_.reset();
    path_.clear();
    writeDepth_ = 0;
}

Serializer::PathScope::PathScope(Serializer& serializer, const platform::XmlNode& element)
    : serializer_(serializer) {
    // An element already on top is not pushed again, so re-entering deserialize with the same
    // element costs no depth. pushed_ stays false, and the destructor then leaves the outer
    // scope's entry in place.
    if (!serializer.path_.empty() && serializer.path_.back() == &element) {
        return;
    }
    // Checked before the push: a constructor that throws gets no destructor call, so the path must
    // still be unchanged here.
    if (serializer.path_.size() >= MAX_DEPTH) {
        throw platform::RangeError("Serializer: XML nested deeper than " + std::to_string(MAX_DEPTH) +
                                   " elements. " + serializer.reportXMLPath(element));
    }
    serializer.path_.push_back(&element);
    pushed_ = true;
}

Serializer::PathScope::~PathScope() {
    if (pushed_) {
        serializer_.path_.pop_back();
    }
}

// Lists the elements from the outermost down to the given one, for example (<things> --> <entity
// name="hero">).
std::string Serializer::reportXMLPath(const platform::XmlNode& element) const {
    std::vector<const platform::XmlNode*> nodes;
    for (const platform::XmlNode* node : path_) {
        nodes.push_back(node);
        if (node == &element) {
            break;
        }
    }
    // Callers often report a child that has not been entered yet, so it is missing from the path
    // and is added as the last step.
    if (nodes.empty() || nodes.back() != &element) {
        nodes.push_back(&element);
    }
    std::string out = "(";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) {
            out += " --> ";
        }
        out += "<" + nodes[i]->name();
        if (nodes[i]->hasAttribute("name")) {
            out += " name=\"" + nodes[i]->attribute("name") + "\"";
        }
        out += ">";
    }
    return out + ")";
}

void Serializer::warn(const FieldValue& object, const std::string& message) const {
    Logger::warn(object.toString(), "deserialize", message);
}

// Returns the value the caller must store, which may differ from the object passed in: simple
// types yield a new value, while entities and complex objects are filled in place and returned.
FieldValue Serializer::deserialize(const FieldValue& object, const platform::XmlNode& xml,
                                   const std::optional<std::string>& typeHint) {
    PathScope scope(*this, xml);
    if (object.isObject()) {
        // Tested before the entity case and the handler tables, so an object's own reader takes
        // precedence over both.
        if (auto* serializable = dynamic_cast<ISerializable*>(object.object().get())) {
            return serializable->deserialize(xml);
        }
        if (auto entity = std::dynamic_pointer_cast<IEntity>(object.object())) {
            // Set before reading so that references noted inside the entity remember it and can
            // find components on it.
            setCurrentEntity(entity);
            entity->deserialize(xml, true);
            // Waits until the entity has been read, since its components may be the targets of
            // references noted earlier.
            resolveReferences();
            return object;
        }
    }
    auto it = deserializers_.find(TypeUtility::getObjectClassName(object));
    if (it == deserializers_.end()) {
        // With no handler for the class, the shape of the XML decides: <x>5</x> is read as simple,
        // <p><x>5</x></p> as complex.
        it = deserializers_.find(hasChildElements(xml) ? "::DefaultComplex" : "::DefaultSimple");
    }
    return it->second(object, xml, typeHint);
}

FieldValue Serializer::deserializeSimple(const FieldValue& object, const platform::XmlNode& xml) {
    std::string text = xml.text();
    // An empty element leaves a non-string value as it was, but sets a string to the empty string.
    if (text.empty() && !object.isString()) {
        return object;
    }
    // The result is a string even when the object was a number.
    return FieldValue(std::move(text));
}

// Returns true when the element is a reference, resolved or not; the caller must then skip it,
// because its value is assigned by the note.
bool Serializer::noteReference(const FieldValue& owner, const std::string& field,
                               const platform::XmlNode& element) {
    const bool isReference = element.hasAttribute("nameReference") ||
                             element.hasAttribute("componentReference") ||
                             element.hasAttribute("entityName") || element.hasAttribute("componentName") ||
                             element.hasAttribute("objectReference");
    if (!isReference) {
        return false;
    }
    auto note = std::make_unique<ReferenceNote>();
    note->owner = owner;
    note->fieldName = field;
    note->nameReference = element.attribute("nameReference");
    note->componentReference = element.attribute("componentReference");
    // entityName is an alternative spelling that counts only when componentReference is absent or
    // empty.
    if (note->componentReference.empty()) {
        note->componentReference = element.attribute("entityName");
    }
    note->componentName = element.attribute("componentName");
    note->objectReference = element.attribute("objectReference");
    // Captured now because the note may be resolved while another entity is current.
    note->currentEntity = currentEntity_;
    if (!note->resolve()) {
        deferredReferences_.push_back(std::move(note));
    }
    return true;
}

// Picks the object that a child element is read into: the current value if it already has the
// wanted type, otherwise a new instance. Reusing the current one keeps defaults that the XML does
// not mention. With mustBeTruthy, a falsy current value such as 0 is replaced by a new instance.
std::optional<FieldValue> Serializer::valueFor(const FieldValue& owner,
                                               const std::optional<FieldValue>& current, bool mustBeTruthy,
                                               const std::string& type, const std::string& field,
                                               const platform::XmlNode& element) {
    if (current && (!mustBeTruthy || current->truthy()) && TypeUtility::isInstanceOf(*current, type)) {
        return current;
    }
    (void)TypeUtility::getClassFromName(type); // a name that names no class ends the reading
    FieldValue made = TypeUtility::instantiate(type);
    if (made.isNone()) {
        warn(owner,
             "Unable to create type " + type + " for the field " + field + ". " + reportXMLPath(element));
        return std::nullopt;
    }
    return made;
}

// Fills an object field by field from its child elements. Unknown fields and refused assignments
// are logged and the remaining children are still read, but errors thrown while creating or
// reading a child's value go on to the caller.
FieldValue Serializer::deserializeComplex(const FieldValue& object, const platform::XmlNode& xml) {
    const auto* description = TypeUtility::getTypeDescription(object);
    const bool free = isFree(description);
    for (const platform::XmlNode& child : xml.children()) {
        if (!child.isElement()) {
            continue;
        }
        std::string field = child.name();
        if (!free && !TypeUtility::getFieldType(object, field)) {
            std::string lowered = field;
            // Retries with a lower-case first letter, so <Position> fills a field named position.
            lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
            if (!TypeUtility::getFieldType(object, lowered)) {
                warn(object, "The field '" + field + "' does not exist on the class " +
                                 TypeUtility::getObjectClassName(object) + ". " + reportXMLPath(child));
                continue;
            }
            field = lowered;
        }
        std::string type = child.attribute("type");
        // An explicit type attribute wins over the field's declared type, which allows a subclass
        // to be named; a field without a declared type is read as String.
        if (type.empty()) {
            type = TypeUtility::getFieldType(object, field).value_or("String");
        }
        // Must come before a value is created, because a reference element holds no content to
        // read.
        if (noteReference(object, field, child)) {
            continue;
        }
        std::optional<FieldValue> current;
        // A member that cannot be read is treated as having no current value, so a new one is made
        // for it.
        try {
            current = TypeUtility::getMember(object, field);
        } catch (const std::exception&) {
        }
        std::optional<FieldValue> value = valueFor(object, current, true, type, field, child);
        FieldValue result;
        if (value) {
            // The hint travels with the value so that a container knows the type of its elements.
            result = deserialize(*value, child, TypeUtility::getTypeHint(object, field));
        }
        try {
            // Also runs when no instance could be made; the field is then given the empty result.
            TypeUtility::setMember(object, field, result);
        } catch (const std::exception& e) {
            warn(object, "The field " + field + " could not be set to '" + result.toString() +
                             "' due to: " + errorText(e) + " " + reportXMLPath(child));
        }
    }
    return object;
}

// Fills a list or dictionary from child elements. The object must have a keyed store in its
// description, since the store is used without a check.
FieldValue Serializer::deserializeKeyed(const FieldValue& object, const platform::XmlNode& xml,
                                        const std::optional<std::string>& typeHint) {
    const auto* description = TypeUtility::getTypeDescription(object);
    const KeyedStore& store = *description->keyed;
    const bool isList = store.kind == KeyedStore::Kind::List;
    korvex::injection::Injectable& self = *object.object();
    for (const platform::XmlNode& child : xml.children()) {
        if (!child.isElement()) {
            continue;
        }
        std::string key = child.name();
        // XML names cannot start with a digit, so a leading underscore is dropped: <_0> becomes
        // key 0, and a bare <_> becomes the empty key that appends to a list.
        if (!key.empty() && key[0] == '_') {
            key.erase(0, 1);
        }
        if (key.empty() && !isList) {
            warn(object, "Cannot add a value to a dictionary without a key. " + reportXMLPath(child));
            continue;
        }
        std::string type = child.attribute("type");
        // The type comes from the child, then the container's childType, then the hint of the
        // field holding the container, and finally String.
        if (type.empty()) {
            type = xml.attribute("childType");
        }
        if (type.empty()) {
            type = typeHint.value_or("String");
        }
        // With an empty key the note appends its target once resolved, so a deferred list entry
        // can land after siblings that follow it in the XML.
        if (noteReference(object, key, child)) {
            continue;
        }
        std::optional<FieldValue> current;
        if (!key.empty()) {
            current = store.get(self, key);
        }
        // Falsy entries may be reused here, unlike in deserializeComplex, so an existing 0 of the
        // right type is kept as the starting value.
        std::optional<FieldValue> value = valueFor(object, current, false, type, key, child);
        FieldValue result;
        if (value) {
            // No hint is passed on, so a nested container needs its own childType or type
            // attributes for elements other than String.
            result = deserialize(*value, child);
        }
        if (key.empty()) {
            store.append(self, result);
        } else {
            store.set(self, key, result);
        }
    }
    return object;
}

void Serializer::serialize(const FieldValue& object, platform::XmlNode& xml) {
    // Ends the recursion for plain objects that refer back to themselves, which would otherwise
    // never stop. The check precedes the increment, so throwing leaves the counter correct.
    if (writeDepth_ >= MAX_DEPTH) {
        throw platform::RangeError("Serializer: objects nested deeper than " + std::to_string(MAX_DEPTH) +
                                   " levels.");
    }
    ++writeDepth_;
    // Lowers the counter on every way out, including the early returns below and exceptions from
    // nested calls.
    struct Depth {
        std::size_t& d;
        ~Depth() { --d; }
    } depth{writeDepth_};

    if (object.isObject()) {
        if (auto* serializable = dynamic_cast<ISerializable*>(object.object().get())) {
            serializable->serialize(xml);
            return;
        }
        if (auto entity = std::dynamic_pointer_cast<IEntity>(object.object())) {
            setCurrentEntity(entity);
            entity->serialize(xml);
            return;
        }
    }
    const std::string className = TypeUtility::getObjectClassName(object);
    auto it = serializers_.find(className);
    if (it == serializers_.end()) {
        const bool simple =
            object.isString() || object.isNumber() || object.kind() == FieldValue::Kind::Boolean;
        it = serializers_.find(simple ? "::DefaultSimple" : "::DefaultComplex");
    }
    it->second(object, xml);
}

// Writes one child element per member, properties first and variables after them. An object
// without a description adds nothing and leaves its element empty.
void Serializer::serializeComplex(const FieldValue& object, platform::XmlNode& xml) {
    const auto* description = TypeUtility::getTypeDescription(object);
    if (description == nullptr) {
        return;
    }
    auto write = [&](const MemberDescription& m) {
        FieldValue value = m.get(*object.object());
        platform::XmlNode& child = xml.appendChild(platform::XmlNode(m.name));
        serialize(value, child);
    };
    for (const MemberDescription& m : description->members) {
        // A property needs both a getter and a setter, since one that cannot be assigned could not
        // be read back.
        if (m.kind == MemberDescription::Kind::Property && m.get && m.setValue) {
            FieldValue value = m.get(*object.object());
            // Entities held by properties are left out instead of being written in full inside
            // this object; the loop over variables has no such exception.
            if (value.isObject() && std::dynamic_pointer_cast<IEntity>(value.object())) {
                continue;
            }
            write(m);
        }
    }
    for (const MemberDescription& m : description->members) {
        if (m.kind == MemberDescription::Kind::Variable && m.get) {
            write(m);
        }
    }
}

// Tries each waiting note once and keeps those that still fail, in their old order.
void Serializer::resolveReferences() {
    std::vector<std::unique_ptr<ReferenceNote>> still;
    // Moved out first because resolving can read a template, which adds notes to the member list
    // and may call this method again; iterating over that list directly would be invalidated. With
    // A and B waiting, if A fails and B succeeds but leaves a new note C, the list ends as A, C.
    auto pending = std::move(deferredReferences_);
    deferredReferences_.clear();
    for (auto& note : pending) {
        if (!note->resolve()) {
            still.push_back(std::move(note));
        }
    }
    // References noted while resolving (templates made by object references) stay behind.
    for (auto& note : deferredReferences_) {
        still.push_back(std::move(note));
    }
    deferredReferences_ = std::move(still);
}

// Leaves the notes in the list, so a reported reference can still be resolved later and then logs
// its success.
void Serializer::reportMissingReferences() {
    for (auto& note : deferredReferences_) {
        note->reportMissing();
    }
}

} // namespace gantry
