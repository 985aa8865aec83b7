/*
 * Answers questions about classes and values by name, and makes objects and reads or writes
 * members for callers that hold only a FieldValue. Class names are normalized before a lookup, so
 * both spellings reach the same entry. Member lookups start from getTypeDescription, which asks
 * the object for its class table, and go on to a declared field or, in getMember and setMember, to
 * the keyed store. Creation tries the registered instantiators before the class registry. The
 * instantiator map is the state shared here; reset and the process reset both empty it.
 */
#include "gantry/engine/serialization/TypeUtility.h"

#include <cmath>
#include <map>

#include "gantry/engine/debug/Logger.h"
#include "korvex/injection/ClassFacts.h"
#include "korvex/injection/Injectable.h"
#include "korvex/injection/TypeUtility.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace gantry {

using korvex::injection::MemberDescription;
using korvex::injection::TypeDescription;

namespace {
// The map is a local static, so it exists from the first call, even one made while other statics
// are still being set up. The second static makes the process reset learn of the map once, not on
// each call.
std::map<std::string, TypeUtility::Instantiator>& instantiators() {
    static std::map<std::string, TypeUtility::Instantiator> map;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "gantry::TypeUtility", [] { map.clear(); }, platform::ProcessReset::Scope::Process);
    return map;
}

bool isSimple(const std::string& name) {
    return name == "String" || name == "int" || name == "uint" || name == "Number" || name == "Boolean" ||
           name == "Class";
}

// Both bounds belong to the range. 3.0 passes because cutting off its fraction changes nothing;
// 3.5, NaN and the infinities fail.
bool wholeIn(double v, double low, double high) {
    return std::isfinite(v) && std::trunc(v) == v && v >= low && v <= high;
}

// Treats a method as if the name were absent, so the callers below deal with variables and
// accessors only. A null table is accepted and finds nothing, which lets them pass on
// getTypeDescription's answer unchecked.
const MemberDescription* field(const TypeDescription* d, const std::string& name) {
    const MemberDescription* m = d ? d->member(name) : nullptr;
    return m && m->kind != MemberDescription::Kind::Method ? m : nullptr;
}
} // namespace

std::string TypeUtility::normalize(const std::string& className) {
    if (className.find("::") != std::string::npos) {
        return className;
    }
    // Only the last dot separates package from class: "com.gantry.Item" is cut at index 10 and
    // becomes "com.gantry::Item". A name that already has "::" has returned above, since its
    // remaining dots belong to the package.
    const auto dot = className.rfind('.');
    if (dot == std::string::npos) {
        return className;
    }
    return className.substr(0, dot) + "::" + className.substr(dot + 1);
}

std::string TypeUtility::getObjectClassName(const FieldValue& object) {
    using Kind = FieldValue::Kind;
    switch (object.kind()) {
    case Kind::None:
        return "null";
    case Kind::Boolean:
        return "Boolean";
    case Kind::Int:
        return "int";
    case Kind::Uint:
        return "uint";
    case Kind::Number:
        return "Number";
    case Kind::String:
        return "String";
    case Kind::Class:
        return "Class";
    case Kind::Function:
        return "Function";
    case Kind::Object:
        return object.object()->korvexDescription().qualifiedName;
    }
    return "null";
}

std::string TypeUtility::getClassFromName(const std::string& className) {
    const std::string name = normalize(className);
    // The simple names are accepted before the registry is asked, so they need no entry there.
    if (isSimple(name) || platform::ClassRegistry::instance().find(name) != nullptr) {
        return name;
    }
    throw platform::ReferenceError("Variable " + className + " is not defined.", 1065);
}

FieldValue TypeUtility::getClass(const FieldValue& item) {
    if (item.isClass() || item.isNone()) {
        return item;
    }
    return FieldValue::classRef(getObjectClassName(item));
}

