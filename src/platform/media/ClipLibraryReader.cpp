/*
 * Parses the bytes of a clip library into a ClipLibraryDocument, or throws a ClipLibraryError that
 * carries the offset of the fault. read() takes header, pictures, symbols and exports in file
 * order through one Cursor, and the helpers check each value as soon as it is read. References
 * between records can point forward, so they are checked once everything is in: first that the
 * indexes exist, then that the graph of nested symbols has no cycle and stays within its limits.
 * ClipLibrary relies on these checks when it indexes frames and symbols.
 */
#include "platform/media/ClipLibraryReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>

#include "platform/core/Utf8.h"
#include "platform/media/PictureLoader.h"

namespace platform::media {

namespace {

using Code = ClipLibraryError::Code;
using Doc = ClipLibraryDocument;

// Smallest encodings, for checking a count against the bytes left before reserving anything.
constexpr std::size_t MIN_PICTURE = 4;
// Two bytes of frame number and two of name length.
constexpr std::size_t MIN_LABEL = 4;
// One byte of flags, two of frame count, two of label count and four of placement count.
constexpr std::size_t MIN_SYMBOL = 9;
constexpr std::size_t MIN_PLACEMENT = 37;
// Two bytes of name length and four of symbol index.
constexpr std::size_t MIN_EXPORT = 6;
constexpr std::size_t PNG_HEADER = 24; // signature, IHDR length and type, width, height

// Reads little-endian values from a buffer it does not own. The reading methods call need() before
// touching a byte, which keeps pos_ at or below n_ and so keeps left() from wrapping round. here()
// and skip() check nothing: call need() for the same bytes first.
class Cursor {
public:
    Cursor(const std::uint8_t* bytes, std::size_t length) : p_(bytes), n_(length) {}

    [[nodiscard]] std::size_t pos() const { return pos_; }
    [[nodiscard]] std::size_t left() const { return n_ - pos_; }

