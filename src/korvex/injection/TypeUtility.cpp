/*
 * Keeps process-wide tables keyed by class name and answers reflection questions from them.
 * Queries that take an object go through that object's own korvexDescription(), while queries that
 * take a name look in the tables or in the platform class registry, so a name can be resolved only
 * once something was registered under it. Registering a name again replaces the earlier entry.
 */
#include "korvex/injection/TypeUtility.h"

#include "korvex/KorvexHub.h"
#include "korvex/injection/ClassDescriptor.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/ClassRegistry.h"

namespace korvex::injection {

namespace {
// The map is a function-local static, built on first use, so a registration that runs during the
// static initialisation of another translation unit still finds a constructed map.
std::map<std::string, TypeUtility::Instantiator>& instantiators() {
    static std::map<std::string, TypeUtility::Instantiator> map;
    return map;
}
std::map<std::string, TypeDescription>& descriptions() {
    static std::map<std::string, TypeDescription> map;
    return map;
}
std::map<std::string, ClassFacts>& classFacts() {
    static std::map<std::string, ClassFacts> map;
    return map;
}
} // namespace

void registerClassFacts(const std::string& qualifiedName, ClassFacts facts) {
    classFacts()[qualifiedName] = std::move(facts);
}

// The pointer refers into the map itself. Adding other classes leaves it valid, since std::map
// does not move its nodes, but registering the same name again changes what it points to.
const ClassFacts* findClassFacts(const std::string& qualifiedName) {
    auto it = classFacts().find(qualifiedName);
    return it == classFacts().end() ? nullptr : &it->second;
}

void registerDescription(const TypeDescription& description) {
    TypeUtility::keep(description);
}

// Stores a copy. A later description with the same qualifiedName is assigned over the old one in
// place.
void TypeUtility::keep(const TypeDescription& description) {
    descriptions()[description.qualifiedName] = description;
}

void TypeUtility::registerInstantiator(const std::string& typeName, Instantiator instantiator) {
    auto& map = instantiators();
    if (map.count(typeName) != 0) {
        KorvexHub::log().warn("TypeUtility.registerInstantiator",
                              "An instantiator for %s has already been registered. It will be replaced.",
                              typeName);
    }
    map[typeName] = std::move(instantiator);
}

std::string TypeUtility::getObjectClassName(const Injectable& object) {
    return object.korvexDescription().qualifiedName;
}

std::string TypeUtility::getClassFromName(const std::string& className) {
    // The registry is used purely as an existence check; on success the name comes back exactly as
    // given.
    if (platform::ClassRegistry::instance().find(className) == nullptr) {
        throw platform::ReferenceError("Variable " + className + " is not defined.", 1065);
    }
    return className;
}

// "String" is tested first, so an instantiator registered under that name is not reached from
// here.
std::shared_ptr<void> TypeUtility::instantiate(const std::string& className, bool suppressError) {
    if (className == "String") {
        return std::make_shared<std::string>();
    }
    auto it = instantiators().find(className);
    if (it != instantiators().end()) {
        // The instantiator's result is final: a null from it is returned without trying the class
        // registry and without a warning.
        return it->second();
    }
    std::string failure;
    if (auto object = platform::ClassRegistry::instance().create(className)) {
        return object;
    }
    // Tells a class that is registered but could not be created from a name the registry does not
    // hold, so that the warning points at the right cause.
    failure = platform::ClassRegistry::instance().find(className) ? "the class cannot be made from its name"
                                                                  : "no class has that name";
    if (!suppressError) {
        KorvexHub::log().warn("Instantiate", "Failed to instantiate %s due to %s", className, failure);
        KorvexHub::log().warn(
            "Instantiate",
            "Is %s part of the build? Make sure %s is registered with registerType of its context.",
            className, className);
    }
    return nullptr;
}

std::optional<std::string> TypeUtility::getFieldType(const Injectable& object, const std::string& field) {
    const MemberDescription* m = object.korvexDescription().member(field);
    // A method has an empty declaredType, so it is reported like an unknown field and not as a
    // type with no name.
    if (m == nullptr || m->kind == MemberDescription::Kind::Method) {
        return std::nullopt;
    }
    return m->declaredType;
}

bool TypeUtility::isDynamic(const Injectable& object) {
    return object.korvexDescription().dynamic;
}

std::optional<std::string> TypeUtility::getTypeHint(const Injectable& object, const std::string& field) {
    const MemberDescription* m = object.korvexDescription().member(field);
    const Metadata* hint = m ? m->marker("TypeHint") : nullptr;
    // The first argument's value is the hint, whatever its key; a marker without arguments counts
    // as no hint.
    if (hint == nullptr || hint->args.empty()) {
        return std::nullopt;
    }
    return hint->args.front().value;
}

std::optional<Metadata> TypeUtility::getEditorData(const Injectable& object, const std::string& field) {
    const MemberDescription* m = object.korvexDescription().member(field);
    const Metadata* data = m ? m->marker("EditorData") : nullptr;
    return data ? std::optional<Metadata>(*data) : std::nullopt;
}

const TypeDescription& TypeUtility::getTypeDescription(const Injectable& object) {
    return object.korvexDescription();
}

const TypeDescription* TypeUtility::getClassDescription(const std::string& className) {
    auto it = descriptions().find(className);
    return it == descriptions().end() ? nullptr : &it->second;
}

std::vector<std::string> TypeUtility::getListOfPublicFields(const Injectable* object,
                                                            const platform::amf::Value& dynamicPart) {
    // A null object gives an empty list even when dynamicPart has properties.
    std::vector<std::string> out;
    if (object == nullptr) {
        return out;
    }
    for (const auto& m : object->korvexDescription().members) {
        if (m.kind != MemberDescription::Kind::Method && m.access != Access::WriteOnly) {
            out.push_back(m.name);
        }
    }
    // Dynamic keys are appended without a duplicate check, so a key that equals a declared
    // member's name is listed twice.
    dynamicPart.forEachProperty(
        [&](const std::string& key, const platform::amf::Value&) { out.push_back(key); });
    return out;
}

} // namespace korvex::injection
