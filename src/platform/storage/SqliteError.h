#pragma once

#include <string>

#include "platform/core/Error.h"

namespace platform {

// A failed SQLite operation. The message is SQLite's own text; details() adds the result code and
// the statement, which callers log as a second line.
class SqliteError : public Error {
public:
    SqliteError(const std::string& message, int code, std::string details)
        : Error(message, code, "SQLError"), code_(code), details_(std::move(details)) {}

    // SQLite's extended result code (SQLITE_CONSTRAINT_PRIMARYKEY and so on).
    [[nodiscard]] int code() const noexcept { return code_; }
    [[nodiscard]] const std::string& details() const noexcept { return details_; }

private:
    int code_;
    std::string details_;
};

} // namespace platform
