#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "r51core/IR51Logger.h"

namespace r51core {

// The framework log's writer: one line to the debug output per call, "<level> <reporter> <message>
// <method>", the method "null" when none is given. Every level is written.
class R51Logger : public IR51Logger {
public:
    void log(int level, const std::string& reporter, const std::string& message,
             const std::optional<std::string>& method = std::nullopt) override;
    // The log cannot be switched off.
    void setLoggingEnabled(bool) override {}

    // The display text of a reporting object ("[object Name]") and of a class ("[class Name]"),
    // with the bare class name.
    template <class T> [[nodiscard]] static std::string objectText(const T& object) {
        return "[object " + bareName(typeid(object)) + "]";
    }
    template <class T> [[nodiscard]] static std::string classText() {
        return "[class " + bareName(typeid(T)) + "]";
    }

private:
    [[nodiscard]] static std::string bareName(const std::type_info& type);
};

} // namespace r51core
