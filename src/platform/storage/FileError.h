#pragma once

#include <string>

#include "platform/core/Error.h"

namespace platform {

// A failed file operation. The kind tells the two reports of a write stream apart (an I/O error
// from a disk error: full or over quota) and marks paths refused by confinement; errorID() is the
// system's errno value when there was one.
class FileError : public Error {
public:
    enum class Kind { IO, Disk, NotFound, Refused };

    FileError(Kind kind, const std::string& message, int sysErrno = 0)
        : Error(message, sysErrno, kind == Kind::Disk ? "DiskError" : "IOError"), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace platform