FieldValue TypeUtility::instantiate(const std::string& className, bool suppressError) {
    const std::string name = normalize(className);
    if (name == "String") {
        return FieldValue(std::string());
    }
    if (name == "Class") {
        return FieldValue::classRef("Class");
    }
    // The place of this lookup decides what can be overridden: an instantiator registered for
    // "int" or "Number" wins over the zero below, while one for "String" or "Class" is not
    // reached. It also runs outside the try block, so an exception it throws goes to the caller
    // even when errors are suppressed.
    if (auto it = instantiators().find(name); it != instantiators().end()) {
        return it->second();
    }
    if (name == "int") {
        return FieldValue(std::int32_t{0});
    }
    if (name == "uint") {
        return FieldValue(std::uint32_t{0});
    }
    if (name == "Number") {
        return FieldValue(0.0);
    }
    if (name == "Boolean") {
        return FieldValue(false);
    }
    // Each way to fail leaves its reason here instead of returning, so that all of them end in the
    // same two diagnostics. An unknown name is tested first and is thereby told apart from a known
    // class that cannot be made.
    std::string failure;
    try {
        const auto* facts = korvex::injection::findClassFacts(name);
        if (platform::ClassRegistry::instance().find(name) == nullptr) {
            failure = "ReferenceError: Variable " + className + " is not defined.";
        } else if (facts == nullptr || !facts->asInjectable) {
            failure = "TypeError: " + className + " is not a class that can be made from its name.";
        } else if (auto made = platform::ClassRegistry::instance().create(name)) {
            return FieldValue(facts->asInjectable(made));
        } else {
            failure = "ArgumentError: " + className + " has no constructor that takes no arguments.";
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Suppressing errors silences the diagnostics only; the caller gets none in either case and
    // has to test for it.
    if (!suppressError) {
        Logger::error("", "Instantiate", "Failed to instantiate " + className + " due to " + failure);
        Logger::error("", "Instantiate",
                      "Is " + className +
                          " included in the build? Register it with the class tables (describe or "
                          "declareType) or with registerInstantiator.");
    }
    return {};
}

void TypeUtility::registerInstantiator(const std::string& typeName, Instantiator instantiator) {
    const std::string name = normalize(typeName);
    auto& map = instantiators();
    if (map.count(name) != 0) {
        Logger::warn("TypeUtility", "RegisterInstantiator",
                     "An instantiator for " + typeName +
                         " has already been registered. It will be replaced.");
    }
    // The key is the normalized name, the form instantiate searches for, so "a.B" and "a::B" share
    // one entry and the later registration wins.
    map[name] = std::move(instantiator);
}

std::optional<std::string> TypeUtility::getFieldType(const FieldValue& object, const std::string& fieldName) {
    const MemberDescription* m = field(getTypeDescription(object), fieldName);
    return m ? std::optional<std::string>(m->declaredType) : std::nullopt;
}

bool TypeUtility::isDynamic(const FieldValue& object) {
    if (object.isClass()) {
        Logger::print(object.toString(), "isDynamic", "The object is a Class type, which is always dynamic");
        return true;
    }
    // Simple values and none have no class table and therefore count as not dynamic.
    const TypeDescription* d = getTypeDescription(object);
    return d != nullptr && d->dynamic;
}

std::optional<std::string> TypeUtility::getTypeHint(const FieldValue& object, const std::string& fieldName) {
    // Each step may come up empty: no such field, no TypeHint marker on it, or a marker without a
    // `type` argument. All three give the same answer, nothing.
    const MemberDescription* m = field(getTypeDescription(object), fieldName);
    const korvex::injection::Metadata* hint = m ? m->marker("TypeHint") : nullptr;
    const std::string* type = hint ? hint->arg("type") : nullptr;
    return type ? std::optional<std::string>(*type) : std::nullopt;
}

const TypeDescription* TypeUtility::getTypeDescription(const FieldValue& object) {
    return object.isObject() ? &object.object()->korvexDescription() : nullptr;
}

const TypeDescription* TypeUtility::getClassDescription(const std::string& className) {
    const std::string name = normalize(className);
    // A description already kept under the name is preferred; the class facts are asked only when
    // there is none.
    if (const TypeDescription* kept = korvex::injection::TypeUtility::getClassDescription(name)) {
        return kept;
    }
    const auto* facts = korvex::injection::findClassFacts(name);
    if (facts != nullptr && facts->describe) {
        const TypeDescription* d = facts->describe();
        // A class without a description of its own answers its base's: not this class.
        return d != nullptr && d->qualifiedName == name ? d : nullptr;
    }
    return nullptr;
}

bool TypeUtility::isInstanceOf(const FieldValue& value, const std::string& typeName) {
    const std::string type = normalize(typeName);
    // Tested before the wildcard types, so none is not an instance of anything, not even of "*" or
    // "Object".
    if (value.isNone()) {
        return false;
    }
    if (type == "*" || type == "Object") {
        return true;
    }
    if (type == "String") {
        return value.isString();
    }
    if (type == "Number") {
        return value.isNumber();
    }
    // The value decides, not the way it is stored: 3.0 is an int, a uint and a Number, -1 is an
    // int but not a uint, and 4294967295 is a uint but not an int.
    if (type == "int") {
        return value.isNumber() && wholeIn(value.asNumber(), -2147483648.0, 2147483647.0);
    }
    if (type == "uint") {
        return value.isNumber() && wholeIn(value.asNumber(), 0.0, 4294967295.0);
    }
    if (type == "Boolean") {
        return value.kind() == FieldValue::Kind::Boolean;
    }
    if (type == "Class") {
        return value.isClass();
    }
    if (!value.isObject()) {
        return false;
    }
    // A type name without class facts, or whose facts have no instance test, answers false and
    // raises no error.
    const auto* facts = korvex::injection::findClassFacts(type);
    return facts != nullptr && facts->isInstance && facts->isInstance(*value.object());
}

std::optional<FieldValue> TypeUtility::getMember(const FieldValue& object, const std::string& name) {
    const TypeDescription* d = getTypeDescription(object);
    if (d == nullptr) {
        return std::nullopt;
    }
    // A declared field hides a key of the same name: if it has no getter the answer is nothing,
    // and the keyed store is not tried.
    if (const MemberDescription* m = field(d, name)) {
        if (!m->get) {
            return std::nullopt;
        }
        return m->get(*object.object());
    }
    if (d->keyed && d->keyed->get) {
        return d->keyed->get(*object.object(), name);
    }
    return std::nullopt;
}

void TypeUtility::setMember(const FieldValue& object, const std::string& name, const FieldValue& value) {
    const TypeDescription* d = getTypeDescription(object);
    const std::string className = getObjectClassName(object);
    if (d != nullptr) {
        // Follows the same precedence as getMember, so a read-only field throws instead of leaving
        // its value under a key of that name, where getMember would not find it.
        if (const MemberDescription* m = field(d, name)) {
            if (!m->setValue) {
                throw platform::ReferenceError(
                    "Illegal write to read-only property " + name + " on " + className + ".", 1074);
            }
            m->setValue(*object.object(), value);
            return;
        }
        if (d->keyed && d->keyed->set) {
            d->keyed->set(*object.object(), name, value);
            return;
        }
    }
    // Reached by simple values and none, which have no table, and by objects with neither such a
    // field nor a keyed store that can be written.
    throw platform::ReferenceError("Cannot create property " + name + " on " + className + ".", 1056);
}

void TypeUtility::reset() {
    instantiators().clear();
}

} // namespace gantry
