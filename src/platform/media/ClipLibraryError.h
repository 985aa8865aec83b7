#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Error.h"

namespace platform::media {

// A clip library file that cannot be used: what was wrong, the byte offset (from the start of the
// file) where the reader noticed it, and a code that tells the kinds of fault apart.
class ClipLibraryError : public Error {
public:
    enum class Code {
        Truncated,         // a count or length runs past the end of the file
        BadHeader,         // magic, version or reserved flags
        BadReference,      // an index of a picture or symbol that the file does not have
        BadValue,          // a value outside its range (span, kind, number, name)
        SelfContaining,    // a symbol that contains itself, directly or through others
        TooDeep,           // symbols nested deeper than the reader allows
        TooLarge,          // more display objects or timeline entries than the reader allows
        PictureNotPng,     // a picture that is no PNG file
        PictureTooLarge,   // a picture with more pixels than the reader allows
        PictureUndecodable // a PNG whose data does not decode
    };

    ClipLibraryError(Code code, const std::string& reason, std::size_t offset)
        : Error("Clip library: " + reason + " (at byte " + std::to_string(offset) + ")", 0,
                "ClipLibraryError"),
          code_(code), offset_(offset), reason_(reason) {}

    [[nodiscard]] Code code() const noexcept { return code_; }
    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    // The message without the offset.
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }

private:
    Code code_;
    std::size_t offset_;
    std::string reason_;
};

} // namespace platform::media
