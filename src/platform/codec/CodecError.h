#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Error.h"

namespace platform {

// What the text decoders (JSON, XML, Base64) throw for input they refuse: the reason and the byte
// offset in the input where it was found, so a log line points at the bad spot of a reply or file.
class CodecError : public Error {
public:
    CodecError(std::string format, const std::string& reason, std::size_t offset)
        : Error(format + ": " + reason + " at byte " + std::to_string(offset), 0, "CodecError"),
          format_(std::move(format)), reason_(reason), offset_(offset) {}

    // "JSON", "XML" or "Base64".
    [[nodiscard]] const std::string& format() const noexcept { return format_; }
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }
    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }

private:
    std::string format_;
    std::string reason_;
    std::size_t offset_;
};

} // namespace platform
