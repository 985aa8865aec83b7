/*
 * Keeps two maps in step, one from name to class details and one from C++ type to name, so a class
 * can be found either way. Lookup by type goes through the name map, which alone holds the details
 * and factories.
 */
#include "platform/core/ClassRegistry.h"

#include <cstdlib>
#include <cxxabi.h>

#include "platform/core/Error.h"

namespace platform {

void ClassRegistry::add(const std::string& qualifiedName, std::type_index type, Factory factory) {
    if (qualifiedName.empty()) {
        throw ArgumentError("ClassRegistry: empty class name");
    }
    auto byName = byName_.find(qualifiedName);
    if (byName != byName_.end()) {
        if (byName->second.type != type) {
            throw ArgumentError("ClassRegistry: " + qualifiedName + " is already registered to another type");
        }
        // Registering the same pair again with an empty factory keeps the one already stored; a
        // non-empty one replaces it.
        if (factory) {
            byName->second.factory = std::move(factory);
        }
        return;
    }
    // Both conflict checks come before the first insertion, so a refused registration leaves
    // neither map changed.
    auto byType = byType_.find(type);
    if (byType != byType_.end()) {
        throw ArgumentError("ClassRegistry: type already registered as " + byType->second);
    }
    byName_.emplace(qualifiedName, ClassInfo{qualifiedName, type, std::move(factory)});
    byType_.emplace(type, qualifiedName);
}

const ClassRegistry::ClassInfo* ClassRegistry::find(const std::string& qualifiedName) const {
    auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : &it->second;
}

const ClassRegistry::ClassInfo* ClassRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : find(it->second);
}

std::string ClassRegistry::qualifiedNameOf(std::type_index type) const {
    auto it = byType_.find(type);
    if (it != byType_.end()) {
        return it->second;
    }
    return demangle(type.name());
}

std::shared_ptr<void> ClassRegistry::create(const std::string& qualifiedName) const {
    const ClassInfo* info = find(qualifiedName);
    // Calling an empty std::function would throw std::bad_function_call, so a class without a
    // factory gives null here.
    if (info == nullptr || !info->factory) {
        return nullptr;
    }
    return info->factory();
}

std::string demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && out != nullptr) ? out : mangled;
    // __cxa_demangle allocates its result with malloc, so it is copied into the string first and
    // then released with free, which accepts null.
    std::free(out);
    return result;
}

} // namespace platform
