/*
 * Turns clip library specs into one little-endian byte stream and builds several such specs. The
 * spec functions only fill in a path and symbols; writeClipLibrary does the encoding and returns
 * the bytes, so nothing here touches the disk. The stream holds a header, a picture table, a clip
 * table and a name table, in that order. The tables refer to each other by a symbol's position in
 * spec.symbols, so the loops over the symbols must keep the same order. Counts are written before
 * their items, so each count must match what follows it.
 */
#include "ClipLibraryWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "PngWriter.h"

namespace contentgen {

// A plain symbol gets just its background, without picture, caption or label texts. A width or
// height of 0 falls back to 96 or 64 when it is written.
ClipSymbolSpec plain(const std::string& name, int w, int h, std::uint32_t fill,
                     std::vector<std::string> labels, bool plays) {
    ClipSymbolSpec s{name, std::move(labels), plays};
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = fill;
    return s;
}

namespace {

class Out {
public:
    std::vector<std::uint8_t> b;
    void u8(std::uint8_t v) { b.push_back(v); }
    // Takes 32 bits so that an oversized count, frame number or string length throws instead of
    // wrapping: 65535 passes, 65536 does not. The low byte goes first, so 0x1234 becomes 34 12.
    void u16(std::uint32_t v) {
        if (v > 0xFFFF)
            throw std::runtime_error("clip library: value over 65535");
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    // Both halves are cut to 16 bits first, so the range check in u16 can't fire here.
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f32(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        u32(bits);
    }
    // The length counts bytes, not characters, and no terminator follows. A string over 65535
    // bytes throws before any of it is added.
    void str(const std::string& s) {
        u16(static_cast<std::uint32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
    void bytes(const std::vector<std::uint8_t>& v) { b.insert(b.end(), v.begin(), v.end()); }
};

// These values go into the stream as they are, so renumbering them changes the format.
enum Kind : std::uint8_t { BITMAP = 1, SHAPE = 2, TEXT = 3, CLIP = 4 };

// The common head of a placement: kind, span, name, transform (x, y; unscaled, unrotated, opaque)
// and visibility.
void head(Out& o, Kind kind, std::uint32_t first, std::uint32_t last, const std::string& name, float x = 0,
          float y = 0, float scale = 1) {
    // The fields of the given kind must follow straight after this head. Frames count from 1 and
    // the span includes both ends, so a child on frame 3 alone has first and last 3.
    o.u8(kind);
    o.u16(first);
    o.u16(last);
    o.str(name);
    // The scale goes in twice, once for each axis, followed by rotation 0 and opacity 1.
    for (float v : {x, y, scale, scale, 0.0f, 1.0f})
        o.f32(v);
    o.u8(1);
}

// The box is always 88 wide and starts at 4, which leaves 4 on each side of the default width of
// 96; it doesn't grow with wider symbols.
void text(Out& o, std::uint32_t first, std::uint32_t last, const std::string& name, const std::string& t,
          float y) {
    head(o, TEXT, first, last, name, 4, y);
    for (float v : {0.0f, 0.0f, 88.0f, 16.0f})
        o.f32(v);
    o.str(t);
    o.str("Museo Slab 500");
    o.f32(12);
    o.u32(0x202020);
    o.u8(1); // centred
}

// The size of a symbol that sets none; the placeholder picture's size is derived from it too.
constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;
constexpr float CHILD = 16; // a declared child's square

ClipSymbolSpec::Box box(const std::string& name, float x, float y, float w, float h, std::uint32_t fill,
                        int firstFrame = 0, int lastFrame = 0) {
    return shapeBox(name, x, y, w, h, fill, firstFrame, lastFrame);
}

// A white text field with no caption set, for text filled in later; font and alignment stay at the
// Box defaults.
ClipSymbolSpec::Box field(const char* name, float x, float y, float w, float h, float size) {
    auto f = shapeBox(name, x, y, w, h, 0xFFFFFFFF);
    f.text = true;
    f.fontSize = size;
    return f;
}

} // namespace

// Frame numbers of 0 mean no limit: writeClipLibrary turns them into the symbol's first and last
// frame.
ClipSymbolSpec::Box shapeBox(const std::string& name, float x, float y, float w, float h, std::uint32_t fill,
                             int firstFrame, int lastFrame) {
    ClipSymbolSpec::Box b;
    b.name = name;
    b.x = x;
    b.y = y;
    b.width = w;
    b.height = h;
    b.fill = fill;
    b.firstFrame = firstFrame;
    b.lastFrame = lastFrame;
    return b;
}

// The colour travels in the box's fill, and its alpha is dropped when the text is written.
ClipSymbolSpec::Box textBox(const std::string& name, float x, float y, float w, float h,
                            const std::string& caption, float size, std::uint32_t color, std::uint8_t align) {
    // On every frame, like the shapes: a notice whose frame names its feature keeps its fields.
    auto field = shapeBox(name, x, y, w, h, color);
    field.text = true;
    field.caption = caption;
    field.fontSize = size;
    field.font = "Museo Slab 500";
    field.align = align;
    return field;
}

// Throws if a value doesn't fit its field or a nested symbol can't be resolved; the caller then
// gets no partial result. Symbol names should be unique, as nesting and the name table go by name.
std::vector<std::uint8_t> writeClipLibrary(const ClipLibrarySpec& spec) {
    Out o;
    const auto n = static_cast<std::uint32_t>(spec.symbols.size());
    o.bytes({'V', 'C', 'L', 'P'});
    o.u16(1);
    o.u16(0);
    // Symbols take the clip indices 0 to n - 1, which makes n the root's index.
    o.u32(n); // the root comes after the symbols

    o.u32(n);
    for (const auto& s : spec.symbols) {
        // Every symbol gets a picture, even a plain one that never places it, so that picture i
        // always belongs to symbol i. The size is 80 x 40 whatever the symbol's own size.
        auto png = encodePng(drawPlaceholder(s.name, WIDTH - 16, HEIGHT - 24));
        o.u32(static_cast<std::uint32_t>(png.size()));
        o.bytes(png);
    }

    o.u32(n + 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto& s = spec.symbols[i];
        // One frame per label, but at least one frame, so a symbol without labels still has
        // something to show.
        auto frames = static_cast<std::uint32_t>(std::max<std::size_t>(1, s.labels.size()));
        o.u8(s.plays ? 1 : 0);
        o.u16(frames);
        o.u16(static_cast<std::uint32_t>(s.labels.size()));
        for (std::uint32_t f = 0; f < s.labels.size(); ++f) {
            o.u16(f + 1);
            o.str(s.labels[f]);
        }
        // Without names the declared children, boxes and label field are left out altogether,
        // while the background, picture, caption and nested clips stay with empty names.
        const bool named = !s.withoutNamedChildren;
        const float w = s.width > 0 ? static_cast<float>(s.width) : WIDTH;
        const float h = s.height > 0 ? static_cast<float>(s.height) : HEIGHT;
        const auto extra = named ? static_cast<std::uint32_t>(s.children.size()) : 0;
        const auto nested = static_cast<std::uint32_t>(s.nested.size());
        const bool label = named && !s.labelField.empty();
        // Background, picture and caption make 3, plus one text per label: a symbol with three
        // labels that isn't plain has 6 parts.
        const std::uint32_t parts = s.plain ? 1 : 3 + static_cast<std::uint32_t>(s.labels.size());
        const auto boxes = named ? static_cast<std::uint32_t>(s.boxes.size()) : 0;
        // Must equal the number of head() calls made for this symbol below. A placement added
        // there but not here would make a reader take its bytes for the next clip.
        o.u32(parts + extra + boxes + nested + (label ? 1 : 0));
        head(o, SHAPE, 1, frames, named ? "background" : "");
        o.u8(0); // rectangle
        o.u32(s.fill);
        o.f32(w);
        o.f32(h);
        if (!s.plain) {
            // With the default height of 64 the picture covers y 4 to 44 and the caption starts at
            // 44. The label text starts at 28, over the picture's lower part.
            head(o, BITMAP, 1, frames, named ? "picture" : "", 8, 4);
            o.u32(i);
            o.u8(1); // smoothing
            text(o, 1, frames, named ? "caption" : "", s.name, h - 20);
            // Each label's text stands on its own frame only, so the picture itself tells which
            // frame is showing.
            for (std::uint32_t f = 0; f < s.labels.size(); ++f)
                text(o, f + 1, f + 1, "", s.labels[f], h - 36);
        }
        if (label) {
            // The visible box is 8 in from the sides and 20 high, centred; the field's own box is
            // that divided by its scale. It stands on the first frame only: the toolkit replaces it
            // there, and the display list builds a timeline child that code took off again on the
            // next frame that places it, which would show the authored label beside its replacement.
            const float k = s.labelScale;
            // A negative labelY centres the field: a height of 44 gives 12. With width 140 and
            // scale 0.5 the box is written as 248 x 40 with font size 28, which shows as 124 x 20
            // at size 14. The scale divides, so it must not be 0.
            head(o, TEXT, 1, 1, s.labelField, 8, s.labelY < 0 ? h / 2 - 10 : s.labelY, k);
            for (float v : {0.0f, 0.0f, (w - 16) / k, 20 / k})
                o.f32(v);
            o.str(s.name);
            o.str("Museo Slab 700");
            o.f32(14 / k);
            o.u32(s.labelColour);
            o.u8(1); // centred
        }
        for (std::uint32_t c = 0; c < extra; ++c) {
            // Children line up from the right edge leftwards, 20 apart: in a symbol 160 wide the
            // first covers x 140 to 156 and the second starts at 120.
            head(o, SHAPE, 1, frames, s.children[c], w - static_cast<float>((c + 1) * (CHILD + 4)), 4);
            o.u8(0);
            o.u32(0xFFB03020); // brick red, far from the parchment
            o.f32(CHILD);
            o.f32(CHILD);
        }
        for (std::uint32_t c = 0; c < boxes; ++c) {
            const auto& box = s.boxes[c];
            // A box without frame numbers stays for the whole clip. Given numbers are written
            // unchecked against the frame count.
            const auto first = box.firstFrame > 0 ? static_cast<std::uint32_t>(box.firstFrame) : 1;
            const auto last = box.lastFrame > 0 ? static_cast<std::uint32_t>(box.lastFrame) : frames;
            if (box.text) {
                head(o, TEXT, first, last, box.name, box.x, box.y);
                for (float v : {0.0f, 0.0f, box.width, box.height})
                    o.f32(v);
                o.str(box.caption);
                o.str(box.font);
                o.f32(box.fontSize);
                // Text colours have no alpha, unlike shape fills, so 0xFFFFFFFF is written as
                // 0xFFFFFF.
                o.u32(box.fill & 0xFFFFFF);
                o.u8(box.align);
                continue;
            }
            head(o, SHAPE, first, last, box.name, box.x, box.y);
            o.u8(box.ellipse ? 1 : 0);
            o.u32(box.fill);
            o.f32(box.width);
            o.f32(box.height);
        }
        for (std::uint32_t c = 0; c < nested; ++c) {
            const auto& inner = s.nested[c];
            // n stands for "not found", as no symbol has that index. The search covers the whole
            // list, so a symbol may nest one that comes later; if names repeat, the last match
            // counts.
            std::uint32_t index = n;
            for (std::uint32_t k = 0; k < n; ++k)
                if (spec.symbols[k].name == inner.symbol)
                    index = k;
            // A symbol that nests itself is refused as well, with the same message.
            if (index == n || index == i)
                throw std::runtime_error("clip library: " + s.name + " nests unknown symbol " + inner.symbol);
            const auto first = inner.firstFrame > 0 ? static_cast<std::uint32_t>(inner.firstFrame) : 1;
            const auto last = inner.lastFrame > 0 ? static_cast<std::uint32_t>(inner.lastFrame) : frames;
            head(o, CLIP, first, last, named ? inner.name : "", inner.x, inner.y);
            o.u32(index);
        }
    }

    // The root: frame 1 empty, then one labelled frame per symbol.
    o.u8(0);
    // Three symbols give four frames, with their labels on frames 2, 3 and 4: symbol i is on frame
    // i + 2.
    o.u16(n + 1);
    o.u16(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        o.u16(i + 2);
        o.str(spec.symbols[i].name);
    }
    // All n symbols stand on frame 2 and all but the first again on their own frame, so three
    // symbols make 5 placements. Zero is handled apart because the unsigned 2 * n - 1 would wrap
    // to 4294967295.
    o.u32(n == 0 ? 0 : 2 * n - 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        // On frame 2 every symbol under its own name (the first one is also frame 2's label child).
        head(o, CLIP, 2, 2, spec.symbols[i].name);
        o.u32(i);
    }
    // Starts at 1 because frame 2, the first symbol's own frame, already holds it.
    for (std::uint32_t i = 1; i < n; ++i) {
        head(o, CLIP, i + 2, i + 2, "");
        o.u32(i);
    }

    // Maps each symbol's name to its clip index; the root isn't listed.
    o.u32(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        o.str(spec.symbols[i].name);
        o.u32(i);
    }
    return o.b;
}

ClipLibrarySpec toolkitFixtureLibrary() {
    ClipLibrarySpec lib{"flash/swf/toolkit/1x/ToolkitFixtures.clip", {}};
    for (auto [name, w, h] : {std::tuple{"PopupSmall", 160, 100}, std::tuple{"PopupMedium", 240, 160},
                              std::tuple{"PopupLarge", 320, 220}}) {
        ClipSymbolSpec s{name, {}, false};
        s.width = w;
        s.height = h;
        s.children = {"close_btn"};
        lib.symbols.push_back(std::move(s));
    }
    return lib;
}

// The three buttons differ in more than colour: one has its label at half scale and one has only
// two frames, without "_disabled".
ClipLibrarySpec toolkitButtonLibrary() {
    ClipLibrarySpec lib{"flash/swf/toolkit/1x/ToolkitButtons.clip", {}};
    auto button = [](const char* name, std::uint32_t fill, float labelScale, bool disabledFrame) {
        std::vector<std::string> labels = {"_up", "_over"};
        if (disabledFrame)
            labels.push_back("_disabled");
        ClipSymbolSpec s{name, labels, false};
        s.width = 140;
        s.height = 44;
        s.plain = true;
        s.fill = fill;
        s.labelField = "label_tf";
        s.labelScale = labelScale;
        return s;
    };
    lib.symbols = {button("ButtonGreen", 0xFF3F8F3A, 1, true), button("ButtonHalf", 0xFF2D5F9A, 0.5f, true),
                   button("ButtonNoDisabled", 0xFF9A4A2D, 1, false)};
    return lib;
}

// Any scale other than "2x" gets the single size, yet the text itself goes into the path
// unchanged.
ClipLibrarySpec tooltipLibrary(const std::string& uiScale) {
    const int k = uiScale == "2x" ? 2 : 1;
    ClipLibrarySpec lib{"flash/swf/ui/components/" + uiScale + "/ToolTips.clip", {}};
    ClipSymbolSpec body{"ToolTip_Body"};
    body.width = 120 * k;
    body.height = 40 * k;
    body.plain = true;
    body.fill = 0xFFF6E7C8; // light parchment behind the brown tooltip label
    ClipSymbolSpec arrow{"Down_Arrow"};
    arrow.width = 12 * k;
    arrow.height = 10 * k;
    arrow.plain = true;
    arrow.fill = 0xFF8A5A2B;
    lib.symbols = {body, arrow};
    return lib;
}

ClipLibrarySpec loadingBarLibrary(const std::string& uiScale) {
    const int k = uiScale == "2x" ? 2 : 1;
    ClipLibrarySpec lib{"flash/embed/common/loader/" + uiScale + "/KingdomLoadingProgressBar.clip", {}};
    const auto f = static_cast<float>(k);
    ClipSymbolSpec bar{"LoadingBar"};
    bar.width = 200 * k;
    bar.height = 48 * k;
    bar.plain = true;
    // Fully transparent, but still written, since every symbol has a background placement.
    bar.fill = 0x00000000;
    // "progress" is a marker that slides 164 points along the track, from 18 to 182.
    bar.boxes = {box("backgroundBar", 0, 24 * f, 200 * f, 20 * f, 0xFF3A2A1A),
                 box("progress", 18 * f, 27 * f, 14 * f, 14 * f, 0xFF6FBF3A),
                 field("percentText", 0, 0, 200 * f, 22 * f, 14 * f)};
    lib.symbols = {bar};
    return lib;
}

ClipLibrarySpec splashBarLibrary() {
    ClipLibrarySpec lib{"flash/embed/splash/SplashProgressBar.clip", {}};
    ClipSymbolSpec bar{"SplashProgressBar"};
    bar.width = 640;
    bar.height = 120;
    bar.plain = true;
    bar.fill = 0xFF141A2E; // a dark plate under the texts
    // The gauge lies 4 inside the track on all sides: x 24 to 616 within 20 to 620, y 52 to 72
    // within 48 to 76.
    bar.boxes = {box("track", 20, 48, 600, 28, 0xFF2A1E14), box("gauge", 24, 52, 592, 20, 0xFFE0B040),
                 field("gameNameText", 0, 0, 640, 46, 34), field("percentText", 0, 78, 640, 40, 32)};
    lib.symbols = {bar};
    return lib;
}

ClipLibrarySpec miniLoaderLibrary(const std::string& uiScale) {
    const float k = uiScale == "2x" ? 2.0f : 1.0f;
    ClipLibrarySpec lib{"flash/embed/loader/" + uiScale + "/MiniLoader.clip", {}};
    // Stopped when made: whoever shows it starts it.
    ClipSymbolSpec spinner{"mini_loader_simple", {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"}, false};
    spinner.width = static_cast<int>(24 * k);
    spinner.height = static_cast<int>(24 * k);
    spinner.plain = true;
    spinner.fill = 0x00000000;
    // Eight dots on a ring; on frame f the dot f is lit.
    const float r = 12 * k, dot = 4 * k;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        const auto x = static_cast<float>(r + (r - dot) * std::cos(a) - dot / 2);
        const auto y = static_cast<float>(r + (r - dot) * std::sin(a) - dot / 2);
        const std::string name = "dot" + std::to_string(i + 1);
        // The dim dot has no frame numbers and stays on every frame; the lit one covers it on
        // frame i + 1 alone.
        spinner.boxes.push_back(box(name, x, y, dot, dot, 0x66FFFFFF));
        spinner.boxes.push_back(box(name + "_lit", x, y, dot, dot, 0xFFFFFFFF, i + 1, i + 1));
        // Both boxes just added must become ellipses: the dim one is second to last, the lit one
        // last.
        spinner.boxes[spinner.boxes.size() - 2].ellipse = true;
        spinner.boxes.back().ellipse = true;
    }
    lib.symbols = {spinner};
    return lib;
}

// Works on its own copy, so the caller's spec keeps its names.
ClipLibrarySpec withoutNamedChildren(ClipLibrarySpec spec) {
    for (auto& s : spec.symbols)
        s.withoutNamedChildren = true;
    return spec;
}

const std::vector<ClipLibrarySpec>& defaultClipLibraries() {
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const std::vector<ClipLibrarySpec> libraries = {
        {"flash/swf/test/1x/ClipLibraryTest.clip",
         {{"Badge", {}, false},
          {"Meter", {"empty", "half", "full"}, false},
          {"Spinner", {"a", "b", "c"}, true},
          {"Banner", {}, false}}},
        {"flash/swf/test/1x/SecondLibrary.clip", {{"Ribbon", {}, false}}},
    };
    return libraries;
}

} // namespace contentgen
