#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/ClassRegistry.h"

namespace r51core::utils {

namespace detail {
[[nodiscard]] inline std::optional<std::string> bareClassName(const std::type_info& type) {
    std::string qualified = platform::ClassRegistry::instance().qualifiedNameOf(std::type_index(type));
    auto pos = qualified.rfind("::");
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    return qualified.substr(pos + 2);
}
} // namespace detail

// The bare class name (the text after the last "::" of the qualified name) of a class or of an
// object's class; none for a class outside every package.
template <class T> [[nodiscard]] std::optional<std::string> cls2Str() {
    return detail::bareClassName(typeid(T));
}
template <class T> [[nodiscard]] std::optional<std::string> cls2Str(const T& object) {
    return detail::bareClassName(typeid(object));
}

} // namespace r51core::utils
