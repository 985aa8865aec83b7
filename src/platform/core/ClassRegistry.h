#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Singleton.h"

namespace platform {

// Qualified class names ("package::Class") by C++ type, and back. The class-alias registry of the
// AMF codecs and the class descriptions of the service hub key their own tables by these names.
// Filled by registrations made while the program loads, which nothing makes again: a reset would
// lose them for good.
class ClassRegistry : public Singleton<ClassRegistry, ProcessReset::Scope::Process, NothingToReset> {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    struct ClassInfo {
        std::string qualifiedName;
        std::type_index type;
        Factory factory; // may be empty: not every class can be made from its name
    };

    // Registers T under its qualified name. Registering the same pair again is harmless; a name or
    // a type already bound to something else throws an ArgumentError.
    template <class T>
    void registerClass(const std::string& qualifiedName, Factory factory = defaultFactory<T>()) {
        add(qualifiedName, std::type_index(typeid(T)), std::move(factory));
    }

    void add(const std::string& qualifiedName, std::type_index type, Factory factory);

    [[nodiscard]] const ClassInfo* find(const std::string& qualifiedName) const;
    [[nodiscard]] const ClassInfo* find(std::type_index type) const;

    // The qualified name of a registered type, else the demangled C++ name with "::" kept.
    [[nodiscard]] std::string qualifiedNameOf(std::type_index type) const;
    template <class T> [[nodiscard]] std::string qualifiedNameOf() const {
        return qualifiedNameOf(std::type_index(typeid(T)));
    }
    template <class T> [[nodiscard]] std::string qualifiedNameOf(const T& object) const {
        return qualifiedNameOf(std::type_index(typeid(object)));
    }

    // A new instance of the named class, or null when it is unknown or has no factory.
    [[nodiscard]] std::shared_ptr<void> create(const std::string& qualifiedName) const;

private:
    template <class T> static Factory defaultFactory() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            return [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        } else {
            return {};
        }
    }

    std::map<std::string, ClassInfo, std::less<>> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
};

// The demangled C++ name of a type.
[[nodiscard]] std::string demangle(const char* mangled);

} // namespace platform
