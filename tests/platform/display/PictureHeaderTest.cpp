/*
 * Checks that PictureHeader::read finds a picture's kind and size from its leading structure and
 * refuses data it cannot accept, with a reason. Small builders assemble PNG and JPEG bytes, some
 * are then damaged, and one table pairs each input with the expected result.
 */
#include "platform/display/PictureHeader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::PictureHeader;
using Bytes = std::vector<std::uint8_t>;

// Appends the value most significant byte first, the order PNG uses: 36 becomes 0, 0, 0, 36.
void put32(Bytes& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> s));
    }
}

// A PNG's chunks (checksums left at 0: only the structure is read), with or without its end.
Bytes png(std::uint32_t width, std::uint32_t height, bool end = true) {
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length counts only the chunk's data: 4 bytes of width, 4 of height and 5 more make 13.
    // Type and checksum are not included.
    put32(b, 13);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    put32(b, width);
    put32(b, height);
    b.insert(b.end(), {8, 6, 0, 0, 0});
    put32(b, 0);
    put32(b, 2);
    b.insert(b.end(), {'I', 'D', 'A', 'T', 0x78, 0x9C});
    put32(b, 0);
    if (end) {
        put32(b, 0);
        b.insert(b.end(), {'I', 'E', 'N', 'D'});
        put32(b, 0);
    }
    return b;
}

// A JPEG's first segments up to its frame header.
Bytes jpeg(std::uint16_t width, std::uint16_t height) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I',  'F',  0, 1,
               1,    0,    0,    1,    0,    1,    0,   0,   0xFF, 0xFF, // a fill byte before the next marker
               0xD0,                                                     // a marker without a length
               0xFF, 0xC2, 0x00, 0x11, 0x08};
    // The frame header stores height before width, each high byte first: 36 by 24 is written 0,
    // 24, 0, 36.
    b.insert(b.end(), {std::uint8_t(height >> 8), std::uint8_t(height), std::uint8_t(width >> 8),
                       std::uint8_t(width)});
    b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x0C});
    return b;
}

TEST(PictureHeader, SizesComeFromTheHeaderAndFilesNoBitmapHoldsOrCutShortAreRefused) {
    // When a file is refused, the size fields go unused and the reason needs only to occur
    // somewhere in the message.
    struct Case {
        const char* what;
        Bytes bytes;
        bool readable;
        int width, height;
        const char* why;
    };
    Bytes cut = png(2, 2);
    // The header chunk ends at byte 33 (8 signature, 4 length, 4 type, 13 data, 4 checksum), so 30
    // bytes stop inside it.
    cut.resize(30);
    Bytes afterTheEnd = png(2, 2);
    afterTheEnd.insert(afterTheEnd.end(), {0xFF, 0xFF, 0xFF}); // junk after IEND is never read
    Bytes noHeader = png(2, 2);
    // Offset 12 is the first letter of the chunk type, after 8 signature bytes and 4 length bytes.
    noHeader[12] = 'X';
    Bytes signatureAlone = png(1, 1);
    signatureAlone.resize(8);
    Bytes partOfAChunkHeader = png(1, 1);
    // Leaves the signature and a chunk length but no type.
    partOfAChunkHeader.resize(12);
    // Width and pixel count are limited separately. 8191 x 2048 is 16,775,168 pixels and passes,
    // 4096 x 4097 is 16,781,312 and fails, and 8192 x 1 fails on width alone. A JPEG that ends
    // before its frame header is still readable, with size 0 x 0.
    const std::vector<Case> cases = {
        {"PNG", png(36, 20), true, 36, 20, ""},
        {"PNG as large as a bitmap goes", png(8191, 2048), true, 8191, 2048, ""},
        {"PNG without its end", png(3, 3, false), true, 3, 3, ""},
        {"PNG with junk after its end", afterTheEnd, true, 2, 2, ""},
        {"PNG wider than a bitmap", png(8192, 1), false, 0, 0, "larger than a bitmap"},
        {"PNG of more pixels than a bitmap", png(4096, 4097), false, 0, 0, "larger than a bitmap"},
        {"PNG cut in a chunk", cut, false, 0, 0, "longer than the file"},
        {"PNG whose first chunk is not its header", noHeader, false, 0, 0, "header chunk"},
        {"PNG signature alone", signatureAlone, false, 0, 0, "header chunk"},
        {"PNG cut in a chunk header", partOfAChunkHeader, false, 0, 0, "cut short"},
        // Fuzzer finding: the one chunk claims 1.7 GB; the image library spent seconds reading past the end.
        {"PNG chunk claiming 1.7 GB",
         {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 'i', 'c', 't', 0x1D, 't', 'm', 's', 'g'},
         false,
         0,
         0,
         "longer than the file"},
        {"JPEG", jpeg(36, 24), true, 36, 24, ""},
        {"JPEG without a frame header yet", {0xFF, 0xD8, 0xFF}, true, 0, 0, ""},
        {"JPEG wider than a bitmap", jpeg(9000, 16), false, 0, 0, "larger than a bitmap"},
        {"JPEG of more pixels than a bitmap", jpeg(5000, 5000), false, 0, 0, "larger than a bitmap"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a'}, false, 0, 0, "neither"},
        {"nothing", {}, false, 0, 0, "neither"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const auto header = PictureHeader::read(c.bytes.data(), c.bytes.size(), why);
        ASSERT_EQ(header.has_value(), c.readable) << why;
        if (header) {
            // Reading the first byte is fine here, because the empty input is refused and never
            // gets this far.
            EXPECT_EQ(header->kind,
                      c.bytes[0] == 0x89 ? PictureHeader::Kind::Png : PictureHeader::Kind::Jpeg);
            EXPECT_EQ(header->width, c.width);
            EXPECT_EQ(header->height, c.height);
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

} // namespace
