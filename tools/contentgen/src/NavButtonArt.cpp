/*
 * Describes the HUD buttons as plain coloured faces with captions and nested parts, in two steps.
 * navButtonArtSymbol returns the spec of one designed button, which names its nested parts only by
 * symbol name; addNavButtonArtHelpers then appends the symbols behind those names to the library.
 * The helpers go in only once the library holds a designed button, so the designed symbols must be
 * added first.
 */
#include "NavButtonArt.h"

#include <algorithm>
#include <vector>

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0xFFFFFF;

ClipSymbolSpec face(const char* name, int w, int h, std::uint32_t fill) {
    ClipSymbolSpec s{name};
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = fill;
    return s;
}

ClipSymbolSpec labelled(const char* name, int w, int h, std::uint32_t fill, const char* caption) {
    auto s = face(name, w, h, fill);
    // The caption's box is 24 high and centred, with 6 units free at each side: on a 120 x 56 face
    // it starts at y 16 and is 108 wide.
    s.boxes = {textBox("label_txt", 6, static_cast<float>(h) / 2 - 12, static_cast<float>(w) - 12, 24,
                       caption, 16, INK)};
    return s;
}

// A toggle of the drop-down: dark on frame 1 (off), lit on frame 2 (on), with its letter.
ClipSymbolSpec toggle(const char* name, const char* letter) {
    ClipSymbolSpec s{name, {"off", "on"}, false};
    s.width = 56;
    s.height = 34;
    s.plain = true;
    s.fill = 0xFF30384A;
    s.boxes = {shapeBox("lit", 2, 2, 52, 30, 0xFF5FB05F, 2, 2),
               textBox("letter", 0, 6, 56, 22, letter, 14, INK)};
    return s;
}

// These are the names navButtonArtSymbol answers to. A button added there belongs here too, or a
// library holding only that button gets no helpers.
const std::vector<std::string> DESIGNED = {"zoomOutButton", "DavaveButton", "backBtn", "optionsBtn",
                                           "T3icon"};

bool holds(const ClipLibrarySpec& spec, const std::string& name) {
    return std::any_of(spec.symbols.begin(), spec.symbols.end(),
                       [&](const ClipSymbolSpec& s) { return s.name == name; });
}

} // namespace

std::optional<ClipSymbolSpec> navButtonArtSymbol(const std::string& name) {
    if (name == "zoomOutButton") {
        return labelled("zoomOutButton", 120, 56, 0xE0306090, "Worlds");
    }
    if (name == "DavaveButton") {
        auto s = labelled("DavaveButton", 120, 56, 0xE0A06030, "My Island");
        // The 28-unit flag at x 96 ends at 124, so it sticks out 4 units to the right of the
        // 120-unit face and 6 above it.
        s.nested = {{"notice_flag", "NavNoticeFlag", 96, -6}};
        return s;
    }
    if (name == "backBtn") {
        return labelled("backBtn", 96, 56, 0xE0604080, "Back");
    }
    if (name == "optionsBtn") {
        auto s = face("optionsBtn", 60, 60, 0x00000000);
        // The second name in each entry must match a helper's name exactly. The two 28-unit zoom
        // buttons fill the 60-unit width with a gap of 4, and end at y 92, just above the
        // drop-down at 96.
        s.nested = {{"hit_mc", "OptionsHit", 0, 0},
                    {"zoomIn_btn", "OptionsZoomIn", 0, 64},
                    {"zoomOut_btn", "OptionsZoomOut", 32, 64},
                    {"drop_mc", "OptionsDrop", 2, 96}};
        return s;
    }
    if (name == "T3icon") {
        auto s = face("T3icon", 96, 96, 0xE0402050);
        s.boxes = {shapeBox("frame", 0, 0, 96, 96, 0xFF804090)};
        s.nested = {{"holder", "T3IconHolder", 8, 8}, {"alert", "T3IconAlert", 70, -6}};
        return s;
    }
    return std::nullopt;
}

void addNavButtonArtHelpers(ClipLibrarySpec& spec) {
    if (std::none_of(DESIGNED.begin(), DESIGNED.end(),
                     [&](const std::string& n) { return holds(spec, n); })) {
        return;
    }
    auto flag = face("NavNoticeFlag", 28, 28, 0xFFD03030);
    flag.boxes = {textBox("tf_num", 0, 4, 28, 20, "0", 14, INK)};
    auto drop = face("OptionsDrop", 56, 152, 0xE0202838);
    // Rows step by 38, a toggle's height of 34 plus a gap of 4; the last ends at 150 of 152.
    drop.nested = {{"music_btn", "OptionsMusic", 0, 2},
                   {"sound_btn", "OptionsSound", 0, 40},
                   {"fullScreen_btn", "OptionsFullScreen", 0, 78},
                   {"quality_btn", "OptionsQuality", 0, 116}};
    auto hit = labelled("OptionsHit", 60, 60, 0xE0505868, "...");
    auto alert = face("T3IconAlert", 28, 28, 0xFFD03030);
    alert.boxes = {textBox("mark", 0, 4, 28, 20, "!", 14, INK)};
    for (auto& helper : std::vector<ClipSymbolSpec>{
             flag, hit, labelled("OptionsZoomIn", 28, 28, 0xE0506878, "+"),
             labelled("OptionsZoomOut", 28, 28, 0xE0506878, "-"), drop, toggle("OptionsMusic", "M"),
             toggle("OptionsSound", "S"), toggle("OptionsFullScreen", "F"), toggle("OptionsQuality", "Q"),
             face("T3IconHolder", 80, 80, 0x00000000), alert}) {
        // Skipping names the library already holds keeps a symbol defined elsewhere and makes a
        // repeated call harmless.
        if (!holds(spec, helper.name)) {
            spec.symbols.push_back(std::move(helper));
        }
    }
}

} // namespace contentgen
