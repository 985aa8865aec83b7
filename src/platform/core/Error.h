#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The runtime's error: a message, a numeric id and a class name ("Error", "RangeError",
// "ArgumentError", "TypeError", ...), with the call stack as text captured where it was made,
// because the uncaught-error reporter sends that text along.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0, std::string name = "Error");

    [[nodiscard]] int errorID() const noexcept { return errorID_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const std::string& stackTrace() const noexcept { return stack_; }
    [[nodiscard]] std::string message() const { return what(); }

private:
    int errorID_;
    std::string name_;
    std::string stack_;
};

class RangeError : public Error {
public:
    explicit RangeError(const std::string& message, int errorID = 0)
        : Error(message, errorID, "RangeError") {}
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, int errorID = 0)
        : Error(message, errorID, "ArgumentError") {}
};

class TypeError : public Error {
public:
    explicit TypeError(const std::string& message, int errorID = 0) : Error(message, errorID, "TypeError") {}
};

class ReferenceError : public Error {
public:
    explicit ReferenceError(const std::string& message, int errorID = 0)
        : Error(message, errorID, "ReferenceError") {}
};

// The current call stack, one frame a line.
[[nodiscard]] std::string currentStackText(int skipFrames = 1);

} // namespace platform
