#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/media/ClipLibraryDocument.h"
#include "platform/media/ClipLibraryError.h"

namespace platform::media {

// Reads and checks a clip library file (docs/clip-library.md). Every count and length is checked
// against the bytes left before anything is reserved, every index against its table, the symbol
// graph for cycles and depth, and the pictures' PNG headers against the pixel caps, so that
// turning the document into display objects cannot run away on hostile input. Throws
// ClipLibraryError with the offset where the fault was noticed; never reads past `length`.
class ClipLibraryReader {
public:
    static constexpr char MAGIC[4] = {'V', 'C', 'L', 'P'};
    static constexpr std::uint16_t VERSION = 1;

    static constexpr int MAX_FRAMES = 16000;
    // Clip placements inside clip placements, counted from any symbol.
    static constexpr int MAX_NESTING = 32;
    // Timeline entries (a placement on one frame) that one instance of a symbol comes to, with one
    // instance of each symbol nested in it: bounds what making an instance can cost.
    static constexpr std::uint64_t MAX_INSTANCE_COST = 1000000;
    static constexpr int MAX_PICTURE_SIDE = 4096;
    static constexpr std::uint64_t MAX_PICTURE_PIXELS = 4096ull * 4096ull;
    static constexpr std::uint64_t MAX_LIBRARY_PIXELS = 4ull * 4096ull * 4096ull;

    [[nodiscard]] static ClipLibraryDocument read(const std::uint8_t* bytes, std::size_t length);
    [[nodiscard]] static ClipLibraryDocument read(const std::vector<std::uint8_t>& bytes) {
        return read(bytes.data(), bytes.size());
    }
};

} // namespace platform::media
