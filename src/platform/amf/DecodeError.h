#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Error.h"

namespace platform::amf {

// A malformed or hostile AMF payload: what was wrong and the byte offset (from the start of the
// decoded buffer) where the decoder noticed it.
class DecodeError : public Error {
public:
    DecodeError(const std::string& message, std::size_t offset)
        : Error(message + " (at byte " + std::to_string(offset) + ")", 0, "DecodeError"), offset_(offset),
          reason_(message) {}

    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    // The message without the offset.
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

} // namespace platform::amf