    void need(std::size_t k, const char* what) const {
        // Comparing with the bytes left avoids the sum pos_ + k, which could overflow for a large
        // k.
        if (left() < k) {
            throw ClipLibraryError(Code::Truncated, std::string(what) + " runs past the end of the file",
                                   pos_);
        }
    }
    std::uint8_t u8(const char* what) {
        need(1, what);
        return p_[pos_++];
    }
    std::uint16_t u16(const char* what) {
        need(2, what);
        // The low byte comes first: 0x34 0x12 reads as 0x1234.
        auto v = static_cast<std::uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t u32(const char* what) {
        need(4, what);
        // Each byte is widened before its shift; a plain byte would be promoted to signed int, and
        // a value from 0x80 up shifted by 24 would reach the sign bit.
        std::uint32_t v = static_cast<std::uint32_t>(p_[pos_]) |
                          (static_cast<std::uint32_t>(p_[pos_ + 1]) << 8) |
                          (static_cast<std::uint32_t>(p_[pos_ + 2]) << 16) |
                          (static_cast<std::uint32_t>(p_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    double f32(const char* what) {
        std::size_t at = pos_;
        std::uint32_t bits = u32(what);
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        // Besides infinities this stops NaN, which compares false with everything and would slip
        // through range checks such as `width < 0` further down.
        if (!std::isfinite(f)) {
            throw ClipLibraryError(Code::BadValue, std::string(what) + " is not a finite number", at);
        }
        return f;
    }
    bool flag(const char* what) {
        std::size_t at = pos_;
        std::uint8_t v = u8(what);
        if (v > 1) {
            throw ClipLibraryError(Code::BadValue, std::string(what) + " is neither 0 nor 1", at);
        }
        return v == 1;
    }
    std::string str(const char* what) {
        std::size_t at = pos_;
        std::uint16_t length = u16(what);
        // The length counts bytes, not characters, and zero gives an empty string. Callers that
        // need a name check for that themselves.
        need(length, what);
        std::string s(reinterpret_cast<const char*>(p_ + pos_), length);
        if (!Utf8::isValid(s)) {
            throw ClipLibraryError(Code::BadValue, std::string(what) + " is not UTF-8 text", at);
        }
        pos_ += length;
        return s;
    }
    // A count of records of at least `minSize` bytes each that must fit in the bytes left.
    std::uint32_t count(std::size_t minSize, const char* what) {
        std::size_t at = pos_;
        std::uint32_t c = u32(what);
        // Dividing avoids the overflow that c * minSize could have. With 20 bytes left and records
        // of at least 6, a count of 3 passes and 4 throws, before the caller reserves memory for
        // it.
        if (c > left() / minSize) {
            throw ClipLibraryError(
                Code::Truncated, std::string(what) + " " + std::to_string(c) + " exceeds the bytes left", at);
        }
        return c;
    }
    const std::uint8_t* here() const { return p_ + pos_; }
    void skip(std::size_t k) { pos_ += k; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

// PNG stores its numbers high byte first, unlike the library format around it.
std::uint32_t bigEndian32(const std::uint8_t* b) {
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
}

// `pixelsSoFar` is the running total over the pictures of one file; read() passes the same
// variable to each call.
Doc::Picture readPicture(Cursor& in, std::uint64_t& pixelsSoFar) {
    std::uint32_t length = in.u32("picture length");
    std::size_t at = in.pos();
    in.need(length, "picture");
    const std::uint8_t* b = in.here();
    // The length test has to come first, because the reads below use fixed positions up to byte
    // 23: the chunk type at 12, the width at 16 and the height at 20.
    if (length < PNG_HEADER || PictureLoader::sniff(b, length) != PictureLoader::Kind::Png ||
        std::memcmp(b + 12, "IHDR", 4) != 0) {
        throw ClipLibraryError(Code::PictureNotPng, "picture is not a PNG file", at);
    }
    std::uint32_t w = bigEndian32(b + 16);
    std::uint32_t h = bigEndian32(b + 20);
    if (w == 0 || h == 0) {
        throw ClipLibraryError(Code::PictureNotPng, "picture has no pixels", at);
    }
    // Widened before multiplying: 65536 x 65536 would come out as 0 in 32 bits and pass the pixel
    // limit.
    std::uint64_t pixels = static_cast<std::uint64_t>(w) * h;
    if (w > static_cast<std::uint32_t>(ClipLibraryReader::MAX_PICTURE_SIDE) ||
        h > static_cast<std::uint32_t>(ClipLibraryReader::MAX_PICTURE_SIDE) ||
        pixels > ClipLibraryReader::MAX_PICTURE_PIXELS) {
        throw ClipLibraryError(
            Code::PictureTooLarge,
            "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large", at);
    }
    pixelsSoFar += pixels;
    if (pixelsSoFar > ClipLibraryReader::MAX_LIBRARY_PIXELS) {
        throw ClipLibraryError(Code::PictureTooLarge, "pictures of the library have too many pixels", at);
    }
    Doc::Picture picture;
    // A copy, so the document does not depend on the caller's buffer.
    picture.png.assign(b, b + length);
    picture.width = static_cast<int>(w);
    picture.height = static_cast<int>(h);
    picture.offset = at;
    in.skip(length);
    return picture;
}

Doc::Placement readPlacement(Cursor& in, int frameCount) {
    Doc::Placement p;
    p.offset = in.pos();
    std::uint8_t kind = in.u8("placement kind");
    // Checked before the cast, so that the switch below and the one in
    // ClipLibrary::makePlacement() meet only the four known kinds.
    if (kind < 1 || kind > 4) {
        throw ClipLibraryError(Code::BadValue, "unknown placement kind " + std::to_string(kind), p.offset);
    }
    p.kind = static_cast<Doc::Placement::Kind>(kind);
    std::size_t spanAt = in.pos();
    p.firstFrame = in.u16("first frame");
    p.lastFrame = in.u16("last frame");
    // ClipLibrary::framesOf() indexes its frames by this span without a check of its own. With 10
    // frames, 3 to 10 and 10 to 10 pass, while 0 to 4, 5 to 4 and 8 to 11 throw.
    if (p.firstFrame < 1 || p.firstFrame > p.lastFrame || p.lastFrame > frameCount) {
        throw ClipLibraryError(Code::BadValue,
                               "span " + std::to_string(p.firstFrame) + " to " + std::to_string(p.lastFrame) +
                                   " is outside frames 1 to " + std::to_string(frameCount),
                               spanAt);
    }
    p.name = in.str("instance name");
    p.x = in.f32("x");
    p.y = in.f32("y");
    p.scaleX = in.f32("scaleX");
    p.scaleY = in.f32("scaleY");
    p.rotation = in.f32("rotation");
    p.alpha = in.f32("alpha");
    p.visible = in.flag("visible");
    // The common part ends here and the rest depends on the kind. Fields of the other kinds are
    // not in the file and keep their defaults. The reads follow the byte layout, so their order
    // matters.
    switch (p.kind) {
    case Doc::Placement::Kind::Bitmap:
        p.picture = in.u32("picture index");
        p.smoothing = in.flag("smoothing");
        break;
    case Doc::Placement::Kind::Shape: {
        std::size_t at = in.pos();
        std::uint8_t form = in.u8("shape form");
        if (form > 1) {
            throw ClipLibraryError(Code::BadValue, "unknown shape form " + std::to_string(form), at);
        }
        p.form = static_cast<Doc::Placement::Form>(form);
        p.colour = in.u32("shape colour");
        at = in.pos();
        p.width = in.f32("shape width");
        p.height = in.f32("shape height");
        // Zero is allowed; only negative sizes are refused.
        if (p.width < 0 || p.height < 0) {
            throw ClipLibraryError(Code::BadValue, "shape has a negative size", at);
        }
        break;
    }
    case Doc::Placement::Kind::TextField: {
        auto& t = p.text;
        t.name = p.name;
        std::size_t at = in.pos();
        t.x = in.f32("text box x");
        t.y = in.f32("text box y");
        t.width = in.f32("text box width");
        t.height = in.f32("text box height");
        if (t.width < 0 || t.height < 0) {
            throw ClipLibraryError(Code::BadValue, "text box has a negative size", at);
        }
        t.text = in.str("text");
        t.fontFamily = in.str("font family");
        at = in.pos();
        t.size = in.f32("font size");
        if (t.size <= 0) {
            throw ClipLibraryError(Code::BadValue, "font size is not positive", at);
        }
        // The top byte is dropped, so 0xFF336699 becomes 0x336699; a shape's colour keeps it as
        // opacity.
        t.colour = in.u32("text colour") & 0xFFFFFFu;
        at = in.pos();
        std::uint8_t align = in.u8("alignment");
        if (align > 3) {
            throw ClipLibraryError(Code::BadValue, "unknown alignment " + std::to_string(align), at);
        }
        t.align = static_cast<ClipTextFieldRecord::Align>(align);
        break;
    }
    case Doc::Placement::Kind::Clip:
        // The symbol may come later in the file, so its existence can be checked only after all
        // symbols are read.
        p.symbol = in.u32("symbol index");
        break;
    }
    return p;
}

Doc::Symbol readSymbol(Cursor& in) {
    Doc::Symbol s;
    s.offset = in.pos();
    std::uint8_t flags = in.u8("symbol flags");
    // Only bit 0 has a meaning: 0 and 1 are accepted, and 2 or 3 throw.
    if ((flags & ~1u) != 0) {
        throw ClipLibraryError(Code::BadValue, "unknown symbol flags", s.offset);
    }
    s.plays = (flags & 1u) != 0;
    std::size_t at = in.pos();
    s.frameCount = in.u16("frame count");
    // framesOf() allocates an entry for each frame whenever an instance is made, so the count is
    // bounded here.
    if (s.frameCount < 1 || s.frameCount > ClipLibraryReader::MAX_FRAMES) {
        throw ClipLibraryError(Code::BadValue,
                               "frame count " + std::to_string(s.frameCount) + " is out of range", at);
    }
    at = in.pos();
    std::uint16_t labels = in.u16("label count");
    // The same test as Cursor::count(), written out because this count has two bytes instead of
    // four.
    if (labels > in.left() / MIN_LABEL) {
        throw ClipLibraryError(Code::Truncated, "label count exceeds the bytes left", at);
    }
    std::set<std::string> labelNames;
    s.labels.reserve(labels);
    for (std::uint16_t i = 0; i < labels; ++i) {
        at = in.pos();
        Doc::Label l;
        l.frame = in.u16("label frame");
        l.name = in.str("label name");
        if (l.frame < 1 || l.frame > s.frameCount) {
            throw ClipLibraryError(Code::BadValue, "label " + l.name + " is on a frame the symbol lacks", at);
        }
        if (l.name.empty() || !labelNames.insert(l.name).second) {
            throw ClipLibraryError(Code::BadValue, "label name is empty or used twice", at);
        }
        s.labels.push_back(std::move(l));
    }
    std::uint32_t placements = in.count(MIN_PLACEMENT, "placement count");
    s.placements.reserve(placements);
    for (std::uint32_t i = 0; i < placements; ++i) {
        s.placements.push_back(readPlacement(in, s.frameCount));
    }
    // One instance name stands for one instance while its span lasts: two spans of one name that
    // meet or overlap would merge into one instance on the timeline.
    std::vector<std::tuple<std::string, int, int, std::size_t>> named;
    for (const auto& p : s.placements) {
        // Unnamed placements cannot clash, as the ClipLibrary constructor gives each a number of
        // its own.
        if (!p.name.empty()) {
            named.emplace_back(p.name, p.firstFrame, p.lastFrame, p.offset);
        }
    }
    // Sorted by name and then by first frame, so comparing neighbours is enough: if each span
    // starts after the one before it has ended, no two of that name overlap.
    std::sort(named.begin(), named.end());
    for (std::size_t i = 1; i < named.size(); ++i) {
        const auto& [prevName, prevFirst, prevLast, prevAt] = named[i - 1];
        const auto& [name, first, last, placedAt] = named[i];
        // The + 1 catches spans that merely touch. After 1 to 3, a span from 4 throws, while one
        // from 5 passes because frame 4 lies between them.
        if (name == prevName && first <= prevLast + 1) {
            throw ClipLibraryError(Code::BadValue, "instance name " + name + " is placed twice at once",
                                   placedAt);
        }
    }
    return s;
}

// Has to run before checkSymbolGraph(), which uses p.symbol as an index without testing it.
void checkReferences(const Doc& doc) {
    for (const auto& s : doc.symbols) {
        for (const auto& p : s.placements) {
            if (p.kind == Doc::Placement::Kind::Bitmap && p.picture >= doc.pictures.size()) {
                throw ClipLibraryError(Code::BadReference,
                                       "picture " + std::to_string(p.picture) + " does not exist", p.offset);
            }
            if (p.kind == Doc::Placement::Kind::Clip && p.symbol >= doc.symbols.size()) {
                throw ClipLibraryError(Code::BadReference,
                                       "symbol " + std::to_string(p.symbol) + " does not exist", p.offset);
            }
        }
    }
}

// Depth-first over the clip placements without recursion (a hostile file could nest deeply enough
// to exhaust the call stack): rejects cycles, then bounds nesting and the cost of one instance.
void checkSymbolGraph(const Doc& doc) {
    // OnPath marks the symbols from the start down to the current one, so meeting one again is a
    // cycle. Meeting a Done symbol is ordinary sharing; its depth and cost are final.
    enum : std::uint8_t { Unvisited, OnPath, Done };
    const std::size_t n = doc.symbols.size();
    std::vector<std::uint8_t> state(n, Unvisited);
    std::vector<int> depth(n, 0);
    std::vector<std::uint64_t> cost(n, 0);
    struct Step {
        std::size_t symbol;
        std::size_t next; // placement to look at next
    };
    std::vector<Step> path;
    // Every symbol serves as a start, so those the root never reaches are checked too; an export
    // can still make them.
    for (std::size_t start = 0; start < n; ++start) {
        if (state[start] != Unvisited) {
            continue;
        }
        path.push_back({start, 0});
        state[start] = OnPath;
        while (!path.empty()) {
            // The push_back below may move the vector's storage, so `top` must not be used after
            // it; the loop fetches it afresh on each turn.
            Step& top = path.back();
            const auto& sym = doc.symbols[top.symbol];
            if (top.next < sym.placements.size()) {
                // Advanced before going down, so that the walk resumes with the following
                // placement when it comes back.
                const auto& p = sym.placements[top.next++];
                if (p.kind != Doc::Placement::Kind::Clip) {
                    continue;
                }
                if (state[p.symbol] == OnPath) {
                    throw ClipLibraryError(Code::SelfContaining,
                                           "symbol " + std::to_string(p.symbol) + " contains itself",
                                           p.offset);
                }
                // A finished symbol is not entered again, which keeps the work in proportion to
                // the file however often a symbol is reused.
                if (state[p.symbol] == Unvisited) {
                    state[p.symbol] = OnPath;
                    path.push_back({p.symbol, 0});
                }
                continue;
            }
            // All nested symbols are Done by now, so their depth and cost can be added up.
            int d = 0;
            std::uint64_t c = 0;
            for (const auto& p : sym.placements) {
                // One entry for each frame of the span, plus the nested symbol's own cost: a clip
                // on frames 1 to 5 whose symbol costs 7 adds 12. Symbols that each hold two of the
                // next double the cost per level, so even a small file can describe a huge
                // instance.
                c += static_cast<std::uint64_t>(p.lastFrame - p.firstFrame + 1);
                if (p.kind == Doc::Placement::Kind::Clip) {
                    d = std::max(d, depth[p.symbol] + 1);
                    c += cost[p.symbol];
                }
                // Tested after each placement, not after the loop, so the sum stops near the limit
                // and cannot wrap.
                if (c > ClipLibraryReader::MAX_INSTANCE_COST) {
                    throw ClipLibraryError(Code::TooLarge,
                                           "an instance of symbol " + std::to_string(top.symbol) +
                                               " makes too many timeline entries",
                                           sym.offset);
                }
            }
            // A symbol without clips has depth 0; one that holds it has 1, and the holder of that
            // one 2.
            if (d > ClipLibraryReader::MAX_NESTING) {
                throw ClipLibraryError(Code::TooDeep,
                                       "symbol " + std::to_string(top.symbol) + " nests symbols too deeply",
                                       sym.offset);
            }
            depth[top.symbol] = d;
            cost[top.symbol] = c;
            state[top.symbol] = Done;
            path.pop_back();
        }
    }
}

} // namespace

ClipLibraryDocument ClipLibraryReader::read(const std::uint8_t* bytes, std::size_t length) {
    Cursor in(bytes, length);
    // Empty input, which ClipLibraryLoader passes as a null pointer with length 0, ends here
    // before any byte is touched.
    in.need(sizeof MAGIC, "header");
    if (std::memcmp(in.here(), MAGIC, sizeof MAGIC) != 0) {
        throw ClipLibraryError(Code::BadHeader, "not a clip library", 0);
    }
    in.skip(sizeof MAGIC);
    std::size_t at = in.pos();
    std::uint16_t version = in.u16("version");
    if (version != VERSION) {
        throw ClipLibraryError(Code::BadHeader, "version " + std::to_string(version) + " is not supported",
                               at);
    }
    at = in.pos();
    if (in.u16("header flags") != 0) {
        throw ClipLibraryError(Code::BadHeader, "reserved header flags are set", at);
    }
    ClipLibraryDocument doc;
    // Kept for the error below, since the root index can be checked only once the symbols are
    // known.
    std::size_t rootAt = in.pos();
    doc.rootSymbol = in.u32("root symbol");

    std::uint32_t pictures = in.count(MIN_PICTURE, "picture count");
    doc.pictures.reserve(pictures);
    std::uint64_t pixels = 0;
    for (std::uint32_t i = 0; i < pictures; ++i) {
        doc.pictures.push_back(readPicture(in, pixels));
    }

    std::uint32_t symbols = in.count(MIN_SYMBOL, "symbol count");
    doc.symbols.reserve(symbols);
    for (std::uint32_t i = 0; i < symbols; ++i) {
        doc.symbols.push_back(readSymbol(in));
    }
    // This also refuses a library without symbols, where even index 0 is out of range.
    if (doc.rootSymbol >= doc.symbols.size()) {
        throw ClipLibraryError(Code::BadReference,
                               "root symbol " + std::to_string(doc.rootSymbol) + " does not exist", rootAt);
    }

    std::uint32_t exports = in.count(MIN_EXPORT, "export count");
    doc.exports.reserve(exports);
    std::set<std::string> exportNames;
    for (std::uint32_t i = 0; i < exports; ++i) {
        at = in.pos();
        ClipLibraryDocument::Export e;
        e.name = in.str("export name");
        e.symbol = in.u32("export symbol");
        // Names must differ because ClassDomain::define() turns away a name it already has, and
        // the second symbol would never be defined.
        if (e.name.empty() || !exportNames.insert(e.name).second) {
            throw ClipLibraryError(Code::BadValue, "export name is empty or used twice", at);
        }
        if (e.symbol >= doc.symbols.size()) {
            throw ClipLibraryError(Code::BadReference,
                                   "export " + e.name + " names a symbol that does not exist", at);
        }
        doc.exports.push_back(std::move(e));
    }
    if (in.left() != 0) {
        throw ClipLibraryError(Code::BadValue, "bytes after the end of the library", in.pos());
    }
    checkReferences(doc);
    checkSymbolGraph(doc);
    return doc;
}

} // namespace platform::media
