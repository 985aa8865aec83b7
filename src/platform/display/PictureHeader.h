#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What a PNG or JPEG file says of itself before anything decodes it: its kind and, where the file
// gives it, its size. Both picture decoders ask first and refuse, without decoding, a file whose
// picture no bitmap can hold (sides up to BitmapData::MAX_SIDE, BitmapData::MAX_PIXELS in all) or a
// PNG whose chunks run past its end: the image library reads past the end of a cut file as if it
// held more, and spent seconds on 16 bytes whose one chunk claimed 1.7 GB.
class PictureHeader {
public:
    enum class Kind { Png, Jpeg };

    Kind kind = Kind::Png;
    // 0 when the file does not say (a JPEG whose frame header comes after its first scan).
    int width = 0;
    int height = 0;

    // The header of a PNG or JPEG that may be decoded; nothing, with the reason in `why`, for bytes
    // that are neither or that must not be.
    [[nodiscard]] static std::optional<PictureHeader> read(const std::uint8_t* bytes, std::size_t size,
                                                           std::string& why);
};

} // namespace platform
