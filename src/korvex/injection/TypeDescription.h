#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvex/injection/FieldValue.h"

namespace korvex::injection {

class Injectable;

// A metadata marker on a member: `Inject`, `PostInject`, `TypeHint`, `EditorData`, with arguments.
struct MetadataArgument {
    std::string key;
    std::string value;
};

struct Metadata {
    std::string name;
    std::vector<MetadataArgument> args;

    [[nodiscard]] const std::string* arg(const std::string& key) const {
        for (const auto& a : args) {
            if (a.key == key) {
                return &a.value;
            }
        }
        return nullptr;
    }
};

enum class Access { ReadOnly, WriteOnly, ReadWrite };

// One instance member of a described class, inherited ones included.
struct MemberDescription {
    enum class Kind { Variable, Property, Method };

    Kind kind = Kind::Variable;
    std::string name;
    std::string declaredType; // qualified class name; empty for methods
    Access access = Access::ReadWrite;
    std::string uri; // name scope; empty for public members
    std::vector<Metadata> metadata;
    // Variables and properties: stores a value registered under `declaredType` into the member.
    std::function<void(Injectable& self, const std::shared_ptr<void>& value)> set;
    // Methods: calls it with no arguments.
    std::function<void(Injectable& self)> invoke;
    // Plain fields and accessors: reads the value (empty for write-only members) and assigns one,
    // converting it to the member's type as the runtime's assignment does (empty for read-only
    // members). A value the member cannot take is a TypeError.
    std::function<FieldValue(const Injectable& self)> get;
    std::function<void(Injectable& self, const FieldValue& value)> setValue;

    [[nodiscard]] const Metadata* marker(const std::string& markerName) const {
        for (const auto& m : metadata) {
            if (m.name == markerName) {
                return &m;
            }
        }
        return nullptr;
    }
};

// The keyed store of a class whose instances hold values under free keys: a list (values also
// appended without a key; index keys "0", "1", ...), a map, or a dynamic class.
struct KeyedStore {
    enum class Kind { List, Map, Dynamic };

    Kind kind = Kind::Dynamic;
    // None for an absent key.
    std::function<FieldValue(const Injectable& self, const std::string& key)> get;
    std::function<void(Injectable& self, const std::string& key, const FieldValue& value)> set;
    // Lists only.
    std::function<void(Injectable& self, const FieldValue& value)> append;
    std::function<std::vector<std::string>(const Injectable& self)> keys;
};

// What the injector and the reflection queries know of a class: built once per class.
struct TypeDescription {
    std::string qualifiedName;
    bool dynamic = false;
    std::vector<MemberDescription> members;  // in declaration order, inherited first
    std::shared_ptr<const KeyedStore> keyed; // lists, maps and dynamic classes

    [[nodiscard]] const MemberDescription* member(const std::string& memberName) const {
        for (const auto& m : members) {
            if (m.name == memberName) {
                return &m;
            }
        }
        return nullptr;
    }
};

} // namespace korvex::injection
