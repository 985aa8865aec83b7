#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/ClassRegistry.h"

namespace r51core::debug {

// Who reports a log entry: a class (named by its qualified name, "package::Class") or a plain text
// that a caller gives as its name.
class LogReporter {
public:
    LogReporter(std::string text) : name_(std::move(text)) {}      // NOLINT: implicit by design
    LogReporter(const char* text) : name_(text ? text : "null") {} // NOLINT

    template <class T> [[nodiscard]] static LogReporter ofClass() { return LogReporter(typeid(T)); }
    // An object reports as its class.
    template <class T> [[nodiscard]] static LogReporter of(const T& object) {
        return LogReporter(typeid(object));
    }

    // The logger name the appenders receive: the qualified class name, or the text itself.
    [[nodiscard]] const std::string& loggerName() const { return name_; }
    [[nodiscard]] bool isClass() const { return isClass_; }

private:
    explicit LogReporter(const std::type_info& type)
        : name_(platform::ClassRegistry::instance().qualifiedNameOf(std::type_index(type))), isClass_(true) {}

    std::string name_;
    bool isClass_ = false;
};

} // namespace r51core::debug
