/*
 * Turns a library described in plain structs into the bytes of a clip library file. A test fills a
 * Library with pictures, symbols and exports, and encode walks it once, appending through Writer
 * and noting positions in Offsets as it goes. Values are written as given, with no check of
 * indexes, kinds or frame ranges, so the same code makes both valid and faulty files.
 */
#pragma once
// Writes clip library files for tests, field by field as docs/clip-library.md lays them out, and
// records where each record starts so that a test can name the offset a fault is reported at.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace cliptest {

// A 1 x 1 grey-and-alpha PNG.
inline const std::vector<std::uint8_t> PNG_1X1 = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,                          // signature
    0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,                          // IHDR, 13 bytes
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00,        // 1 x 1, 8 bits, grey + alpha
    0x00, 0x00, 0xB5, 0x1C, 0x0C, 0x02,                                      // CRC
    0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54,                          // IDAT, 11 bytes
    0x78, 0xDA, 0x63, 0x64, 0x60, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02,        // zlib data
    0x30, 0x81, 0xD0, 0x2F,                                                  // CRC
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82}; // IEND

// The first 24 bytes of a PNG whose header claims `width` x `height` pixels; nothing decodes.
inline std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    // The first 16 bytes are the signature, the IHDR length and the IHDR name, so width and height
    // come next.
    std::vector<std::uint8_t> b(PNG_1X1.begin(), PNG_1X1.begin() + 16);
    for (std::uint32_t v : {width, height}) {
        // PNG numbers are big endian, unlike those Writer makes: a width of 300 becomes 00 00 01
        // 2C.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    return b;
}

// One flat struct serves all kinds. kind decides which of the later fields encode writes, and the
// rest are ignored, so setting a text on a bitmap has no effect on the file.
struct Placement {
    std::uint8_t kind = 4; // 1 bitmap, 2 shape, 3 text field, 4 clip
    std::uint16_t first = 1, last = 1;
    std::string name;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    std::uint8_t visible = 1;
    std::uint32_t ref = 0; // picture (bitmap) or symbol (clip)
    std::uint8_t smoothing = 0;
    std::uint8_t form = 0;
    // A shape stores all four bytes. A text field stores the low three, so the default is written
    // as 0x336699.
    std::uint32_t colour = 0xFF336699;
    float width = 10, height = 10;
    float boxX = 0, boxY = 0, boxWidth = 100, boxHeight = 20;
    std::string text, font = "Museo Slab 500";
    float size = 12;
    std::uint8_t align = 0;

    // The symbol number is not checked against the library, so a test can point a clip at a symbol
    // that does not exist.
    static Placement clip(std::uint32_t symbol, std::string name = {}, std::uint16_t first = 1,
                          std::uint16_t last = 1) {
        Placement p;
        p.kind = 4;
        p.ref = symbol;
        p.name = std::move(name);
        p.first = first;
        p.last = last;
        return p;
    }
    static Placement bitmap(std::uint32_t picture, std::string name = {}) {
        Placement p;
        p.kind = 1;
        p.ref = picture;
        p.name = std::move(name);
        return p;
    }
    static Placement shape(std::string name = {}) {
        Placement p;
        p.kind = 2;
        p.name = std::move(name);
        return p;
    }
    static Placement textField(std::string name, std::string text) {
        Placement p;
        p.kind = 3;
        p.name = std::move(name);
        p.text = std::move(text);
        return p;
    }
};

struct Symbol {
    std::uint8_t flags = 0; // bit 0: plays
    std::uint16_t frames = 1;
    // Frame number and name, in the order they are written.
    std::vector<std::pair<std::uint16_t, std::string>> labels;
    std::vector<Placement> placements;
};

// Byte positions from the start of the encoded file. placements is indexed by symbol first, then
// by placement within it.
struct Offsets {
    std::vector<std::size_t> pictures; // of each picture's PNG bytes
    std::vector<std::size_t> symbols;
    std::vector<std::vector<std::size_t>> placements;
    std::size_t exports = 0; // of the export count
    std::size_t end = 0;
};

