#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    [[nodiscard]] const Metadata* marker(const std::string& markerName) const {
        for (const auto& m : metadata) {
            if (m.name == markerName) {
                return &m;
            }
        }
        return nullptr;
    }
};

// What the injector and the reflection queries know of a class: built once per class.
struct TypeDescription {
    std::string qualifiedName;
    bool dynamic = false;
    std::vector<MemberDescription> members; // in declaration order, inherited first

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
