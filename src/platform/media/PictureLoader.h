#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
}

namespace platform::media {

// Decodes picture files into pixel data. The kind is read from the bytes' signature, never from
// the file name, so a ".jxr" name that holds a PNG or JPEG decodes as what it is. The decode runs
// on a later main-loop pass, never inside decode(); the caller keeps the raw bytes (the disk cache
// stores them).
class PictureLoader {
public:
    enum class Kind { Unknown, Png, Jpeg };
    using Done = std::function<void(std::shared_ptr<BitmapData> picture, const std::string& error)>;

    [[nodiscard]] static Kind sniff(const std::uint8_t* bytes, std::size_t length) noexcept;

    // Synchronous decode; null and the reason in `error` when the bytes are no picture we read.
    [[nodiscard]] static std::shared_ptr<BitmapData> decodeNow(const std::vector<std::uint8_t>& bytes,
                                                               std::string& error);

    // Decodes on the next pass and calls `done` there. Dropping the returned token cancels.
    [[nodiscard]] static std::shared_ptr<void> decode(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                      Done done);
};

} // namespace platform::media
