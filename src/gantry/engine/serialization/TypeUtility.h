#pragma once

#include <functional>
#include <optional>
#include <string>

#include "korvex/injection/FieldValue.h"
#include "korvex/injection/TypeDescription.h"

namespace gantry {

using korvex::injection::FieldValue;

// The framework's class registry, a class apart from the service hub's but reading the same
// tables: classes by qualified name, new instances by name, declared field types, type hints and
// the dynamic flag. Names are "package::Class"; a dotted name ("package.Class", as XML and type
// hints write them) names the same class, its last dot read as "::". The simple types "String",
// "int", "uint", "Number", "Boolean", "Array" and "Class" need no registration.
class TypeUtility {
public:
    using Instantiator = std::function<FieldValue()>;

    TypeUtility() = delete;

    // The "::" form of a dotted name; other names as they are.
    [[nodiscard]] static std::string normalize(const std::string& className);

    // The qualified name of the value's class ("::" form), or the simple type's name.
    [[nodiscard]] static std::string getObjectClassName(const FieldValue& object);
    // The "::" name of a known class; a name that names no class is a ReferenceError.
    [[nodiscard]] static std::string getClassFromName(const std::string& className);
    // A class value as it is (and none as none), else the value's class.
    [[nodiscard]] static FieldValue getClass(const FieldValue& item);
    // "String" gives the empty text, "Class" the class type itself, the other simple types their
    // zero, a registered instantiator its result, a registered class a new instance. Failure gives
    // none and, unless suppressed, two diagnostics.
    [[nodiscard]] static FieldValue instantiate(const std::string& className, bool suppressError = false);
    // Replaces an earlier one, with a diagnostic.
    static void registerInstantiator(const std::string& typeName, Instantiator instantiator);

    // The declared type of the public accessor or variable of that name.
    [[nodiscard]] static std::optional<std::string> getFieldType(const FieldValue& object,
                                                                 const std::string& field);
    // Class values always are (with a diagnostic); objects as their class says.
    [[nodiscard]] static bool isDynamic(const FieldValue& object);
    // The `type` of the field's TypeHint.
    [[nodiscard]] static std::optional<std::string> getTypeHint(const FieldValue& object,
                                                                const std::string& field);
    // None for values that are not objects.
    [[nodiscard]] static const korvex::injection::TypeDescription*
    getTypeDescription(const FieldValue& object);
    // None when the name names no described class.
    [[nodiscard]] static const korvex::injection::TypeDescription*
    getClassDescription(const std::string& className);

    // Whether the value is an instance of the named type (classes and interfaces included; "int" and
    // "uint" take whole numbers in their range, as the runtime's `is` does).
    [[nodiscard]] static bool isInstanceOf(const FieldValue& value, const std::string& typeName);
    // The value's member of that name: a readable field, else a key of its keyed store; nothing for
    // a member it lacks or cannot read.
    [[nodiscard]] static std::optional<FieldValue> getMember(const FieldValue& object,
                                                             const std::string& name);
    // Assigns a field or a key; a member the object cannot take is a ReferenceError, a value the
    // field cannot take a TypeError.
    static void setMember(const FieldValue& object, const std::string& name, const FieldValue& value);

    // Forgets the instantiators registered.
    static void reset();
};

} // namespace gantry