// Appends little-endian fields to bytes. Each method returns the writer, so a record reads as one
// chain in file order.
class Writer {
public:
    std::vector<std::uint8_t> bytes;

    Writer& u8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Writer& u16(std::uint16_t v) {
        return u8(static_cast<std::uint8_t>(v)).u8(static_cast<std::uint8_t>(v >> 8));
    }
    // Low half first, and u16 puts the low byte first, so 0x11223344 is written as 44 33 22 11.
    Writer& u32(std::uint32_t v) {
        return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16));
    }
    Writer& f32(float f) {
        std::uint32_t bits = 0;
        // Copies the bit pattern, not the value: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
        std::memcpy(&bits, &f, sizeof bits);
        return u32(bits);
    }
    Writer& str(const std::string& s) {
        // The prefix counts bytes, not characters, in 16 bits, so a string may have at most 65535
        // bytes.
        u16(static_cast<std::uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Adds no length; encode writes a picture's length before it calls this.
    Writer& raw(const std::vector<std::uint8_t>& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

struct Library {
    std::uint32_t root = 0;
    std::vector<std::vector<std::uint8_t>> pictures;
    std::vector<Symbol> symbols;
    std::vector<std::pair<std::string, std::uint32_t>> exports;

    std::vector<std::uint8_t> encode(Offsets* at = nullptr) const {
        Offsets o;
        Writer w;
        // The header takes 12 bytes and the picture count 4, so the first picture's length is at
        // offset 16 and its PNG bytes start at 20.
        w.u8('V').u8('C').u8('L').u8('P').u16(1).u16(0).u32(root);
        w.u32(static_cast<std::uint32_t>(pictures.size()));
        for (const auto& p : pictures) {
            w.u32(static_cast<std::uint32_t>(p.size()));
            // Noted after the length field, so it points at the PNG itself. Symbol and placement
            // offsets are noted before their first field.
            o.pictures.push_back(w.bytes.size());
            w.raw(p);
        }
        w.u32(static_cast<std::uint32_t>(symbols.size()));
        for (const auto& s : symbols) {
            o.symbols.push_back(w.bytes.size());
            // Added even for a symbol with no placements, which keeps placements[i] in step with
            // symbols[i].
            o.placements.emplace_back();
            w.u8(s.flags).u16(s.frames).u16(static_cast<std::uint16_t>(s.labels.size()));
            for (const auto& [frame, name] : s.labels) {
                w.u16(frame).str(name);
            }
            w.u32(static_cast<std::uint32_t>(s.placements.size()));
            for (const auto& p : s.placements) {
                o.placements.back().push_back(w.bytes.size());
                w.u8(p.kind).u16(p.first).u16(p.last).str(p.name);
                w.f32(p.x).f32(p.y).f32(p.scaleX).f32(p.scaleY).f32(p.rotation).f32(p.alpha).u8(p.visible);
                // The fields above are common to all kinds; what follows depends on the kind.
                switch (p.kind) {
                case 1:
                    w.u32(p.ref).u8(p.smoothing);
                    break;
                case 2:
                    w.u8(p.form).u32(p.colour).f32(p.width).f32(p.height);
                    break;
                case 3:
                    w.f32(p.boxX).f32(p.boxY).f32(p.boxWidth).f32(p.boxHeight).str(p.text).str(p.font);
                    w.f32(p.size).u32(p.colour & 0xFFFFFF).u8(p.align);
                    break;
                // Takes clips and also any unlisted kind, so a placement of an unknown kind still
                // gets a complete record with a reference.
                default:
                    w.u32(p.ref);
                }
            }
        }
        o.exports = w.bytes.size();
        w.u32(static_cast<std::uint32_t>(exports.size()));
        for (const auto& [name, symbol] : exports) {
            w.str(name).u32(symbol);
        }
        o.end = w.bytes.size();
        // The caller's struct is replaced as a whole at the end, so one Offsets can be used for
        // several encodings without old entries piling up.
        if (at != nullptr) {
            *at = o;
        }
        return w.bytes;
    }
};

} // namespace cliptest
